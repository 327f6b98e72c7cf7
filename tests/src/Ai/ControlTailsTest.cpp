// The A/I state after a saved battle's scripts: the orders, the movement
// step's line, who plays each side and the orders still to plan, saved,
// loaded and saved again unchanged, and hostile tails that must fail the read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/Ai/Control.h"
#include "tests/support/BattleFixtures.h"

using namespace testing_support;

namespace {

class ControlTailsTest : public ::testing::Test {
protected:
    ControlTailsTest() {
        EXPECT_TRUE(LoadScenarioText(*engine, BattleDataText("Scenarios/Tiny.scn")))
            << engine->loadError;
    }
    Item* Record(const char* path) { return engine->orderOfBattle.FindItemByPath(path); }
    AIOrder Order(const char* path, int kind, const Hex& target, int sequence) {
        AIOrder order;
        order.organisation = Record(path);
        order.SetOrder(kind, target.x, target.y, sequence);
        return order;
    }
    // Both sides automatic, the second with fog of war, leaders kept on the
    // first, orders on both sides (one with a script sequence), the current
    // order's walk begun, the movement step half way through a line and an
    // organisation still to plan. The side to move's orders are as a load
    // refreshes them.
    void PlayedState() {
        engine->SetAutomatic(0, false);
        engine->SetAutomatic(1);
        ListAppend(engine->chosenLeaders[0], Record("1.1"));
        ListAppend(engine->chosenLeaders[0], Record("1.2.1"));
        engine->orderBook.ReplaceBack(Order("1.2", AIOrder::kAttack, Hex(6, 0), 2));
        engine->orderBook.ReplaceBack(Order("2", AIOrder::kDefend, Hex(0, 4), 0));
        engine->orderBook.ReplaceBack(Order("3", AIOrder::kDefendExtreme, Hex(5, 1), 0));
        engine->RebuildAreas(0);
        engine->RebuildAreas(1);
        engine->RefreshOrders();
        engine->StartFirstOrder();
        engine->NextScanHex();
        engine->wayPoint = Hex(2, 1);
        engine->secondWayPoint = Hex(3, 4);
        engine->commanderHex = Hex(1, 1);
        engine->commanderHexMode = 2;
        // The planning of the side to move queued its own; one is left.
        ListClear(engine->needList);
        ListAppend(engine->needList, Order("1", AIOrder::kNoOrder, Hex(), 0));
    }
    // The line of the current order's position and the cursor.
    std::string IndexLine() {
        return "\n1 " + std::to_string(engine->cursor.x) + " " + std::to_string(engine->cursor.y) +
               "\n";
    }
    // What follows the battle's A/I scripts in a save.
    std::string Tail(const std::string& saved) {
        return saved.substr(ScenarioText(*engine).size());
    }

