#pragma once
// The layer of the menu "Modes": network, play-by-e-mail, hot-seat and
// recording modes, and the session's messages.
#include "app/OptionsMenu.h"

class ModemMenu : public OptionsMenu {
    Q_OBJECT
public:
    explicit ModemMenu(const StartArguments& args);
    ~ModemMenu() override;

    // The frame's operation this layer adds, after ApplWindow's: a new session key arrived.
    virtual void OnNewKey();
};
