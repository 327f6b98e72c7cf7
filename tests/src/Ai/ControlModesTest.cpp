// Who plays each side: the mode changes, the running-A/I test, the status
// line, the reset and the modes a new battle starts with.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "src/Ai/Control.h"
#include "tests/support/BattleFixtures.h"

using namespace testing_support;

namespace {

// Each test gets a fresh engine with the same small scenario loaded, changes who plays the sides,
// and then reads the engine's public state back. The state at stake is held per side: mode, fog
// flag and chosen leaders. IsAIRunning is derived from mode and leaders, while the status line
// follows the mode of the side to move. The helpers turn paths such as "1.2.1" into records of the
// loaded order of battle, so they work only after the load in the constructor.
class ControlModesTest : public ::testing::Test {
protected:
    ControlModesTest() {
        // An ASSERT macro returns from its function and cannot be used in a constructor, so a
        // failed load is reported here but does not stop the test body.
        EXPECT_TRUE(LoadScenarioText(*engine, BattleDataText("Scenarios/Tiny.scn")))
            << engine->loadError;
    }
    Item* Record(const char* path) { return engine->orderOfBattle.FindItemByPath(path); }
    List<Item*> Leaders(std::initializer_list<const char*> paths) {
        List<Item*> leaders;
        for (const char* path : paths) {
            ListAppend(leaders, Record(path));
        }
        return leaders;
    }
    std::string Status() {
        CharString text;
        engine->StatusText(text);
        return text.c_str();
    }

    // Members are built in declaration order, so home exists before the engine and outlives it.
    BattleHome home;
    std::unique_ptr<Control> engine = std::make_unique<Control>();
};

// Each change leaves the side in the state its mode promises, whatever the
// side held before.
TEST_F(ControlModesTest, EachModeChangeSetsModeFogAndLeaders) {
    struct Case {
        const char* change;
        int mode;
        int fog;
        int leaders;
        // True for automatic, and for command control only while the leader list is empty.
        bool running;
    };
    const Case cases[] = {
        {"manual", Control::kManual, 0, 0, false},
        {"command control with two leaders", Control::kCommandControl, 0, 2, false},
        {"command control without leaders", Control::kCommandControl, 0, 0, true},
        {"automatic", Control::kAutomatic, 0, 0, true},
        {"automatic with fog", Control::kAutomatic, 1, 0, true},
        {"automatic, one-argument form", Control::kAutomatic, 1, 0, true},
    };
    // One engine serves all twelve runs (six changes on two sides), so every run has to set up its
    // own starting state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        for (int side = 0; side < 2; ++side) {
            // A messy start on both sides: fog on, a leader chosen.
            for (int each = 0; each < 2; ++each) {
                // The fog has to be set second: a switch to command control turns it off, and the
                // checks on the other side expect it to be 1.
                engine->SetCommandControl(each, Leaders({"1.1"}));
                engine->SetAIFogOfWar(each, true);
            }
            // As a std::string the name is compared by its text; two const char pointers would be
            // compared by address.
            const std::string change = c.change;
            if (change == "manual") {
                engine->SetManual(side);
            } else if (change == "command control with two leaders") {
                engine->SetCommandControl(side, Leaders({"1.1", "1.2.1"}));
            } else if (change == "command control without leaders") {
                engine->SetCommandControl(side, List<Item*>());
            } else if (change == "automatic") {
                engine->SetAutomatic(side, false);
            } else if (change == "automatic with fog") {
                engine->SetAutomatic(side, true);
            } else {
                engine->SetAutomatic(side);
            }
            EXPECT_EQ(engine->controlModes[side], c.mode);
            EXPECT_EQ(engine->fogOfWar[side], c.fog);
            EXPECT_EQ(ListCount(engine->chosenLeaders[side]), c.leaders);
            EXPECT_EQ(engine->IsAIRunning(side), c.running);
            // 1 - side is the opposite side, which must still hold the messy start.
            EXPECT_EQ(engine->controlModes[1 - side], Control::kCommandControl) << "other side";
            EXPECT_EQ(engine->fogOfWar[1 - side], 1) << "other side";
        }
    }
}

