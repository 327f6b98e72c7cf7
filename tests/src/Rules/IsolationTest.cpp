// Isolation of the side to move: the flood from the map edges and the side's
// supply sources, and the flags and lines it leads to.
#include <gtest/gtest.h>

#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "tests/support/SmallBattle.h"

namespace {

using namespace testing_support;

// kRulesOrderOfBattle: 1.2 line infantry, 1.7 a foot battery, 4 a ship
// (French, force 1, side 0); 5.2 British infantry (force 0).
class IsolationTest : public ::testing::Test {
protected:
    IsolationTest() : engine(MakeRulesBattle(20, 20, kRulesOrderOfBattle)) {
        engine->SetRules(OptionalRule::Isolation);
    }

    // (10, 10) becomes an island: its six neighbours are water.
    void MakeIsland() {
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            Hex n;
            ASSERT_TRUE(engine->Neighbour(d, 10, 10, n));
            SetTerrain(*engine, n.x, n.y, kWater);
        }
    }

    CharString Report() {
        hexes = List<Hex>();
        return engine->ReportIsolated(hexes);
    }

    std::unique_ptr<Control> engine;
    List<Hex> hexes;
    const char* const heading = "***** The following units are isolated *****\n";
};

TEST_F(IsolationTest, AUnitCutOffByWaterIsIsolatedAndListed) {
    MakeIsland();
    UnitState& cut = Place(*engine, "1.2", 10, 10);
    UnitState& free = Place(*engine, "2.1", 4, 4);
    free.flags |= UnitFlag::Isolated;
    EXPECT_EQ(Report(), (std::string(heading) + "1er Ligne at (10, 10)\n").c_str());
    EXPECT_TRUE(cut.Has(UnitFlag::Isolated));
    EXPECT_FALSE(free.Has(UnitFlag::Isolated));
    ASSERT_EQ(ListCount(hexes), 2);
    EXPECT_EQ(ListAt(hexes, 1)->value, Hex(4, 4));
    EXPECT_EQ(ListAt(hexes, 2)->value, Hex(10, 10));

    // Still isolated next turn: listed again, but the hex did not change.
    EXPECT_EQ(Report(), (std::string(heading) + "1er Ligne at (10, 10)\n").c_str());
    EXPECT_TRUE(hexes.IsEmpty());
}

TEST_F(IsolationTest, AFrozenSeasonLetsTheFloodCrossWater) {
    MakeIsland();
    UnitState& unit = Place(*engine, "1.2", 10, 10);
    engine->season = 2;
    EXPECT_EQ(Report(), "");
    EXPECT_FALSE(unit.Has(UnitFlag::Isolated));
}

TEST_F(IsolationTest, AFordOrABridgeCarriesTheFloodOntoWater) {
    MakeIsland();
    UnitState& unit = Place(*engine, "1.2", 10, 10);
    // A path on a hexside of the water hex above the island.
    SetHexside(*engine, 10, 9, Direction::Up, kPath);
    Report();
    EXPECT_FALSE(unit.Has(UnitFlag::Isolated));

    // Without it, only a bridge of strength 50 or more across the hexside
    // from the hex above.
    engine->CellAt(10, 9).features[kPath] = DirectionSet();
    engine->CellAt(10, 8).features[kPath] = DirectionSet();
    Report();
    EXPECT_TRUE(unit.Has(UnitFlag::Isolated));
    SetBridge(*engine, 10, 9, Direction::Up, 49);
    Report();
    EXPECT_TRUE(unit.Has(UnitFlag::Isolated));
    SetBridge(*engine, 10, 9, Direction::Up, 50);
    Report();
    EXPECT_FALSE(unit.Has(UnitFlag::Isolated));
}

