/*
 * Maps command ids to program options through two tables, kToggles for switches and
 * ValueCommands() for ids that write one fixed value. The constructor registers both tables with
 * the same handler, OnSetting, which looks the id up again and changes the option.
 * OnUpdateSettings uses the same lookups to work out check marks, so a new table row gets its
 * action and its mark together. Commands that fit neither table, such as the toolbar switch and
 * "Last View", have handlers and update branches of their own.
 */
#include "app/OptionsMenu.h"

#include "app/RuleDialog.h"
#include "common/addons/lib/ProcessState.h"
#include "include/util/GameOptions.h"
#include "platform/desktop/Desktop.h"
#include "platform/messagebox/MessageBoxHook.h"
#include "src/Ai/Control.h"
#include "view/Draw.h"
#include "xc/CSmartDialog.h"

#include <functional>
#include <vector>

namespace {

using GameOptions::Options;
using GameOptions::OptionSet;
using GameOptions::TypedOption;

// Both bounds go to OnUpdateRange, so a checkable setting must have its id between them.
// kClearSettings lies outside and gets no update call.
constexpr int kFirstSetting = 1101;
constexpr int kLastSetting = 1304;
constexpr int kToolBarNone = 1157;
constexpr int kLastView = 1201;
constexpr int kOptionalRules = 1207;
constexpr int kClearSettings = 40001;
constexpr int kHandDrawnMap = 1124;

// Holds a pointer to member rather than a reference, so the table can be constant and the option
// is looked up in Options() at each use.
struct Toggle {
    int id;
    TypedOption<bool> OptionSet::*option;
};

// An id listed here must not appear in ValueCommands() too: FindToggle is asked first and would
// hide the other entry.
constexpr Toggle kToggles[] = {
    {1102, &OptionSet::prompt},     {1114, &OptionSet::ask},        {1112, &OptionSet::save},
    {1104, &OptionSet::blink},      {1106, &OptionSet::autoScroll}, {1105, &OptionSet::smooth},
    {1107, &OptionSet::wheel},      {1123, &OptionSet::onMap},      {1124, &OptionSet::drawn},
    {1119, &OptionSet::altOutline}, {1120, &OptionSet::highlight},  {1121, &OptionSet::altLabels},
    {1101, &OptionSet::intro},      {1115, &OptionSet::encrypt},    {1122, &OptionSet::noSave},
    {1103, &OptionSet::beep},       {1108, &OptionSet::sound},      {1109, &OptionSet::music},
    {1110, &OptionSet::back},
};

// A command that writes one value into an option.
struct ValueCommand {
    int id;
    int value;
    // The check mark is on when get() equals value. What get returns may be derived from the
    // option instead of being its stored value.
    std::function<int()> get;
    std::function<void(int)> set;
};

// Adds one command per pair, such as {1162, 1} for a cursorSize of 1. The lambdas copy the member
// pointer, so they stay valid after this call returns.
template <typename T>
void AddValues(std::vector<ValueCommand>& out, TypedOption<T> OptionSet::*option,
               std::initializer_list<std::pair<int, int>> idsAndValues) {
    for (auto [id, value] : idsAndValues)
        out.push_back({id, value, [option] { return static_cast<int>((Options().*option).Get()); },
                       [option](int v) { (Options().*option).Set(static_cast<T>(v)); }});
}

// Built on the first call and constant from then on, which keeps the pointers returned by
// FindValue valid.
const std::vector<ValueCommand>& ValueCommands() {
    static const std::vector<ValueCommand> commands = [] {
        std::vector<ValueCommand> c;
        // The values have a gap and a negative entry (1153 writes 2, 1154 writes 4, 1150 writes
        // -1), so they can't be computed from the id.
        AddValues(c, &OptionSet::toolBarCategory,
                  {{1151, 0}, {1152, 1}, {1153, 2}, {1154, 4}, {1155, 5}, {1156, 6}, {1150, -1}});
        AddValues(c, &OptionSet::cursorSize, {{1161, 0}, {1162, 1}, {1163, 2}});
        AddValues(c, &OptionSet::contoursColor, {{1125, 0}, {1126, 1}, {1127, 2}});
        AddValues(c, &OptionSet::contoursWidth, {{1128, 0}, {1129, 1}, {1130, 2}});
        AddValues(c, &OptionSet::units, {{1116, 0}, {1117, 1}, {1118, 2}});
        AddValues(c, &OptionSet::info, {{1301, 0}, {1302, 1}, {1303, 2}, {1304, 3}});
        // The toolbar sizes are checked by the size in use, not the raw value.
        for (auto [id, size] : {std::pair{1158, 3}, {1159, 4}, {1160, 5}})
            c.push_back(
                {id, size, [] { return OptionsMenu::ToolBarSize(Options().toolBarType.Get()); },
                 [](int v) {
                     // The size number itself is stored as the type, while get passes the stored
                     // type through ToolBarSize. A type with another number but the same size
                     // therefore checks the same entry.
                     Options().toolBarType.Set(static_cast<GameOptions::ToolBarTypeValue>(v));
                 }});
        // A fixed initial view also ends "Last View"; it is checked only without it.
        for (int mode = 0; mode <= 4; ++mode)
            c.push_back({1202 + mode, mode,
                         [] {
                             // -1 equals none of the modes 0 to 4, so ids 1202 to 1206 are all
                             // unchecked while "Last View" is on.
                             return Options().last.Get()
                                        ? -1
                                        : static_cast<int>(Options().initial.Get());
                         },
                         [](int v) {
                             // Both options must change: id 1204 sets initial to 2, but without
                             // clearing last its check mark would stay off.
                             Options().initial.Set(static_cast<GameOptions::ZoomLevel>(v));
                             Options().last.Set(false);
                         }});
        return c;
    }();
    return commands;
}

// Null means the id is no switch; callers then go on to FindValue.
const Toggle* FindToggle(int id) {
    for (const Toggle& t : kToggles) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

const ValueCommand* FindValue(int id) {
    for (const ValueCommand& c : ValueCommands()) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

} // namespace

OptionsMenu::OptionsMenu(const StartArguments& args) : ApplWindow(args) {
    for (const Toggle& t : kToggles)
        Commands().On(t.id, [this](int id) { OnSetting(id); });
    for (const ValueCommand& c : ValueCommands())
        Commands().On(c.id, [this](int id) { OnSetting(id); });
    Commands().On(kToolBarNone, [this](int) { OnToolBarNone(); });
    // Only ever turns the option on, so choosing it twice changes nothing. The fixed views 1202 to
    // 1206 turn it off.
    Commands().On(kLastView, [](int) { Options().last.Set(true); });
    Commands().On(kOptionalRules, [this](int) { OnOptionalRules(); });
    Commands().On(kClearSettings, [this](int) { OnClearSettings(); });
    // The range also covers ids that no branch handles, such as 1207; their state is left as it
    // was passed in.
    Commands().OnUpdateRange(kFirstSetting, kLastSetting,
                             [this](int id, CommandState& state) { OnUpdateSettings(id, state); });
}

OptionsMenu::~OptionsMenu() = default;

// An id found in neither table changes nothing.
void OptionsMenu::OnSetting(int id) {
    if (const Toggle* t = FindToggle(id)) {
        TypedOption<bool>& option = Options().*(t->option);
        option.Set(!option.Get());
    } else if (const ValueCommand* c = FindValue(id)) {
        c->set(c->value);
    }
}

// Works as a switch. With size 4 in use, the first call remembers 4 and hides the toolbar; the
// next finds size 0 and sets the type back to 4.
void OptionsMenu::OnToolBarNone() {
    // A reference into the process state, so the assignment below outlasts this call and this
    // window object.
    int& remembered = GetProcessState().shellState.toolBarSizeBeforeNone;
    const int size = ToolBarSize(Options().toolBarType.Get());
    if (size != 0) {
        // Stored only when the size isn't 0; otherwise a second call would overwrite the size to
        // return to.
        remembered = size;
        Options().toolBarType.Set(GameOptions::ToolBarNone);
    } else {
        Options().toolBarType.Set(static_cast<GameOptions::ToolBarTypeValue>(remembered));
    }
}

void OptionsMenu::OnUpdateSettings(int id, CommandState& state) {
    // Only a map with a hand-drawn picture can show it.
    if (id == kHandDrawnMap)
        state.enabled = MapView() != nullptr && !MapView()->MapPicture().isNull();
    if (const Toggle* t = FindToggle(id)) {
        state.checkable = true;
        state.checked = (Options().*(t->option)).Get();
    } else if (const ValueCommand* c = FindValue(id)) {
        state.checkable = true;
        // Compares through get(), so the mark follows the option even when something other than a
        // menu command changed it.
        state.checked = c->get() == c->value;
    } else if (id == kToolBarNone) {
        state.checkable = true;
        state.checked = ToolBarSize(Options().toolBarType.Get()) == 0;
    } else if (id == kLastView) {
        state.checkable = true;
        state.checked = Options().last.Get();
    }
}

void OptionsMenu::OnOptionalRules() {
    // Shown only: the rules are chosen when a battle begins.
    RuleDialog dialog(RuleDialog::kTemplate, this, Engine().rules, true);
    // Neither the result nor Mask() is read back, and the dialog got the mask by value, so the
    // engine's rules stay the same however it closes.
    platform::Desktop::RunDialog(dialog);
}

void OptionsMenu::OnClearSettings() {
    // The second button, No, is the default, so pressing Enter at once clears nothing.
    const int answer = FrameMessageBox(
        "Are you sure? This will clear all of your existing settings and reset the saved position "
        "and sizes of all dialog windows.",
        "Clear Settings", platform::mb::YesNo | platform::mb::DefaultButton2);
    if (answer != platform::mb::IdYes)
        return;
    CSmartDialog::ClearAllPreferences();
    // Each option's change runs, so the window follows at once; the profile
    // section "Options" is written again at exit.
    GameOptions::TheRegistry().ResetAll();
}
