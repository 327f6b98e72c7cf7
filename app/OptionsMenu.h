#pragma once
// The layer of the menu "Settings": option switches, Clear Settings and the optional rules.
#include "app/ApplWindow.h"

class OptionsMenu : public ApplWindow {
    Q_OBJECT
public:
    explicit OptionsMenu(const StartArguments& args);
    ~OptionsMenu() override;

private:
    void OnSetting(int id);
    void OnUpdateSettings(int id, CommandState& state);
    void OnToolBarNone();
    void OnOptionalRules();
    void OnClearSettings();
};