TEST_F(IsolationTest, OwnSupplySourcesSeedTheFloodByTheirForcesSide) {
    MakeIsland();
    UnitState& unit = Place(*engine, "1.2", 10, 10);
    // The entry is a force index: force 1 is the French, side 0, to move.
    engine->supplySources(10, 10) = 1;
    Report();
    EXPECT_FALSE(unit.Has(UnitFlag::Isolated));
    // Force 0 is the enemy's: its source is no way out for the French.
    engine->supplySources(10, 10) = 0;
    Report();
    EXPECT_TRUE(unit.Has(UnitFlag::Isolated));
}

TEST_F(IsolationTest, EnemyZonesOfControlCloseTheWay) {
    // The island's only way out is the ford above it; a British battalion
    // above the ford, facing it, holds it in its zone of control.
    MakeIsland();
    SetHexside(*engine, 10, 9, Direction::Up, kPath);
    UnitState& unit = Place(*engine, "1.2", 10, 10);
    Report();
    ASSERT_FALSE(unit.Has(UnitFlag::Isolated));
    Place(*engine, "5.2", 10, 8).facing = Direction::Down;
    Report();
    EXPECT_TRUE(unit.Has(UnitFlag::Isolated));
}

TEST_F(IsolationTest, WithoutTheRuleNoFlagChanges) {
    engine->SetRules(0);
    MakeIsland();
    UnitState& cut = Place(*engine, "1.2", 10, 10);
    UnitState& free = Place(*engine, "2.1", 4, 4);
    free.flags |= UnitFlag::Isolated;
    EXPECT_EQ(Report(), "");
    EXPECT_FALSE(cut.Has(UnitFlag::Isolated));
    EXPECT_TRUE(free.Has(UnitFlag::Isolated));
    EXPECT_TRUE(hexes.IsEmpty());
}

TEST_F(IsolationTest, ShipsCrewlessGunsAndUnitsOnWaterAreNeverIsolated) {
    MakeIsland();
    UnitState& ship = Place(*engine, "4", 10, 10);
    UnitState& guns = Place(*engine, "1.7", 10, 10);
    guns.flags |= UnitFlag::Uncrewed;
    Place(*engine, "1.2", 10, 10);
    UnitState& afloat = Place(*engine, "2.1", 10, 11);
    Report();
    EXPECT_FALSE(ship.Has(UnitFlag::Isolated));
    EXPECT_FALSE(guns.Has(UnitFlag::Isolated));
    EXPECT_FALSE(afloat.Has(UnitFlag::Isolated));
}

TEST_F(IsolationTest, BatteriesInReachTakeAStepOfAmmunition) {
    struct Case {
        const char* name;
        std::uint32_t before;
        int ammunition;
        std::uint32_t after;
    };
    const Case cases[] = {
        {"out of ammunition becomes low", UnitFlag::OutOfAmmunition, 10, UnitFlag::AmmunitionMark},
        {"low becomes full", UnitFlag::AmmunitionMark, 10, 0},
        {"both marks: the low mark goes first",
         UnitFlag::AmmunitionMark | UnitFlag::OutOfAmmunition, 10, UnitFlag::OutOfAmmunition},
        {"none left for the nation", UnitFlag::OutOfAmmunition, 0, UnitFlag::OutOfAmmunition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitState& battery = Place(*engine, "1.7", 3, 3);
        UnitState& line = Place(*engine, "1.2", 3, 3);
        battery.flags = c.before;
        line.flags = UnitFlag::OutOfAmmunition;
        engine->ammunition[1] = c.ammunition;
        Report();
        EXPECT_EQ(battery.flags, c.after);
        EXPECT_EQ(line.flags, UnitFlag::OutOfAmmunition);
        ListClear(engine->stacks(3, 3));
    }
}

TEST_F(IsolationTest, TheListNamesEightUnits) {
    MakeIsland();
    for (int i = 0; i < 10; ++i) {
        Place(*engine, "1.2", 10, 10);
    }
    std::string expected = heading;
    for (int i = 0; i < 8; ++i) {
        expected += "1er Ligne at (10, 10)\n";
    }
    expected += "and others...\n";
    EXPECT_EQ(Report(), expected.c_str());
}

} // namespace
