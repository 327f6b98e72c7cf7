// garvessa-tool ai show: the computer opponent's state of a battle file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/Ai/AIOrder.h"
#include "src/Ai/Control.h"
#include "tests/support/BattleFixtures.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunTool;
using testing_support::ToolRun;

// The tests write battles through the engine itself and then let the tool read them, so the
// expected texts can be traced back to the calls in WritePlayedBattle.
class AiShowCommandTest : public ::testing::Test {
protected:
    std::string InHome(const std::string& relative) {
        return "'" + (home.Path() / relative).string() + "'";
    }
    // A battle in play: the first side automatic with two leaders kept, the
    // second automatic with fog of war and an order, the movement step half
    // way and an organisation still to plan.
    void WritePlayedBattle(const std::string& relative) {
        auto engine = std::make_unique<Control>();
        ASSERT_TRUE(testing_support::LoadScenarioText(
            *engine, testing_support::BattleDataText("Scenarios/Tiny.scn")));
        // The second argument is the fog: side 0 is shown with fog 0, and side 1, set without the
        // argument, with fog 1.
        engine->SetAutomatic(0, false);
        engine->SetAutomatic(1);
        ListAppend(engine->chosenLeaders[0], engine->orderOfBattle.FindItemByPath("1.1"));
        // An empty entry still counts and is kept in the file: the tool reports two leaders and
        // prints this one as "leader 0".
        ListAppend(engine->chosenLeaders[0], nullptr);
        engine->wayPoint = Hex(2, 1);
        engine->commanderHex = Hex(1, 1);
        engine->commanderHexMode = 1;
        AIOrder order;
        order.organisation = engine->orderOfBattle.FindItemByPath("3");
        // Shown as "3 1 5 1": the path 3, the order's kind as a number, then the hex 5,1. The
        // hexes that were not set print as -1.
        order.SetOrder(AIOrder::kDefend, 5, 1, 0);
        engine->orderBook.ReplaceBack(order);
        // The same local order is filled again for the planning list. The order book must still
        // show organisation 3 with its defend order afterwards.
        order.organisation = engine->orderOfBattle.FindItemByPath("1");
        order.SetOrder(AIOrder::kNoOrder, -1, -1, 0);
        // The planning of the side to move queued its own; one is left.
        ListClear(engine->needList);
        // This is the single entry behind "to plan 1" in the output, with -1 -1 where an order
        // would have its hex.
        ListAppend(engine->needList, order);
        home.Write(relative, testing_support::SaveText(*engine));
    }

    testing_support::BattleHome home;
};

TEST_F(AiShowCommandTest, ShowsEachSideAndTheMovementStep) {
    WritePlayedBattle("Saves/played.btl");
    const ToolRun run = RunTool(home, "ai show " + InHome("Saves/played.btl"));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Each text runs over several lines, so finding it also proves that the lines follow one
    // another in this order with nothing between them.
    for (const char* line : {
             "side 0: automatic, fog 0, leaders 2\n    leader 1.1\n    leader 0\n  orders 0\n",
             "side 1: automatic, fog 1, leaders 0\n  orders 1\n    3 1 5 1 -1 -1 -1 -1 ",
             "current order 0 of side 0, cursor -1 -1\n"
             "movement: way point 2 1, second way point -1 -1, commander hex 1 1, "
             "commander-hex mode 1\nto plan 1\n    1 2 -1 -1 -1 -1 -1 -1 ",
         }) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "in\n" << run.out;
    }
}

// A scenario starts as a new battle does, both sides played by hand.
TEST_F(AiShowCommandTest, AScenarioShowsBothSidesManual) {
    const ToolRun run = RunTool(home, "ai show " + InHome("Scenarios/Tiny.scn"));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("side 0: manual, fog 0, leaders 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("side 1: manual, fog 0, leaders 0\n"), std::string::npos) << run.out;
}

TEST_F(AiShowCommandTest, ASaveAndItsResaveShowTheSame) {
    WritePlayedBattle("Saves/played.btl");
    // The tool loads the save and writes it again. The files are compared as well as the two
    // outputs, so a difference that ai show does not print is noticed too.
    ASSERT_EQ(RunTool(home, "battle resave " + InHome("Saves/played.btl") + " " +
                                InHome("Saves/again.btl"))
                  .code,
              0);
    const ToolRun first = RunTool(home, "ai show " + InHome("Saves/played.btl"));
    const ToolRun again = RunTool(home, "ai show " + InHome("Saves/again.btl"));
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(home.Read("Saves/again.btl"), home.Read("Saves/played.btl"));
}

TEST_F(AiShowCommandTest, ABrokenTailFailsWithOneLine) {
    WritePlayedBattle("Saves/played.btl");
    // Only one number of one line changes, from 2 to 7. The rest of the file stays as saved, so
    // the message must name the control modes as the part that could not be read.
    home.Write("Saves/broken.btl",
               testing_support::Replaced(home.Read("Saves/played.btl"), "\n2 1 0\n", "\n7 1 0\n"));
    const ToolRun run = RunTool(home, "ai show " + InHome("Saves/broken.btl"));
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err.rfind("garvessa-tool: ", 0), 0u) << run.err;
    // The first newline is also the last character, so the message is a single line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find("control modes"), std::string::npos) << run.err;
}

} // namespace
