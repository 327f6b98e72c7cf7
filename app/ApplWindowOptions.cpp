// ApplWindow's option binding: each option's change callback, attached in
// registration order, the first load from the profile, and the save at exit.
#include "app/ApplWindow.h"

#include "common/addons/lib/ProcessState.h"
#include "include/util/GameOptions.h"
#include "src/Ai/Control.h"
#include "view/Draw.h"
#include "view/HexInfo.h"

#include <algorithm>

namespace {

using GameOptions::Options;
using GameOptions::OptionSet;
using GameOptions::TypedOption;

// Runs `toggle` when the option's new value differs from what the view shows.
template <typename Shows, typename Toggle>
void BindFlag(TypedOption<bool>& option, Shows shows, Toggle toggle) {
    // Some of these view calls are plain toggles, so calling them unconditionally would flip a
    // state that is already right: an option loaded as true while the view shows the item must do
    // nothing.
    option.SetOnChange([shows, toggle](bool, bool value, bool) {
        if (value != shows())
            toggle(value);
    });
}

// A sound loop starts or stops with its option, once the player exists.
template <typename Play, typename Stop>
void BindLoop(TypedOption<bool>& option, Play play, Stop stop) {
    option.SetOnChange([play, stop](bool, bool value, bool first) {
        if (first)
            return;
        if (value)
            play();
        else
            stop();
    });
}

} // namespace

