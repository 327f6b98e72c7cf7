// Zones of control and the neighbour queries.
#include <gtest/gtest.h>

#include "src/Base/MapCell.h"
#include "tests/support/SmallBattle.h"

namespace {

using namespace testing_support;

// The French hex is (2, 2); the enemy stands Down of it at (2, 3), facing Up.
class ZoneTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so units placed and hexsides set in one test never
    // reach the next.
    ZoneTest() : engine(MakeRulesBattle(5, 5, kRulesOrderOfBattle)) { Place(*engine, "1.2", 2, 2); }
    UnitState& Enemy(const char* path, std::uint32_t flags = 0) {
        // The flags and the facing are overwritten, not added to, so a test gets exactly the flags
        // it passes, and 0 clears them.
        UnitState& unit = Place(*engine, path, 2, 3);
        unit.flags = flags;
        unit.facing = Direction::Up;
        return unit;
    }

    std::unique_ptr<Control> engine;
    const Hex hex{2, 2};
    const Hex enemyHex{2, 3};
};

TEST_F(ZoneTest, WhoExertsAZone) {
    struct Case {
        const char* name;
        const char* path;
        std::uint32_t flags;
        int strength;
        Direction facing;
        bool exerts;
    };
    const Case cases[] = {
        {"infantry facing it", "5.2", 0, 700, Direction::Up, true},
        {"infantry facing away", "5.2", 0, 700, Direction::Down, false},
        {"a square facing away", "5.2", UnitFlag::Square, 700, Direction::Down, true},
        {"routed", "5.2", UnitFlag::Routed, 700, Direction::Up, false},
        {"skirmishers", "5.2", UnitFlag::Skirmisher, 700, Direction::Up, false},
        {"24 men", "5.2", 0, 24, Direction::Up, false},
        {"25 men", "5.2", 0, 25, Direction::Up, true},
        {"guns", "5.4", 0, 6, Direction::Up, false},
        {"limbered guns", "5.4", UnitFlag::Column, 30, Direction::Up, false},
        {"unlimbered guns of 30", "5.4", 0, 30, Direction::Up, true},
        {"uncrewed guns", "5.4", UnitFlag::Uncrewed, 30, Direction::Up, false},
        {"a leader", "5.1", 0, 30, Direction::Up, false},
    };
    // The unit is built from its record and never placed, so only the row's values and the two
    // hexes can decide the answer. The rows with 24 and 25 men enclose the limit for infantry: 24
    // exerts nothing, 25 does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitState unit(Record(*engine, c.path));
        unit.flags = c.flags;
        unit.strength = c.strength;
        unit.facing = c.facing;
        EXPECT_EQ(engine->ExertsZOCToward(unit, enemyHex, hex), c.exerts);
    }
}

TEST_F(ZoneTest, NotAcrossHighOrGate) {
    Enemy("5.2");
    EXPECT_TRUE(engine->IsInEnemyZOC(hex, 0));
    // Side -1 must give the answer of side 0, which relies on side 0 being the one to move in the
    // battle as built.
    EXPECT_TRUE(engine->IsInEnemyZOC(hex, -1)) << "the side to move";
    EXPECT_FALSE(engine->IsInEnemyZOC(enemyHex, 1)) << "the French line faces Up";
    EXPECT_FALSE(engine->IsInEnemyZOC(Hex(0, 0), 0));
    for (int feature : {kHigh, kGate}) {
        SCOPED_TRACE(HexsideFeatureName(feature));
        SetHexside(*engine, 2, 2, Direction::Down, feature);
        EXPECT_FALSE(engine->IsInEnemyZOC(hex, 0));
        // Each feature has to block alone. Left in place, the first would hide a failure of the
        // second, and the second would make the wall check below fail.
        engine->ClearFeatureSymmetric(2, 2, Direction::Down, feature);
    }
    SetHexside(*engine, 2, 2, Direction::Down, kWall);
    EXPECT_TRUE(engine->IsInEnemyZOC(hex, 0));
}

// Known units, or a hex the side has fully spotted.
class HiddenUnitsControl : public Control {
public:
    // The units are in their stacks, yet this denies knowing them, so what the mover has seen can
    // come only from the spotted grid. The plain zone query still finds the enemy.
    bool HexHasUnits(int, int) const override { return false; }
};

TEST(SeenZoneTest, OnlyWhereTheMoverKnowsTheEnemy) {
    HiddenUnitsControl engine;
    BuildRulesBattle(engine, 5, 5, kRulesOrderOfBattle);
    Place(engine, "1.2", 2, 2);
    Place(engine, "5.2", 2, 3).facing = Direction::Up;
    EXPECT_TRUE(engine.IsInEnemyZOC(Hex(2, 2), 0));
    EXPECT_FALSE(engine.IsInSeenEnemyZOC(Hex(2, 2), 0));
    EXPECT_FALSE(engine.IsNextToEnemy(Hex(2, 2), 0));
    // The grid is that of the moving side, indexed by the enemy's hex and not the mover's. Level 1
    // is not enough; level 2 is.
    engine.spotted[0](2, 3) = 1;
    EXPECT_FALSE(engine.IsInSeenEnemyZOC(Hex(2, 2), 0));
    engine.spotted[0](2, 3) = 2;
    EXPECT_TRUE(engine.IsInSeenEnemyZOC(Hex(2, 2), 0));
}

TEST_F(ZoneTest, NeighboursFrontsAndCharges) {
    UnitState& hussars = Place(*engine, "1.6", 2, 2);
    hussars.facing = Direction::Down;
    // The hussars share the hex with 1.2, so this also shows that units of the own side do not
    // count as the enemy.
    EXPECT_FALSE(engine->IsNextToEnemy(hex, 0));
    Enemy("5.2");
    EXPECT_TRUE(engine->IsNextToEnemy(hex, 0));
    EXPECT_TRUE(engine->IsAdjacentToSide(hex, 1));
    EXPECT_FALSE(engine->IsAdjacentToSide(hex, 0));

    EXPECT_TRUE(engine->HasOpenTerrainInFront(hussars, hex));
    // One covered hex of the front is enough to close it. The forest stays for the rest of the
    // test, but the front toward Up does not include it.
    SetTerrain(*engine, 1, 3, kForest); // Down-Left of (2, 2)
    EXPECT_FALSE(engine->HasOpenTerrainInFront(hussars, hex));
    EXPECT_FALSE(engine->HasOpenTerrainInFront(hussars, Hex(2, 4))) << "the map edge";
    EXPECT_TRUE(engine->HasOpenTerrainInFront(hex, Direction::Up)) << "a facing alone";
    EXPECT_FALSE(engine->HasOpenTerrainInFront(hex, Direction::None));

    EXPECT_FALSE(engine->IsChargingInto(hussars, hex, enemyHex));
    // The position is the same as in the check before; the flag alone turns the answer.
    hussars.flags |= UnitFlag::Charging;
    EXPECT_TRUE(engine->IsChargingInto(hussars, hex, enemyHex));
    EXPECT_FALSE(engine->IsChargingInto(hussars, hex, Hex(2, 1))) << "behind it";
    EXPECT_FALSE(engine->IsChargingInto(hussars, hex, Hex(3, 3))) << "no enemy there";
}

} // namespace
