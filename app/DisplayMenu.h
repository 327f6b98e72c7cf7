#pragma once
// The layer of the menu "View" with "Highlight", zooming, next stack and the organisation and find
// commands.
#include "app/MeleeMenu.h"

class DisplayMenu : public MeleeMenu {
    Q_OBJECT
public:
    explicit DisplayMenu(const StartArguments& args);
    ~DisplayMenu() override;
};
