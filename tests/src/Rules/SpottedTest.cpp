// Spotting: marks from one hex by day and night, weak spotters, the whole-map
// recomputation with the release-when-spotted flag, single-hex spotting, the
// change list and the sight questions of the other layers.
#include <gtest/gtest.h>

#include "tests/support/BattleFixtures.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::SetClock;
using testing_support::SetTerrain;
using testing_support::SetTurn;

// French (1.x) are side 0, British (3.x) side 1.
class SpottedTest : public ::testing::Test {
protected:
    // The map is large enough for ranges of ten hexes. Zero heights mean that neither terrain nor
    // men hide anything until a test raises a ridge or sets the man height.
    SpottedTest() : engine(MakeRulesBattle(16, 16)) {
        engine->parameters.values.terrainHeight.fill(0);
        engine->parameters.values.manHeight = 0;
    }
    // The mark a side holds for a hex: 0 for none, 1 for seen and 2 for seen under fog.
    int Seen(int side, int x, int y) const { return engine->spotted[side](x, y); }
    // A ridge of level 10 across column x.
    void Ridge(int x) {
        // Covers the full height of the map, so a line from one side to the other cannot pass
        // around the end.
        for (int y = 0; y < engine->Height(); ++y) {
            SetTerrain(*engine, x, y, kClear, 10);
        }
    }

    std::unique_ptr<Control> engine;
};

TEST_F(SpottedTest, AGoodSpotterMarksNearHexesSeenAndFarOnesUnderFog) {
    Place(*engine, "1.2.2", 5, 5);
    Place(*engine, "3.2", 5, 6);
    Place(*engine, "3.2", 5, 7);
    Place(*engine, "3.2", 5, 10);
    Place(*engine, "1.2.2", 5, 11); // own side: never marked
    Forces& forces = *engine;
    // With a range of 6, the hexes at distances 1 and 2 get a 1 and the one at distance 5 gets a
    // 2. The friendly unit at distance 6 is within range too, but its hex stays at 0.
    forces.SpotFromHex(Hex(5, 5), 0, 6);
    EXPECT_EQ(Seen(0, 5, 6), 1);
    EXPECT_EQ(Seen(0, 5, 7), 1);
    EXPECT_EQ(Seen(0, 5, 10), 2);
    EXPECT_EQ(Seen(0, 5, 11), 0);
    // The hex at distance 5 is now outside the range. Spotting from a single hex adds marks and
    // does not wipe older ones.
    engine->SpotFromHex(Hex(5, 5), 0, 4);
    EXPECT_EQ(Seen(0, 5, 10), 2) << "out of range: left as it was";
}

// The hex two away stays unmarked despite the range of 6, because the night limit applies as well.
TEST_F(SpottedTest, AtNightASteadySpotterMarksOnlyAdjacentHexesUnderFog) {
    SetClock(*engine, 23, 0);
    Place(*engine, "1.2.2", 5, 5);
    Place(*engine, "3.2", 5, 6);
    Place(*engine, "3.2", 5, 7);
    engine->SpotFromHex(Hex(5, 5), 0, 6);
    EXPECT_EQ(Seen(0, 5, 6), 2);
    EXPECT_EQ(Seen(0, 5, 7), 0);
    // Puts in a better mark by hand; the night spotter offers a 2 for the same hex and must not
    // weaken it.
    engine->spotted[0](5, 6) = 1;
    engine->SpotFromHex(Hex(5, 5), 0, 6);
    EXPECT_EQ(Seen(0, 5, 6), 1) << "a 2 never replaces a 1";
}