    BattleHome home;
    std::unique_ptr<Control> engine = std::make_unique<Control>();
};

TEST_F(ControlTailsTest, ASavedStateLoadsAndSavesAgainUnchanged) {
    PlayedState();
    const std::string first = SaveText(*engine);
    const std::string tail = Tail(first);
    EXPECT_EQ(tail.substr(0, 2), "2\n") << tail;
    EXPECT_NE(tail.find("\n1\n3 0 5 1 5 5 "), std::string::npos) << "side 1's order: " << tail;
    ASSERT_NE(engine->cursor, Hex());
    EXPECT_NE(tail.find(IndexLine() + "2 1 3 4 1 1 2\n2 0 2\n    1.1\n    1.2.1\n2 1 0\n1\n1 2 "),
              std::string::npos)
        << "current order, cursor, movement line, sides, need list: " << tail;
    auto again = std::make_unique<Control>();
    ASSERT_TRUE(LoadText(*again, first)) << again->loadError;
    ASSERT_EQ(again->orderBook.Count(0), 2);
    EXPECT_EQ(again->CurrentOrder()->organisation, again->orderOfBattle.FindItemByPath("1.2"));
    EXPECT_EQ(again->CurrentOrder()->sequence, 2);
    EXPECT_EQ(again->cursor, engine->cursor);
    ASSERT_EQ(ListCount(again->needList), 1);
    EXPECT_EQ(ListAt(again->needList, 1)->value.organisation,
              again->orderOfBattle.FindItemByPath("1"));
    EXPECT_EQ(again->controlModes[0], Control::kAutomatic);
    EXPECT_EQ(again->fogOfWar[1], 1);
    ASSERT_EQ(ListCount(again->chosenLeaders[0]), 2);
    EXPECT_EQ(again->orderOfBattle.ItemPath(ListAt(again->chosenLeaders[0], 2)->value), "1.2.1");
    EXPECT_EQ(again->secondWayPoint, Hex(3, 4));
    EXPECT_EQ(again->commanderHexMode, 2);
    EXPECT_FALSE(again->IsAIRunning(0)) << "leaders chosen";
    EXPECT_TRUE(again->IsAIRunning(1));
    EXPECT_EQ(SaveText(*again), first);
}

// The sweep flags start again with every load; the hexes the line does not
// carry stay as they were.
TEST_F(ControlTailsTest, ALoadSetsTheSweepFlagsAgain) {
    PlayedState();
    const std::string saved = SaveText(*engine);
    engine->placingReinforcements = engine->chargeSweepPending = false;
    engine->skirmisherSweepPending = engine->orderSetUpPending = false;
    engine->destination = Hex(4, 4);
    ASSERT_TRUE(LoadText(*engine, saved)) << engine->loadError;
    EXPECT_TRUE(engine->placingReinforcements && engine->chargeSweepPending &&
                engine->skirmisherSweepPending && engine->orderSetUpPending);
    EXPECT_EQ(engine->destination, Hex(4, 4));
}

// A leader path that names no record is kept as an empty entry, which
// matches no commander, and written back as "0".
TEST_F(ControlTailsTest, ALeaderOfNoRecordIsKeptAsNone) {
    PlayedState();
    const std::string saved = Replaced(SaveText(*engine), "    1.2.1\n", "    9.9\n");
    ASSERT_TRUE(LoadText(*engine, saved)) << engine->loadError;
    ASSERT_EQ(ListCount(engine->chosenLeaders[0]), 2);
    EXPECT_EQ(ListAt(engine->chosenLeaders[0], 2)->value, nullptr);
    EXPECT_NE(SaveText(*engine).find("\n    1.1\n    0\n"), std::string::npos);
}

// The planning would meet an order without organisation: such a record is
// dropped, and the next save leaves it out.
TEST_F(ControlTailsTest, AnOrderToPlanOfNoRecordIsDropped) {
    PlayedState();
    const std::string saved = Replaced(SaveText(*engine), "\n2 1 0\n1\n1 2 ", "\n2 1 0\n1\n9.9 2 ");
    ASSERT_TRUE(LoadText(*engine, saved)) << engine->loadError;
    EXPECT_TRUE(engine->needList.IsEmpty());
    const std::string again = SaveText(*engine);
    EXPECT_EQ(again.substr(again.size() - 9), "\n2 1 0\n0\n");
}

// A way point or an order to plan past the new edge would make the next
// save unreadable.
TEST_F(ControlTailsTest, AShiftedMapDropsTheHexesAndOrdersOfTheOldOne) {
    PlayedState();
    engine->wayPoint = Hex(7, 4);
    engine->ShiftMap(0, 0, 4, 4);
    EXPECT_EQ(engine->wayPoint, Hex());
    EXPECT_EQ(engine->commanderHexMode, 0);
    EXPECT_TRUE(engine->needList.IsEmpty());
    const std::string saved = SaveText(*engine);
    EXPECT_NE(saved.find("\n-1 -1 -1 -1 -1 -1 0\n"), std::string::npos) << Tail(saved);
}

TEST_F(ControlTailsTest, AnyNonZeroFogValueReadsAsOne) {
    PlayedState();
    const std::string saved = SaveText(*engine);
    ASSERT_TRUE(LoadText(*engine, Replaced(saved, "\n2 1 0\n", "\n2 -7 0\n")));
    EXPECT_EQ(engine->fogOfWar[1], 1);
    EXPECT_EQ(SaveText(*engine), saved);
}

// The tails come from files and from peers: every value that later indexes
// the map or a table is checked as it is read, and a failed read leaves the
// engine reset.
TEST_F(ControlTailsTest, HostileTailsFailTheReadAndLeaveTheEngineReset) {
    PlayedState();
    const std::string saved = SaveText(*engine);
    const std::string line = "\n2 1 3 4 1 1 2\n";
    const std::string index = IndexLine() + "2 1 3 4";
    struct Case {
        const char* fault;
        std::string from;
        std::string to;
    };
    const Case cases[] = {
        {"commander-hex mode 3", line, "\n2 1 3 4 1 1 3\n"},
        {"commander-hex mode -1", line, "\n2 1 3 4 1 1 -1\n"},
        {"way point off the map", line, "\n8 1 3 4 1 1 2\n"},
        {"way point half none", line, "\n-1 1 3 4 1 1 2\n"},
        {"second way point below the map", line, "\n2 1 3 5 1 1 2\n"},
        {"commander hex -2 -1", line, "\n2 1 3 4 -2 -1 2\n"},
        {"a word for a number", line, "\n2 1 3 4 1 1 x\n"},
        {"control mode 3", "\n2 0 2\n", "\n3 0 2\n"},
        {"control mode -1", "\n2 1 0\n", "\n-1 1 0\n"},
        {"negative leader count", "\n2 1 0\n", "\n2 1 -1\n"},
        {"leader count past the text", "\n2 1 0\n", "\n2 1 2000000000\n"},
        {"a leader line missing", "    1.2.1\n", ""},
        {"negative need count", "\n2 1 0\n1\n", "\n2 1 0\n-1\n"},
        {"need count past the text", "\n2 1 0\n1\n", "\n2 1 0\n2\n"},
        {"need order of kind 5", "\n2 1 0\n1\n1 2 ", "\n2 1 0\n1\n1 5 "},
        {"current order past the list", index, "\n3 1 1\n2 1 3 4"},
        {"cursor off the map", index, "\n1 1 9\n2 1 3 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        auto target = std::make_unique<Control>();
        ASSERT_TRUE(LoadScenarioText(*target, BattleDataText("Scenarios/Tiny.scn")));
        target->SetAutomatic(0, true);
        EXPECT_FALSE(LoadText(*target, Replaced(saved, c.from, c.to)));
        EXPECT_FALSE(target->loadError.empty());
        EXPECT_EQ(target->title, "");
        EXPECT_FALSE(target->HexHasUnits(1, 1));
        EXPECT_EQ(target->controlModes[0], Control::kManual);
        EXPECT_EQ(target->commanderHexMode, 0);
        EXPECT_TRUE(target->chosenLeaders[0].IsEmpty());
    }
}

TEST_F(ControlTailsTest, ATailCutShortAtAnyLineFails) {
    PlayedState();
    const std::string saved = SaveText(*engine);
    const std::size_t tailStart = ScenarioText(*engine).size();
    for (std::size_t end = tailStart; end < saved.size() - 1; end = saved.find('\n', end) + 1) {
        SCOPED_TRACE(saved.substr(tailStart, end - tailStart));
        EXPECT_FALSE(LoadText(*engine, saved.substr(0, end)));
    }
}

} // namespace
