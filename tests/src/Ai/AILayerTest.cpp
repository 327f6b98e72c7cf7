/*
 * Checks what the A/I layer answers about control modes, fog of war, hexes, orders, its random
 * seed and its action cap, and what a shift of the map does to its state. Each test builds its own
 * engine with MakeSmallBattle, writes the fields it needs, such as fogOfWar, spotted, orderBook or
 * cursor, and then calls the queries, so no battle carries over. Side 0 is French and side 1
 * British, and the spotted grids are indexed by the side that does the looking. Formations are
 * looked up by path with Record, and units are put on the map with Place.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/Ai/AI.h"
#include "src/util/Log.h"
#include "tests/support/SmallBattle.h"
#include "tests/support/TestHome.h"

namespace {

using testing_support::MakeSmallBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetTurn;

// The getters are called through references to Forces, Unknown and Move, so a caller that holds
// just one of those views must get the engine's answers. A side number outside the two, such as 5,
// reads as control mode 0.
TEST(AILayerTest, SlotsAnswerFromModesFogAndParameters) {
    auto engine = MakeSmallBattle(4, 4);
    Forces& forces = *engine;
    engine->controlModes[1] = 2;
    engine->fogOfWar[0] = 1;
    EXPECT_EQ(forces.ControlMode(0), 0);
    EXPECT_EQ(forces.ControlMode(1), 2);
    EXPECT_EQ(forces.ControlMode(5), 0);
    EXPECT_TRUE(forces.IsAIFogOfWar(0));
    EXPECT_FALSE(forces.IsAIFogOfWar(1));
    const Unknown& unknown = *engine;
    // The flag read is that of the other side: fogOfWar[0] is set, so side 1 gets true and side 0
    // gets false.
    EXPECT_TRUE(unknown.IsOpponentAIFogOfWar(1));
    EXPECT_FALSE(unknown.IsOpponentAIFogOfWar(0));
    EXPECT_EQ(forces.AIStackPercent(), 40);
    EXPECT_EQ(forces.AIStrongpointStackPercent(), 60);
    EXPECT_EQ(forces.AIStackRange(0), 12);
    EXPECT_EQ(forces.AIStackRange(1), 12);
    EXPECT_EQ(forces.AISkirmisherRange(), 5);
    EXPECT_EQ(forces.AIMapRange(), 20);
    const Move& move = *engine;
    EXPECT_EQ(move.HeuristicStepCost(), 1);
}

// A side whose A/I plays under fog of war hides its units wherever the
// opponent has not fully spotted them.
TEST(AILayerTest, HexHasUnitsUnderFogOfWar) {
    auto engine = MakeSmallBattle(4, 4);
    const Forces& forces = *engine;
    Place(*engine, "1.2.2", 1, 1); // French, side 0
    Place(*engine, "3.2", 2, 2);   // British, side 1
    EXPECT_TRUE(forces.HexHasUnits(1, 1));
    engine->fogOfWar[0] = 1;
    struct Case {
        int spottedByOpponent;
        bool shown;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    // The value 1 alone shows the stack. 2 hides it just as 0 does, so a plain nonzero test on the
    // grid would fail the third case.
    for (const Case& c : cases) {
        engine->spotted[1](1, 1) = c.spottedByOpponent;
        EXPECT_EQ(forces.HexHasUnits(1, 1), c.shown) << "spotted " << c.spottedByOpponent;
    }
    EXPECT_TRUE(forces.HexHasUnits(2, 2)) << "the other side plays without fog";
    EXPECT_FALSE(forces.HexHasUnits(0, 0));
    EXPECT_FALSE(forces.HexHasUnits(-1, -1)) << "off the map is empty";
    EXPECT_FALSE(forces.HexHasUnits(4, 0));
}

TEST(AILayerTest, HexViewOffTheMapIsEmpty) {
    auto engine = MakeSmallBattle(4, 4);
    engine->objectives(3, 3).value = 5;
    Place(*engine, "3.2", 3, 3);
    const Hex hexes[] = {{-1, -1}, {4, 0}, {0, 4}, {-5, 2}};
    for (const Hex& h : hexes) {
        const AIHexView view = engine->HexView(h);
        EXPECT_FALSE(view.onMap);
        EXPECT_FALSE(view.HasUnits());
        EXPECT_FALSE(view.HasObjective());
        EXPECT_EQ(view.side, -1);
        // Off the map each distance reads 20, the full map range, so such a hex can't pass for one
        // close to an enemy.
        for (int d : view.distance) {
            EXPECT_EQ(d, 20);
        }
    }
    const AIHexView on = engine->HexView(3, 3);
    EXPECT_TRUE(on.onMap && on.HasUnits() && on.HasObjective());
    EXPECT_EQ(on.side, 1);
}

TEST(AILayerTest, OpponentSeesOnlySpottedHexesUnderFog) {
    auto engine = MakeSmallBattle(4, 4);
    // Side 0 is to move, so its fog flag and the opponent's grid spotted[1] decide the answer. The
    // hex off the map changes from seen to unseen once the flag is set.
    SetTurn(*engine, 0, 0);
    EXPECT_TRUE(engine->OpponentSeesHex(2, 2));
    EXPECT_TRUE(engine->OpponentSeesHex(-1, -1)) << "without fog every action is shown";
    engine->fogOfWar[0] = 1;
    EXPECT_FALSE(engine->OpponentSeesHex(2, 2));
    engine->spotted[1](2, 2) = 1;
    EXPECT_TRUE(engine->OpponentSeesHex(2, 2));
    engine->spotted[1](2, 2) = 2;
    EXPECT_FALSE(engine->OpponentSeesHex(2, 2));
    EXPECT_FALSE(engine->OpponentSeesHex(-1, -1));
}

TEST(AILayerTest, ClearSideDropsTheCurrentOrderOfTheSideToMoveOnly) {
    auto engine = MakeSmallBattle(4, 4);
    SetTurn(*engine, 1, 0);
    AIOrder french;
    french.organisation = Record(*engine, "1");
    AIOrder british;
    british.organisation = Record(*engine, "3");
    british.area = HexRect{1, 2, 1, 2};
    engine->orderBook.ReplaceBack(french);
    engine->orderBook.current = engine->orderBook.ReplaceBack(british);
    // The scan starts at the low corner of the current order's area, so orderBook.current has to
    // be set first. It gives the cursor a place that ClearSide can be seen to keep or to reset.
    engine->StartScan();
    ASSERT_EQ(engine->cursor, Hex(1, 1));
    engine->ClearSide(0);
    EXPECT_EQ(engine->orderBook.Count(0), 0);
    EXPECT_NE(engine->CurrentOrder(), nullptr);
    EXPECT_EQ(engine->cursor, Hex(1, 1));
    // Side 1 is to move, so clearing it drops the current order and puts the cursor back to the
    // default Hex, (-1, -1).
    engine->ClearSide(1);
    EXPECT_EQ(engine->CurrentOrder(), nullptr);
    EXPECT_EQ(engine->cursor, Hex());
    engine->ClearSide(7); // not a side: nothing happens
}

TEST(AILayerTest, OrderQueriesFallBackToTheFormation) {
    auto engine = MakeSmallBattle(4, 4);
    AIOrder brigade;
    brigade.organisation = Record(*engine, "1.2");
    brigade.kind = AIOrder::kAttackExtreme;
    engine->orderBook.ReplaceBack(brigade);
    AIOrder guns;
    guns.organisation = Record(*engine, "1.2.4");
    guns.kind = AIOrder::kDefend;
    engine->orderBook.ReplaceBack(guns);
    EXPECT_EQ(engine->OrderKindOf(Record(*engine, "1.2")), AIOrder::kAttackExtreme);
    EXPECT_EQ(engine->OrderKindOf(Record(*engine, "3")), AIOrder::kNoOrder);
    // Unit 1.2.2 has no order of its own and takes the attack of its brigade 1.2. Battery 1.2.4
    // has a defend order, which wins over the brigade's. Nothing in the book covers 3.2, so it
    // neither attacks nor defends.
    const UnitState infantry(Record(*engine, "1.2.2"));
    const UnitState battery(Record(*engine, "1.2.4"));
    const UnitState guards(Record(*engine, "3.2"));
    EXPECT_TRUE(engine->IsAttacking(infantry));
    EXPECT_FALSE(engine->IsDefending(infantry));
    EXPECT_TRUE(engine->IsDefending(battery)) << "its own order first";
    EXPECT_FALSE(engine->IsAttacking(guards) || engine->IsDefending(guards));
    EXPECT_EQ(engine->OrderForUnit(UnitState()), nullptr);
}

TEST(AILayerTest, RandomSeedMixesCursorAndClock) {
    auto engine = MakeSmallBattle(40, 40);
    *static_cast<Date*>(engine.get()) = Date(1811, 6, 17, 9, 40);
    engine->cursor = Hex(12, 33);
    // The seed is the XOR of cursor and clock, so the same hex at the same minute gives the same
    // seed, here 1800. With the default cursor the two -1 terms cancel out and the clock alone
    // gives 1829.
    EXPECT_EQ(engine->RandomSeed(), 33 ^ 12 ^ 40 ^ 9 ^ 17 ^ 6 ^ 1811);
    engine->cursor = Hex();
    EXPECT_EQ(engine->RandomSeed(), -1 ^ -1 ^ 40 ^ 9 ^ 17 ^ 6 ^ 1811);
}

TEST(AILayerTest, ActionCapStopsThePhaseWithOneErrorLine) {
    testing_support::TestHome home;
    auto engine = MakeSmallBattle(4, 4);
    engine->actionCap = 3;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(engine->CountAction("Test"));
    }
    // Using up the cap doesn't count as reaching it: after three actions the flag is still false,
    // and it is the refused fourth call that sets it.
    EXPECT_FALSE(engine->ActionCapReached());
    EXPECT_FALSE(engine->CountAction("Test"));
    EXPECT_FALSE(engine->CountAction("Test"));
    EXPECT_TRUE(engine->ActionCapReached());
    const std::string errors = home.Read("Logs/error.log");
    const std::string line = "A/I action cap of 3 reached in the Movement Phase of turn 1";
    ASSERT_NE(errors.find(line), std::string::npos) << errors;
    // The second search starts one character after the first hit, so it can find nothing but a
    // repeat. It relies on the ASSERT before it, because npos + 1 would wrap to 0 and search from
    // the start again.
    EXPECT_EQ(errors.find(line, errors.find(line) + 1), std::string::npos) << "logged once";
    engine->ResetActionCount();
    EXPECT_TRUE(engine->CountAction("Test"));
}

} // namespace

namespace {

TEST(AILayerShiftTest, AShiftedMapDropsTheOrdersAndResizesTheMaps) {
    auto engine = MakeSmallBattle(4, 4);
    AIOrder order;
    order.organisation = Record(*engine, "3");
    order.area = HexRect{3, 3, 3, 3};
    engine->orderBook.current = engine->orderBook.ReplaceBack(order);
    Place(*engine, "3.2", 3, 3);
    // The offset (2, 1) carries the guards from (3, 3) to (5, 4), the last hex of the new 6 by 5
    // map. The order is dropped, not moved along.
    engine->ShiftMap(2, 1, 6, 5);
    EXPECT_EQ(engine->orderBook.Count(1), 0);
    EXPECT_EQ(engine->CurrentOrder(), nullptr);
    EXPECT_EQ(engine->claims.Width(), 6);
    engine->RecomputeMaps();
    EXPECT_EQ(engine->EnemyDistance(5, 4), 0) << "the guards moved with the map";
    EXPECT_EQ(engine->EnemyDistance(5, 3), 1);
}

} // namespace