TEST_F(SpottedTest, ARoutedSpotterSeesThreeHexesUnderFog) {
    Place(*engine, "1.2.2", 5, 2).flags |= UnitFlag::Routed;
    Place(*engine, "3.2", 5, 5);
    Place(*engine, "3.2", 5, 6);
    // The range allows 6, but the rout holds it to 3: (5, 5) is marked and (5, 6), one hex
    // further, is not.
    engine->SpotFromHex(Hex(5, 2), 0, 6);
    EXPECT_EQ(Seen(0, 5, 5), 2);
    EXPECT_EQ(Seen(0, 5, 6), 0);

    SetTurn(*engine, 0, 0);
    // The computation for the whole map has to apply the same limit as the call for one hex.
    engine->RecomputeAll();
    EXPECT_EQ(Seen(0, 5, 5), 2);
    EXPECT_EQ(Seen(0, 5, 6), 0);
    EXPECT_EQ(Seen(1, 5, 2), 1) << "the enemy's steady spotters see it";
    EXPECT_EQ(Seen(0, 5, 2), 1) << "a side sees its own hexes";
}

// Two distances lead to release: up to 4 hexes even without a view, and up to 9 when the enemy is
// in sight. The ridge in column 4 separates the two, since it hides the enemy in both of the near
// cases.
TEST_F(SpottedTest, FixedUnitsNearTheEnemyAreReleasedWhenSpotted) {
    SetTurn(*engine, 1, 0);
    struct Case {
        const char* what;
        int enemyX, enemyY;
        bool ridge;
        bool released;
    };
    const Case cases[] = {
        {"4 hexes, behind the ridge", 6, 5, true, true},
        {"5 hexes, behind the ridge", 7, 5, true, false},
        {"9 hexes, in sight", 2, 14, false, true},
        {"10 hexes, in sight", 2, 15, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto fresh = MakeRulesBattle(16, 16);
        engine.swap(fresh);
        engine->parameters.values.terrainHeight.fill(0);
        // The turn belongs to the battle just swapped in, so it is set again for every case.
        SetTurn(*engine, 1, 0);
        if (c.ridge) {
            Ridge(4);
        }
        UnitState& fixed = Place(*engine, "3.2", 2, 5);
        fixed.flags |= UnitFlag::Fixed;
        // Shares the hex of the fixed unit and is just as close to the enemy, so the Fixed flag is
        // what makes the difference.
        const UnitState& loose = Place(*engine, "3.1", 2, 5);
        Place(*engine, "1.2.2", c.enemyX, c.enemyY);
        engine->RecomputeAll();
        EXPECT_EQ(fixed.Has(UnitFlag::ReleaseWhenSpotted), c.released);
        EXPECT_FALSE(loose.Has(UnitFlag::ReleaseWhenSpotted)) << "only fixed units";
        // Confirms the setup: behind the ridge the enemy is not spotted, so the release at 4 hexes
        // comes from distance alone.
        EXPECT_EQ(Seen(1, c.enemyX, c.enemyY), c.ridge ? 0 : 1);
    }
}

// A hex whose single unit is guns without a crew is not marked for its own side. Once steady
// infantry stands two hexes away, the guns are spotted by it like any other unit.
TEST_F(SpottedTest, EachSideSeesItsOwnUnitsButNotGunsWithoutCrews) {
    SetTurn(*engine, 0, 0);
    Ridge(5);
    Place(*engine, "1.2.4", 1, 3).flags |= UnitFlag::Uncrewed;
    Place(*engine, "3.2", 9, 9);
    engine->RecomputeAll();
    EXPECT_EQ(Seen(0, 1, 3), 0);
    EXPECT_EQ(Seen(1, 9, 9), 1);
    EXPECT_EQ(Seen(1, 1, 3), 0) << "behind the ridge";
    Place(*engine, "1.2.2", 1, 1);
    engine->RecomputeAll();
    EXPECT_EQ(Seen(0, 1, 1), 1);
    EXPECT_EQ(Seen(0, 1, 3), 1) << "a steady spotter of the side sees its guns";
}

// SpotHex fills an empty mark and records the change. A 2 that is already there is neither raised
// to 1 nor reported as changed, although a spotter stands three hexes away.
TEST_F(SpottedTest, SpotHexMarksOnlyAHexTheOpponentHasNoValueFor) {
    Place(*engine, "3.2", 5, 5);
    Place(*engine, "1.2.2", 5, 8);
    engine->spotted[0](5, 5) = 2;
    engine->SpotHex(Hex(5, 5));
    EXPECT_EQ(Seen(0, 5, 5), 2);
    EXPECT_EQ(engine->spotChanged(5, 5), 0);
    engine->spotted[0](5, 5) = 0;
    engine->SpotHex(Hex(5, 5));
    EXPECT_EQ(Seen(0, 5, 5), 1);
    EXPECT_EQ(engine->spotChanged(5, 5), 1);

    Place(*engine, "3.2", 12, 12); // seen by no French hex
    // Column 10 lies between the French at (5, 8) and the hex at (12, 12), so no view reaches it
    // and both grids stay at zero.
    Ridge(10);
    engine->SpotHex(Hex(12, 12));
    EXPECT_EQ(Seen(0, 12, 12), 0);
    EXPECT_EQ(engine->spotChanged(12, 12), 0);
}

TEST_F(SpottedTest, TheChangeListHoldsEachHexOnceAndClearsTheMarks) {
    SetTurn(*engine, 0, 0);
    Place(*engine, "1.2.2", 1, 1);
    Place(*engine, "3.2", 1, 3);
    Place(*engine, "3.2", 6, 6);
    // Both sides get the values that the recomputation will produce anyway. The hex is then listed
    // because of its change mark alone.
    engine->spotted[0](6, 6) = 1; // unchanged by the recomputation
    engine->spotted[1](6, 6) = 1;
    engine->spotChanged(6, 6) = 1;
    List<Hex> hexes;
    // An entry from before must survive at the front, which shows that the call appends.
    ListAppend(hexes, Hex(9, 9));
    engine->RecomputeAndListChanges(hexes);
    std::vector<Hex> listed;
    for (const Hex& h : hexes) {
        listed.push_back(h);
    }
    EXPECT_EQ(listed, (std::vector<Hex>{Hex(9, 9), Hex(1, 1), Hex(1, 3), Hex(6, 6)}));
    EXPECT_EQ(engine->spotChanged(6, 6), 0);
    List<Hex> again;
    // Nothing has moved and the marks were cleared by the first call, so neither reason for
    // listing a hex remains.
    engine->RecomputeAndListChanges(again);
    EXPECT_TRUE(again.IsEmpty());
}

// Searches that answer a question leave the blocking hex and the count-all
// flag as they found them; the others leave no blocking hex.
TEST_F(SpottedTest, SightQuestionsOfTheOtherLayers) {
    Place(*engine, "1.2.2", 2, 2);
    Place(*engine, "3.2", 2, 5);
    Place(*engine, "3.2", 2, 8);
    Place(*engine, "4", 4, 2).flags |= UnitFlag::Routed;
    // A hex that none of these lines touches. If it is still there after a question, the question
    // has put it back.
    engine->blockingHex = Hex(7, 7);
    Forces& forces = *engine;
    EXPECT_EQ(forces.NearestSeenDistance(Hex(2, 2), 1, 10), 3);
    // Zero means that no unit was found within the range; the nearest stands at 3.
    EXPECT_EQ(forces.NearestSeenDistance(Hex(2, 2), 1, 2), 0);
    EXPECT_EQ(engine->blockingHex, Hex(7, 7));
    EXPECT_FALSE(engine->countAllUnits);
    // The limit is inclusive: three hexes are enough and two are not.
    EXPECT_TRUE(engine->SeesAnyWithin(Hex(2, 5), 1, 3));
    EXPECT_FALSE(engine->SeesAnyWithin(Hex(2, 5), 1, 2));
    EXPECT_EQ(engine->blockingHex, Hex(7, 7));
    EXPECT_TRUE(engine->CanSideSeeHex(Hex(2, 5), 0));
    EXPECT_TRUE(engine->IsHexSpotted(Hex(2, 5), -1));
    // The routed unit counts as a spotter when the last argument is true and is ignored when it is
    // false.
    EXPECT_FALSE(engine->HasSpottingUnit(4, 2, false));
    EXPECT_TRUE(engine->HasSpottingUnit(4, 2, true));

    engine->parameters.values.manHeight = 2;
    Place(*engine, "3.2", 2, 3); // the nearer battalion hides the others
    // Set again because CanSideSeeHex, asked above, does not preserve it.
    engine->blockingHex = Hex(7, 7);
    EXPECT_EQ(engine->NearestSeenDistance(Hex(2, 2), 1, 10), 1);
    EXPECT_EQ(engine->blockingHex, Hex(7, 7));
    engine->SpotFromHex(Hex(2, 2), 0, 10); // the line to (2, 5) ends on (2, 3)
    EXPECT_EQ(engine->blockingHex, Hex(7, 7));
    EXPECT_FALSE(engine->countAllUnits);
    EXPECT_FALSE(engine->CanSideSeeHex(Hex(2, 5), 0));
    // The question asked just before this leaves no blocking hex, even though a battalion stopped
    // the view.
    EXPECT_EQ(engine->blockingHex, Hex(-1, -1));
    EXPECT_FALSE(engine->IsHexSpotted(Hex(2, 5), 0));
    // The view is still blocked, so the answer changes through the mark: IsHexSpotted goes by the
    // grid and does not look again.
    engine->spotted[0](2, 5) = 1;
    EXPECT_TRUE(engine->IsHexSpotted(Hex(2, 5), 0));
}

TEST(SpottedLoadTest, ALoadOfAnotherMapSizeRemakesTheGrids) {
    // Declared before the engine, so it is destroyed after it.
    testing_support::BattleHome home;
    auto engine = MakeRulesBattle(16, 16);
    ASSERT_EQ(engine->spotChanged.Width(), 16);
    ASSERT_TRUE(testing_support::LoadScenarioText(
        *engine, testing_support::BattleDataText("Scenarios/Tiny.scn")));
    // Goes over pointers to the two grids, so the engine's own grids are checked and not copies.
    for (const HexGrid<int>* grid : {&engine->previousSpotted[0], &engine->previousSpotted[1]}) {
        EXPECT_EQ(grid->Width(), engine->Width());
        EXPECT_EQ(grid->Height(), engine->Height());
    }
    EXPECT_EQ(engine->spotChanged.Width(), engine->Width());
    EXPECT_EQ(engine->spotChanged.Height(), engine->Height());
    // If the loaded map were also 16 wide, the checks above would pass even with grids that were
    // never remade.
    EXPECT_NE(engine->Width(), 16);
}

// The map takes the size of a shift: the marks grid kept the old one, and the
// change list then read past its end.
TEST(SpottedLoadTest, AShiftToAnotherSizeRemakesTheGridsToo) {
    auto engine = MakeRulesBattle(6, 4);
    // The map grows from 6 by 4 to 8 by 5, so columns 6 and 7 and row 4 are new.
    engine->ShiftMap(2, 0, 8, 5);
    ASSERT_EQ(engine->spotChanged.Width(), 8);
    ASSERT_EQ(engine->spotChanged.Height(), 5);
    SetTurn(*engine, 0, 0);
    // Both units stand in hexes that the old size did not have. (7, 4) is the last cell of the new
    // grid, so a grid of the old size would be overrun by the calls below.
    Place(*engine, "1.2.2", 6, 4);
    Place(*engine, "3.2", 7, 4);
    engine->SpotHex(Hex(7, 4));
    EXPECT_EQ(engine->spotChanged(7, 4), 1);
    List<Hex> hexes;
    engine->RecomputeAndListChanges(hexes);
    EXPECT_FALSE(hexes.IsEmpty());
}

} // namespace
