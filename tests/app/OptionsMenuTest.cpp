/*
 * Drives the optional rules dialog and the options window without a user, and checks both what
 * they show and what they store. The dialog tests pass a rule mask in, click boxes by control id
 * and read the mask back; box id minus 101 is the bit number, so box 102 stands for bit 1. The
 * menu tests execute commands by number, then compare the stored option with the check mark that
 * the command's update reports. Dialogs run inside the call that opens them, so the prompter must
 * be given its action or answer before that call, and its record of boxes and dialogs is read
 * afterwards.
 */
#include "app/OptionsMenu.h"

#include "app/RuleDialog.h"
#include "app/RuleHelpMap.h"
#include "include/util/GameOptions.h"
#include "platform/profile/ProfileStore.h"
#include "src/Ai/Control.h"
#include "src/Units/OptionalRules.h"
#include "tests/support/BundledData.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/TestHome.h"
#include "view/Draw.h"
#include "xc/CSmartDialog.h"
#include "xc/media/DibImage.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using GameOptions::Options;
using testing_support::FakePrompter;

// Control ids of the two boxes that exclude each other: 106 is bit 5 of the mask and 119 is bit
// 18.
constexpr int kPartialRetreats = 106;
constexpr int kNoMeleeEliminations = 119;

class RuleDialogTest : public testing::Test {
protected:
    // Runs the dialog through the prompter, working it with the action first.
    std::uint32_t Run(std::uint32_t mask, bool readOnly,
                      const std::function<void(RuleDialog&)>& action) {
        // The mask is read from the same dialog object after its run has ended, so it reflects the
        // clicks the action made. The cast in the action holds because the dialog run here is the
        // one built on this line.
        RuleDialog dialog(RuleDialog::kTemplate, nullptr, mask, readOnly);
        prompter.AnswerDialog([&](QDialog& d) { action(static_cast<RuleDialog&>(d)); });
        platform::Desktop::RunDialog(dialog);
        return dialog.Mask();
    }

    // Declared before anything a test builds, so the home is set up first and torn down last.
    testing_support::TestHome home;
    FakePrompter prompter;
};