// Binds first and loads last, so stored values reach the view and the panel through the callbacks.
// view_ and hexInfo_ must exist; the callbacks keep references into this window until
// DetachOptions.
void ApplWindow::RegisterOptions() {
    OptionSet& o = Options();
    Draw& view = *view_;
    o.beep.SetOnChange([&view](bool, bool value, bool) { view.SetBeepOnError(value); });
    BindFlag(
        o.blink, [&view] { return view.Blinks(); }, [&view](bool) { view.ToggleBlink(); });
    o.smooth.SetOnChange([&view](bool, bool value, bool) { view.SetSmoothScrolling(value); });
    o.toolBarType.SetOnChange([this](auto, auto value, bool first) {
        const int size = ToolBarSize(value);
        // Before the bar is built (a later window's load) the value is only stored.
        if (first || toolBar_ == nullptr)
            GetProcessState().shellState.toolBarSize = size;
        else
            SetToolBarType(size);
    });
    o.toolBarCategory.SetOnChange([this](auto, auto value, bool first) {
        // A stored value out of range is pulled to the nearest end, such as 9 to 6.
        const int category = std::clamp(static_cast<int>(value), -1, 6);
        if (first || toolBar_ == nullptr)
            GetProcessState().shellState.toolBarCategory = category;
        else
            SetToolBarCategory(category);
    });
    o.cursorSize.SetOnChange([this](auto, auto value, bool first) {
        // Skipped on the first load; the update handler of command 1615 also applies the size.
        if (!first)
            ApplyCursorSize(value);
    });
    BindFlag(
        o.outlines, [&view] { return view.ShowsOutlines(); },
        [&view](bool) { view.ToggleHexOutlines(); });
    BindFlag(
        o.slopes, [&view] { return view.ShowsSlopes(); }, [&view](bool) { view.ToggleSlopes(); });
    BindFlag(
        o.contours, [&view] { return view.ShowsContours(); },
        [&view](bool) { view.ToggleContours(); });
    BindLoop(
        o.music, [this] { PlayNextMusic(); }, [this] { StopMusic(); });
    BindLoop(
        o.back, [this] { PlayNextBackground(); }, [this] { StopBackground(); });
    BindFlag(
        o.autoScroll, [&view] { return view.IsRoaming(); },
        [&view](bool on) { view.SetRoaming(on); });
    o.info.SetOnChange([this](auto, auto value, bool first) {
        // These are the positions LayoutFor knows: 0 left, 1 right, 2 above and 3 below the map.
        const int position = std::clamp(static_cast<int>(value), 0, 3);
        if (position == hexInfo_->Position())
            return;
        hexInfo_->SetPosition(position);
        // During the first load the toolbar and the status bar are not made yet, so the layout
        // waits.
        if (!first)
            Relayout();
    });
    BindFlag(
        o.bases, [&view] { return view.ShowsBases(); },
        [&view](bool on) { view.SetShowBases(on); });
    BindFlag(
        o.flags, [&view] { return view.ShowsFlags(); },
        [&view](bool on) { view.SetShowFlags(on); });
    BindFlag(
        o.leaders, [&view] { return view.ShowsLeadersOnTop(); },
        [&view](bool on) { view.SetLeadersOnTop(on); });
    BindFlag(
        o.carnage, [&view] { return view.ShowsCarnage(); },
        [&view](bool on) { view.SetShowCarnage(on); });
    o.contoursColor.SetOnChange([&view](int, int value, bool first) {
        // Clamped before the comparison, so a stored 7 counts as 2 and causes no change when 2 is
        // already in use.
        const int index = std::clamp(value, 0, 2);
        if (index != view.ContourColor())
            view.SetContourColor(index, !first);
    });
    o.contoursWidth.SetOnChange([&view](int, int value, bool first) {
        const int index = std::clamp(value, 0, 2);
        if (index != view.ContourWidth())
            view.SetContourWidth(index, !first);
    });
    o.units.SetOnChange([&view](auto, auto value, bool first) {
        const int style = std::clamp(static_cast<int>(value), 0, 2);
        // The style is static in Draw, not kept by one view, so a later window may find it already
        // set.
        if (style == Draw::UnitSymbolStyle())
            return;
        Draw::SetUnitSymbolStyle(style);
        if (!first)
            view.RedrawAll();
    });
    o.altOutline.SetOnChange([](bool, bool value, bool) {
        if (value != Draw::AltOutlineColor())
            Draw::SetAltOutlineColor(value);
    });
    o.highlight.SetOnChange([](bool, bool value, bool) {
        if (value != Draw::AltHighlightColor())
            Draw::SetAltHighlightColor(value);
    });
    BindFlag(
        o.labels, [&view] { return view.ShowsLabels(); },
        [&view](bool on) { view.SetShowLabels(on, true); });
    o.altLabels.SetOnChange([this, &view](bool, bool value, bool first) {
        if (value == view.ShowsAltLabels())
            return;
        // This call goes to the view alone, so the panel gets its own repaint below.
        view.SetAltLabels(value);
        if (!first)
            hexInfo_->Repaint();
    });
    Control& engine = *engine_;
    // ShowReport reads this flag to choose between the map and the dialog.
    o.onMap.SetOnChange([&engine](bool, bool value, bool) { engine.onMapResults = value; });
    BindFlag(
        o.colors, [&view] { return view.ShowsDivisionColors(); },
        [&view](bool on) { view.SetDivisionColors(on); });
    BindFlag(
        o.drawn, [&view] { return view.ShowsHandDrawn(); },
        [&view](bool on) { view.SetHandDrawn3D(on); });

    // The registry outlives windows: a later window only binds and loads.
    GameOptions::Registry& registry = GameOptions::TheRegistry();
    // Filled once: adding the set again would enter the same options a second time.
    if (registry.Count() == 0)
        o.AddAll(registry);
    registry.LoadAll();
    // The rules option gets no callback here, so its value is handed to the engine after the load
    // that sets it.
    engine_->SetRules(static_cast<std::uint32_t>(o.rules.Get()));
}

void ApplWindow::ApplyCursorSize(int size) {
    if (view_ == nullptr)
        return;
    // Cursors 0 to 2 belong to the true state and 3 to 5 to the false one: size 1 gives 1 or 4,
    // and size 7 is clamped to 2, giving 2 or 5.
    const int index = std::clamp(size, 0, 2);
    view_->SetCursorIndex(EffectiveFireState() ? index : index + 3);
}

// OnDestroy calls this before SaveAll, while the view still exists. With `last` off, the stored
// initial view is left unchanged.
void ApplWindow::SaveInitialView() {
    // Set without a change: "initial" has no callback to run.
    if (Options().last.Get() && view_ != nullptr)
        Options().initial.LoadStored(view_->ZoomMode());
}

// The callbacks hold this window; none may run once it is gone.
void ApplWindow::DetachOptions() {
    // The options are shared beyond this window, so their callbacks would outlive it. Both
    // OnDestroy and the destructor come here, which covers a window destroyed without OnDestroy.
    OptionSet& o = Options();
    for (GameOptions::SerializedOptionBase* option : o.InOrder())
        option->DetachCallback();
}
