#pragma once
// The layer of the menu "Melee": one declared melee at a time.
#include "app/UnitsMenu.h"

class MeleeMenu : public UnitsMenu {
    Q_OBJECT
public:
    explicit MeleeMenu(const StartArguments& args);
    ~MeleeMenu() override;
};
