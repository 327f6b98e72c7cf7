#pragma once
// The layer of the menu "AI": control modes per side, advantage, auto defensive fire, speeds and
// the computer opponent's step loop.
#include "net/ModemMenu.h"

class AIMenu : public ModemMenu {
    Q_OBJECT
public:
    explicit AIMenu(const StartArguments& args);
    ~AIMenu() override;
};