// Side numbers come from peers and files too: one out of range changes
// nothing and runs no A/I.
TEST_F(ControlModesTest, ASideOutOfRangeChangesNothing) {
    // Just below the range, the first value past it, and one far outside.
    for (const int side : {-1, 2, 1000}) {
        engine->SetAutomatic(side, true);
        engine->SetCommandControl(side, Leaders({"1.1"}));
        engine->SetAIFogOfWar(side, true);
        EXPECT_FALSE(engine->IsAIRunning(side));
    }
    // Checked once after all three numbers, against the state both sides had after loading.
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(engine->controlModes[side], Control::kManual);
        EXPECT_EQ(engine->fogOfWar[side], 0);
        EXPECT_TRUE(engine->chosenLeaders[side].IsEmpty());
    }
}

TEST_F(ControlModesTest, TheStatusLineEndsWithTheSuffixWhileTheSideToMoveIsNotManual) {
    const std::string plain = Status();
    // An empty line would let the comparisons below pass without showing anything.
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain.find("A/I"), std::string::npos);
    engine->SetAutomatic(1, false);
    EXPECT_EQ(Status(), plain) << "the side to move is 0";
    engine->SetCommandControl(0, Leaders({"1.1"}));
    // The suffix follows the mode and not IsAIRunning, which is false for command control with a
    // leader.
    EXPECT_EQ(Status(), plain + " (A/I Control)") << "under command control with a leader too";
    engine->SetAutomatic(0, true);
    EXPECT_EQ(Status(), plain + " (A/I Control)");
    // Side 0 stays automatic here, so the missing suffix shows that only the side to move counts.
    engine->side = 1;
    engine->SetManual(1);
    EXPECT_EQ(Status().find("A/I"), std::string::npos);
}

TEST_F(ControlModesTest, AResetEmptiesTheBattleAndHandsBothSidesBack) {
    // Everything checked below is first moved off its default where the test can do so, so that
    // Reset has something to undo.
    engine->SetAutomatic(0, true);
    engine->SetCommandControl(1, Leaders({"3.1"}));
    engine->wayPoint = Hex(2, 2);
    engine->commanderHexMode = 1;
    engine->Reset();
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(engine->controlModes[side], Control::kManual);
        EXPECT_EQ(engine->fogOfWar[side], 0);
        EXPECT_TRUE(engine->chosenLeaders[side].IsEmpty());
    }
    EXPECT_EQ(engine->wayPoint, Hex());
    EXPECT_EQ(engine->commanderHexMode, 0);
    EXPECT_EQ(engine->title, "");
    EXPECT_FALSE(engine->HexHasUnits(1, 1));
}

TEST_F(ControlModesTest, ANewBattleTakesTheChosenModesAndNoLeaders) {
    // A leader and a way point from the old battle, which must not carry over into the new one.
    engine->SetCommandControl(0, Leaders({"1.1"}));
    engine->wayPoint = Hex(3, 3);
    SideControl control;
    control.modes[0] = Control::kAutomatic;
    control.fog[0] = true;
    // fog[1] is left at its default, which comes out as 0 below.
    control.modes[1] = Control::kCommandControl;
    std::istringstream in(BattleDataText("Scenarios/Tiny.scn"));
    CharString report;
    List<Hex> hexes;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    ASSERT_TRUE(engine->NewBattle(in, report, hexes, arrivals, released, withdrawn, control))
        << engine->loadError;
    EXPECT_EQ(engine->controlModes[0], Control::kAutomatic);
    EXPECT_EQ(engine->fogOfWar[0], 1);
    EXPECT_EQ(engine->controlModes[1], Control::kCommandControl);
    EXPECT_EQ(engine->fogOfWar[1], 0);
    EXPECT_TRUE(engine->chosenLeaders[0].IsEmpty());
    EXPECT_TRUE(engine->IsAIRunning(1)) << "command control with no leader chosen";
    EXPECT_EQ(engine->wayPoint, Hex());
    // The suffix is 14 characters long with its leading space. Neither side is manual, so it
    // appears whichever side moves first.
    EXPECT_EQ(Status().substr(Status().size() - 14), " (A/I Control)");
}

} // namespace
