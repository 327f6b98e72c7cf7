// The A/I layer's part of the phase work: the areas of the orders follow the
// units, the claims are cleared at the Movement Phase, and the side to move's
// first order (by sequence) becomes current.
#include <gtest/gtest.h>

#include <string>

#include "src/Ai/AI.h"
#include "src/Units/OptionalRules.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetTurn;

// Checks what the AI layer does when a phase begins. The constructor sets up claims, units of both
// sides and three orders whose areas do not match their units, so a rebuilt area can be told from
// an untouched one. A test picks the rules, side and phase and calls Run(), then reads the order
// book, the claims, the current order and the cursor. The battle lives as long as the test, so a
// test that runs several phases has to put the areas back itself.
class AINextPhaseTest : public testing::Test {
protected:
    AINextPhaseTest() : engine(MakeRulesBattle(8, 8)) {
        // The grid must exist before a phase runs; a default Hex in it stands for no claim.
        engine->claims.Allocate(8, 8, Hex());
        Place(*engine, "1.2.1", 2, 2); // the brigade's commander
        Place(*engine, "1.2.2", 1, 1);
        Place(*engine, "1.2.3", 3, 2);
        Place(*engine, "1.1", 6, 6); // the division's
        Place(*engine, "3.2", 5, 1);
        // The orders go in with sequences 2, 1 and 0, so the order of entry cannot pass for the
        // order of sequence. The lowest belongs to the other side and must be skipped when side 0
        // moves.
        Order("1.2", 2, HexRect{0, 0, 7, 7});
        Order("1", 1, HexRect{7, 7, 7, 7});
        Order("3", 0, HexRect{0, 0, 0, 0});
    }

    void Order(const char* path, int sequence, const HexRect& area) {
        AIOrder order;
        order.organisation = Record(*engine, path);
        order.sequence = sequence;
        order.area = area;
        engine->orderBook.ReplaceBack(order);
    }

    // Find()'s result is used without a test, so the path must be one that has an order.
    const AIOrder& OrderOf(const char* path) {
        return engine->orderBook.Find(Record(*engine, path))->value;
    }

    // The qualified call runs AI's own NextPhase even where Control overrides it, which keeps the
    // control layer's phase work out of the result.
    std::string Run() {
        AI& ai = *engine;
        return std::string(ai.AI::NextPhase(hexes, routPath, arrivals, released, withdrawn).View());
    }

    std::unique_ptr<Control> engine;
    List<Hex> hexes;
    List<Hex> routPath;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
};

TEST_F(AINextPhaseTest, MovementRebuildsTheAreasOfTheSideToMove) {
    engine->SetRules(OptionalRule::Defaults & ~OptionalRule::Phases);
    SetTurn(*engine, 0, 0);
    // A leftover claim, there to show that the phase wipes it.
    engine->claims(4, 4) = Hex(1, 1);
    Run();
    // The rectangle is first and last column, then first and last row: units at (2, 2), (1, 1) and
    // (3, 2) span columns 1 to 3 and rows 1 to 2.
    EXPECT_EQ(OrderOf("1.2").area, (HexRect{1, 3, 1, 2}));
    EXPECT_EQ(OrderOf("1.2").commanderHex, Hex(2, 2));
    // Just the division commander's hex. The brigade 1.2 has an order of its own, so its units do
    // not widen the area of the order above it.
    EXPECT_EQ(OrderOf("1").area, (HexRect{6, 6, 6, 6}));
    EXPECT_EQ(OrderOf("3").area, (HexRect{0, 0, 0, 0})) << "the other side's stay";
    EXPECT_EQ(engine->claims(4, 4), Hex()) << "claims start afresh";
    ASSERT_NE(engine->CurrentOrder(), nullptr);
    EXPECT_EQ(engine->CurrentOrder()->organisation, Record(*engine, "1")) << "sequence 1 before 2";
    EXPECT_EQ(engine->cursor, Hex(6, 6));
}

TEST_F(AINextPhaseTest, PhasePlayRebuildsByPhase) {
    engine->SetRules(OptionalRule::Defaults | OptionalRule::Phases);
    struct Case {
        int phase;
        // With side 0 to move, phase 1 rebuilds the other side's areas, phase 3 those of both, and
        // phases 0 and 2 none. The current order is chosen in all four.
        bool ownRebuilt;
        bool otherRebuilt;
    } cases[] = {{0, false, false}, {1, false, true}, {2, false, false}, {3, true, true}};
    for (const Case& c : cases) {
        // Put back before each phase. Otherwise the areas rebuilt in phase 1 would still be there
        // in phase 2 and look like its work.
        engine->orderBook.Find(Record(*engine, "1.2"))->value.area = HexRect{0, 0, 7, 7};
        engine->orderBook.Find(Record(*engine, "3"))->value.area = HexRect{0, 0, 0, 0};
        SetTurn(*engine, 0, c.phase);
        Run();
        EXPECT_EQ(OrderOf("1.2").area == (HexRect{1, 3, 1, 2}), c.ownRebuilt) << c.phase;
        EXPECT_EQ(OrderOf("3").area == (HexRect{5, 5, 1, 1}), c.otherRebuilt) << c.phase;
        ASSERT_NE(engine->CurrentOrder(), nullptr);
        EXPECT_EQ(engine->CurrentOrder()->organisation, Record(*engine, "1")) << c.phase;
    }
}

TEST_F(AINextPhaseTest, ASideWithoutOrdersHasNoCurrentOrder) {
    engine->ClearSide(0);
    SetTurn(*engine, 0, 0);
    // Set to a real hex first, so that the check below shows the cursor being cleared and not
    // merely left unset.
    engine->cursor = Hex(3, 3);
    Run();
    EXPECT_EQ(engine->CurrentOrder(), nullptr);
    EXPECT_EQ(engine->cursor, Hex());
}

} // namespace

namespace {

// Slot 0 as the control layer answers it: a side with a mode and no chosen leaders.
class RunningControl : public Control {
public:
    // The mask keeps the index at 0 or 1, and any mode other than 0 counts as running.
    bool IsAIRunning(int side) const override { return controlModes[side & 1] != 0; }
};

TEST(AINextPhaseFogTest, AFoggedAIPhaseReportsNothing) {
    // Built in place and filled by BuildRulesBattle, because the override above is needed and
    // MakeRulesBattle hands back its own Control.
    RunningControl engine;
    testing_support::BuildRulesBattle(engine, 6, 6);
    engine.SetRules(OptionalRule::Defaults | OptionalRule::Phases);
    // A Movement Phase of the second side with a routed unit has a report; it
    // is hidden only when that side's A/I plays with fog of war.
    struct Case {
        int mode;
        int fog;
        bool hidden;
    } cases[] = {{0, 0, false}, {2, 0, false}, {0, 1, false}, {2, 1, true}};
    for (const Case& c : cases) {
        engine.controlModes[1] = c.mode;
        engine.fogOfWar[1] = static_cast<std::uint8_t>(c.fog);
        SetTurn(engine, 1, 0);
        List<Hex> hexes;
        List<Hex> routPath;
        List<Arrival> arrivals;
        List<int> released;
        List<int> withdrawn;
        testing_support::Place(engine, "3.2", 2, 2).flags = 0x1;
        // Again AI's version by name. It still asks IsAIRunning() through the virtual call, so the
        // mode set above decides whether the fog applies.
        const std::string report(
            engine.AI::NextPhase(hexes, routPath, arrivals, released, withdrawn).View());
        EXPECT_EQ(report.empty(), c.hidden) << c.mode << " " << c.fog << ": " << report;
    }
}

} // namespace
