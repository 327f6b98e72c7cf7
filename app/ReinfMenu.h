#pragma once
// The layer of the menu "Units": scheduled and arrived reinforcements, releases and withdrawals.
#include "app/AIMenu.h"

class ReinfMenu : public AIMenu {
    Q_OBJECT
public:
    explicit ReinfMenu(const StartArguments& args);
    ~ReinfMenu() override;
};
