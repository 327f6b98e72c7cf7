#pragma once
// The layer of the menu "Settings": option switches, Clear Settings and the optional rules.
#include "app/ApplWindow.h"

class OptionsMenu : public ApplWindow {
    Q_OBJECT
public:
    explicit OptionsMenu(const StartArguments& args);
    ~OptionsMenu() override;

    // The toolbar size an option value stands for: 0, 3, 4 or 5.
    static int ToolBarSize(int toolBarType);

private:
    void OnSetting(int id);
    void OnUpdateSettings(int id, CommandState& state);
    void OnToolBarNone();
    void OnOptionalRules();
    void OnClearSettings();
};
