#pragma once
// The layer of the menu "Command" and the keypad unit commands.
#include "app/PhaseMenu.h"

class UnitsMenu : public PhaseMenu {
    Q_OBJECT
public:
    explicit UnitsMenu(const StartArguments& args);
    ~UnitsMenu() override;
};