TEST_F(RuleDialogTest, DefaultThenOkGivesTheStandardRules) {
    // Starting from no rules and from all bits gives the same mask, which shows that Default
    // replaces the boxes' state and neither adds to it nor takes from it.
    EXPECT_EQ(Run(0, false, [](RuleDialog& d) { d.DefaultButton()->click(); }), 0x0571798Au);
    EXPECT_EQ(Run(0xFFFFFFFF, false, [](RuleDialog& d) { d.DefaultButton()->click(); }),
              0x0571798Au);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(RuleDialogTest, TheMaskComesBackFromTheBoxesWithoutBitZeroOrTheHighBits) {
    // Only bits 1 to 27 have a box, and the result is rebuilt from the boxes. All ones therefore
    // come back as 0x0FFFFFFE, and a mask holding just bit 0 comes back as 0.
    EXPECT_EQ(Run(0xFFFFFFFF, false, [](RuleDialog&) {}), 0x0FFFFFFEu);
    EXPECT_EQ(Run(0x1, false, [](RuleDialog&) {}), 0u);
    // Box 102 is bit 1 and gets switched on; box 105 is bit 4, Phases, which was on at the start
    // and gets switched off. One bit is left.
    EXPECT_EQ(Run(OptionalRule::Phases, false,
                  [](RuleDialog& d) {
                      d.Box(102)->click();
                      d.Box(105)->click();
                  }),
              OptionalRule::LeaderCasualtyPoints);
}

TEST_F(RuleDialogTest, PartialRetreatsAndNoMeleeEliminationsClearEachOther) {
    const std::uint32_t partial = OptionalRule::PartialRetreats;
    const std::uint32_t noElim = OptionalRule::NoMeleeEliminations;
    // A click on either box clears the other, even when the click switches its own box off:
    // starting with both on, one click on 119 leaves 0. Clicking 106 twice from noElim also ends
    // at 0, because the first click cleared 119 and the second does not bring it back.
    const struct {
        std::uint32_t start;
        std::vector<int> clicks;
        std::uint32_t expected;
    } cases[] = {
        {noElim, {kPartialRetreats}, partial},
        {noElim, {kPartialRetreats, kPartialRetreats}, 0},
        {partial, {kNoMeleeEliminations}, noElim},
        {partial | noElim, {kNoMeleeEliminations}, 0},
        {0, {kNoMeleeEliminations, kPartialRetreats}, partial},
    };
    for (const auto& c : cases) {
        const std::uint32_t mask = Run(c.start, false, [&](RuleDialog& d) {
            for (int id : c.clicks)
                d.Box(id)->click();
        });
        EXPECT_EQ(mask, c.expected) << c.start << " " << c.clicks.size();
    }
}

TEST_F(RuleDialogTest, ReadOnlyRefusesEveryChange) {
    const std::uint32_t rules = OptionalRule::Phases | OptionalRule::NoMeleeEliminations;
    // Phases is set at the start but box 102 is not, so the clicks try to add a rule, to trigger
    // the clearing of 119 and to reset the lot. All three must leave the boxes as they were.
    const std::uint32_t mask = Run(rules, true, [](RuleDialog& d) {
        d.Box(102)->click();
        d.Box(kPartialRetreats)->click();
        d.DefaultButton()->click();
        EXPECT_FALSE(d.Box(102)->isChecked());
        EXPECT_TRUE(d.Box(kNoMeleeEliminations)->isChecked());
    });
    EXPECT_EQ(mask, rules);
    // One message per refused click: two boxes and the Default button.
    ASSERT_EQ(prompter.boxes.size(), 3u);
    for (const auto& box : prompter.boxes) {
        EXPECT_EQ(box.text, "Optional rules can only be changed at the beginning of a scenario");
        EXPECT_EQ(box.caption, "Optional Rule Dialog");
    }
}

TEST_F(RuleDialogTest, EveryRuleHasItsBoxCaptionAndToolTip) {
    const auto& help = RuleHelpMap();
    // Twenty-seven rules run from bit 1 (0x2, text 1701) to bit 27 (0x8000000, text 1727). The ids
    // just outside that range, 1700 and 1728, must give no text.
    ASSERT_EQ(help.size(), 27u);
    EXPECT_EQ(help.begin()->first, 0x2u);
    EXPECT_EQ(help.begin()->second, 1701);
    EXPECT_EQ(help.rbegin()->first, 0x8000000u);
    EXPECT_EQ(help.rbegin()->second, 1727);
    EXPECT_EQ(RuleHelpText(1700), "");
    EXPECT_EQ(RuleHelpText(1728), "");

    RuleDialog dialog(RuleDialog::kTemplate, nullptr, 0, false);
    EXPECT_EQ(dialog.windowTitle(), "Optional Rules Dialog");
    // Box 101 would be bit 0, which has no rule, so the lookup gives null. Tests that loop over
    // the boxes have to start at 102.
    EXPECT_EQ(dialog.Box(101), nullptr);
    EXPECT_EQ(dialog.Box(102)->text(), "Victory Points for Leader Casualties");
    EXPECT_EQ(dialog.Box(128)->text(), "Push Skirmishers");
    // Box id maps to help text as 1700 + id - 101, so 102 takes 1701 and 128 takes 1727. The text
    // is escaped before it is cut, since the tool tip holds HTML; just the first 30 escaped
    // characters are compared.
    for (int id = 102; id <= 128; ++id) {
        const QString tip = dialog.Box(id)->toolTip();
        EXPECT_TRUE(tip.contains(
            QString::fromStdString(RuleHelpText(1700 + id - 101)).toHtmlEscaped().left(30)))
            << id;
    }
}

class OptionsMenuTest : public testing::Test {
protected:
    // The window has to be created before a test can use its commands; the ASSERT stops the test
    // body from running when creation fails.
    void SetUp() override { ASSERT_TRUE(window.Create()); }
    // Asks for the state the menu entry would show, without executing the command.
    bool Checked(int id) { return window.Commands().Update(id).checked; }

    testing_support::TestHome home;
    FakePrompter prompter;
    // Last of the members, so the window is destroyed while the home and the prompter still exist.
    OptionsMenu window{StartArguments{}};
};

TEST_F(OptionsMenuTest, TogglesAndValuesWriteTheirOptionAndShowIt) {
    // The toggle test depends on the prompt option starting on. If the default changed, this would
    // stop the test before its later checks gave misleading results.
    ASSERT_TRUE(Options().prompt.Get());
    EXPECT_TRUE(Checked(1102));
    EXPECT_TRUE(window.ExecuteCommand(1102));
    EXPECT_FALSE(Options().prompt.Get());
    EXPECT_FALSE(Checked(1102));

    const struct {
        int id;
        std::function<int()> get;
        int expected;
    } values[] = {
        {1150, [] { return int(Options().toolBarCategory.Get()); }, -1},
        {1154, [] { return int(Options().toolBarCategory.Get()); }, 4},
        {1158, [] { return int(Options().toolBarType.Get()); }, 3},
        {1163, [] { return int(Options().cursorSize.Get()); }, 2},
        {1127, [] { return Options().contoursColor.Get(); }, 2},
        {1128, [] { return Options().contoursWidth.Get(); }, 0},
        {1118, [] { return int(Options().units.Get()); }, 2},
        {1304, [] { return int(Options().info.Get()); }, 3},
    };
    // Each value is read straight after its command because later rows overwrite earlier ones:
    // 1150 stores category -1, then 1154 stores 4.
    for (const auto& v : values) {
        EXPECT_TRUE(window.ExecuteCommand(v.id)) << v.id;
        EXPECT_EQ(v.get(), v.expected) << v.id;
        EXPECT_TRUE(Checked(v.id)) << v.id;
    }
    // The category is 4 by now, so another category's entry must not be checked.
    EXPECT_FALSE(Checked(1151));
    EXPECT_FALSE(window.Commands().Update(1111).enabled);
}

TEST_F(OptionsMenuTest, ToolBarSizesAreCheckedByTheSizeInUse) {
    // The numbers are cast in directly to show how the check mark follows a stored value that has
    // not come from a menu command: 1 lights entry 1159, and a negative value such as -3 lights
    // 1157, the entry for no toolbar.
    Options().toolBarType.Set(static_cast<GameOptions::ToolBarTypeValue>(1));
    EXPECT_TRUE(Checked(1159));
    Options().toolBarType.Set(static_cast<GameOptions::ToolBarTypeValue>(-3));
    EXPECT_TRUE(Checked(1157));
}

// Command 1157 works as a switch. The first use stores None and the second restores the size
// chosen before it, here the large one set by 1160.
TEST_F(OptionsMenuTest, NoneTwiceBringsBackTheSizeInUse) {
    window.ExecuteCommand(1160);
    window.ExecuteCommand(1157);
    EXPECT_EQ(Options().toolBarType.Get(), GameOptions::ToolBarNone);
    EXPECT_TRUE(Checked(1157));
    window.ExecuteCommand(1157);
    EXPECT_EQ(Options().toolBarType.Get(), GameOptions::ToolBarLarge);
}

TEST_F(OptionsMenuTest, NoneFromNoToolbarAtStartGivesMedium) {
    // The option is set directly and no size command has run, so there is no earlier size to go
    // back to and the switch falls back to medium.
    Options().toolBarType.Set(GameOptions::ToolBarNone);
    window.ExecuteCommand(1157);
    EXPECT_EQ(Options().toolBarType.Get(), GameOptions::ToolBarMedium);
}

TEST_F(OptionsMenuTest, LastViewStaysOnUntilAFixedViewIsChosen) {
    Options().initial.Set(GameOptions::Zoom2DOut);
    EXPECT_TRUE(Checked(1203));
    // Executed twice to show that 1201 is not a toggle: the second use leaves it on. While it is
    // on, the fixed views 1202 to 1206 are all unchecked, although the initial view is still
    // stored.
    window.ExecuteCommand(1201);
    window.ExecuteCommand(1201);
    EXPECT_TRUE(Options().last.Get());
    EXPECT_TRUE(Checked(1201));
    for (int id = 1202; id <= 1206; ++id)
        EXPECT_FALSE(Checked(id)) << id;

    // Choosing a fixed view does two things: it stores that view and turns the last-view option
    // off. Without the second step 1201 would stay checked.
    window.ExecuteCommand(1206);
    EXPECT_FALSE(Options().last.Get());
    EXPECT_EQ(Options().initial.Get(), GameOptions::Zoom3DNormal);
    EXPECT_FALSE(Checked(1201));
    EXPECT_TRUE(Checked(1206));
}

TEST_F(OptionsMenuTest, OptionalRulesShowTheBattlesRulesReadOnly) {
    // The rules are put in the engine before the command, because the dialog has to show the
    // battle's rules and not a default set.
    window.Engine().rules = OptionalRule::Phases | OptionalRule::Isolation;
    std::uint32_t shown = 0;
    bool readOnly = false;
    prompter.AnswerDialog([&](QDialog& d) {
        auto& rules = static_cast<RuleDialog&>(d);
        readOnly = rules.IsReadOnly();
        // Rebuilds a mask from the checked boxes, using id - 101 as the bit number, so that it can
        // be compared with the engine's rules as a whole. A box checked by mistake would add a bit
        // and fail the comparison.
        for (int id = 102; id <= 128; ++id)
            shown |= rules.Box(id)->isChecked() ? OptionalRule::Bit(id - 101) : 0;
    });
    EXPECT_TRUE(window.ExecuteCommand(1207));
    ASSERT_EQ(prompter.dialogs.size(), 1u);
    EXPECT_EQ(prompter.dialogs[0].name, "RuleDialog");
    EXPECT_EQ(prompter.dialogs[0].caption, "Optional Rules Dialog");
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(shown, OptionalRule::Phases | OptionalRule::Isolation);
    EXPECT_EQ(window.Engine().rules, OptionalRule::Phases | OptionalRule::Isolation);
}

TEST_F(OptionsMenuTest, TheHandDrawnMapIsOfferedOnlyWhenTheMapHasOne) {
    // No map is loaded yet, so the command starts out disabled.
    EXPECT_FALSE(window.Commands().Update(1124).enabled);
    // Our scenario's map with a hand-drawn picture beside its sheets.
    for (const char* folder : {"Data", "Maps", "OOBs", "Scenarios"})
        std::filesystem::copy(testing_support::BundledFile(folder), home.Path() / folder,
                              std::filesystem::copy_options::recursive);
    // Saved after the copy, into the copied Maps folder, and before StartGame. A 4 by 4 picture is
    // enough for the command to be offered.
    ASSERT_TRUE(DibImage(4, 4, 256).Save(home.Path() / "Maps" / "VellValley.bmp"));
    ASSERT_TRUE(window.StartGame());
    EXPECT_TRUE(window.Commands().Update(1124).enabled);
    EXPECT_TRUE(window.ExecuteCommand(1124));
    EXPECT_TRUE(window.MapView()->ShowsHandDrawn());
}

TEST_F(OptionsMenuTest, ClearSettingsAsksThenEmptiesDialogPreferencesAndResetsOptions) {
    // The window's option binding has put the options in the registry.
    ASSERT_EQ(GameOptions::TheRegistry().Count(), GameOptions::OptionCount);
    // One stored dialog position and one changed option serve as probes for the two kinds of
    // settings that the command clears.
    platform::Profile().SetInt(CSmartDialog::kSection, "ReportOKDialog_POS_X", 40);
    Options().wheel.Set(false);

    EXPECT_TRUE(window.ExecuteCommand(40001));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].caption, "Clear Settings");
    EXPECT_EQ(prompter.boxes[0].text,
              "Are you sure? This will clear all of your existing settings and reset the saved "
              "position and sizes of all dialog windows.");
    // The style may carry other flags, such as an icon, so it is masked down to the button bits
    // before the comparison.
    EXPECT_EQ(prompter.boxes[0].style & platform::mb::ButtonMask, platform::mb::YesNo);
    // No is the default answer: nothing changes.
    EXPECT_EQ(platform::Profile().GetInt(CSmartDialog::kSection, "ReportOKDialog_POS_X", -1), 40);
    EXPECT_FALSE(Options().wheel.Get());

    prompter.AnswerBox(platform::mb::IdYes);
    window.ExecuteCommand(40001);
    // The -1 is the fallback passed to GetInt, so reading it back means the key is gone. The wheel
    // option returns to true, its default.
    EXPECT_EQ(platform::Profile().GetInt(CSmartDialog::kSection, "ReportOKDialog_POS_X", -1), -1);
    EXPECT_TRUE(Options().wheel.Get());
}

} // namespace
