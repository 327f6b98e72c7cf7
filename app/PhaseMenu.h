#pragma once
// The layer of the menu "Turn": phase advance, the phase box and the end of a battle.
#include "app/StatusMenu.h"

class PhaseMenu : public StatusMenu {
    Q_OBJECT
public:
    explicit PhaseMenu(const StartArguments& args);
    ~PhaseMenu() override;
};
