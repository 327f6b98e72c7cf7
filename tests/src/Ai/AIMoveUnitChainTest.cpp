// The per-unit decision chain and the artillery and formation tests it and
// the whole-map sweep run.
#include <gtest/gtest.h>

#include <string>

#include "src/Base/MapCell.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::kRulesOrderOfBattle;
using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetClock;
using testing_support::SetTurn;

// Checks what the A/I decides for the units of a single hex. The fixture gives each test a fresh
// rules battle with side 0 to move. A test places units, objectives and orders, recomputes the
// maps, then runs either the whole chain or one of its step tests. Placement comes first because
// the decisions depend on distances held in the maps. Results show in the returned bool, in the
// stacks and unit flags, and in the opening words of stepMessage.
constexpr int kFrench = 1; // the force of side 0
constexpr int kBritish = 0;

std::string Text(const CharString& text) {
    return text.c_str();
}

class AIMoveUnitChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = MakeRulesBattle(16, 8, kRulesOrderOfBattle);
        SetTurn(*engine, 0, 0);
    }
    // The unit at the head of the stack. The hex must hold one, since begin() is dereferenced
    // without a test.
    UnitState& First(int x, int y) { return *engine->stacks(x, y).begin(); }
    // Recomputes the maps first, so a test may place or change units right up to the call, and
    // empties hexes so that no entry from an earlier run is left.
    bool Chain(int x, int y) {
        engine->RecomputeMaps();
        ListClear(hexes);
        return engine->UnitDecisionChain(Hex(x, y), 1, hexes);
    }

    std::unique_ptr<Control> engine;
    List<Hex> hexes;
};

TEST_F(AIMoveUnitChainTest, BreastworksStopWithinTwoOfTheEnemy) {
    // From (2, 2) the enemy is two hexes off at column 4 and three at column 5, so the pair
    // brackets the limit. SetUp() runs again to give each case its own battle.
    for (int enemyX : {4, 5}) {
        SetUp();
        UnitState& digging = Place(*engine, "1.7", 2, 2);
        digging.flags |= UnitFlag::MakingBreastworks | UnitFlag::Fixed;
        Place(*engine, "5.2", enemyX, 2);
        const bool near = enemyX == 4;
        EXPECT_EQ(Chain(2, 2), near) << enemyX;
        EXPECT_EQ(First(2, 2).Has(UnitFlag::MakingBreastworks), !near);
        if (near) {
            // rfind with a start of 0 can match at the front alone, so a result of 0 means the
            // message begins with these words.
            EXPECT_EQ(Text(engine->stepMessage).rfind("Units stopped construction", 0), 0u);
        }
    }
}

TEST_F(AIMoveUnitChainTest, AUnitOnItsForcesExitHexLeavesTheMap) {
    Place(*engine, "1.2", 0, 3);
    Place(*engine, "5.2", 12, 3);
    // A negative value makes the hex an exit. The owner is a force and not a side: side 0 has
    // force 1.
    engine->objectives(0, 3) = ObjectiveRecord{-1, kFrench, 0};
    EXPECT_TRUE(Chain(0, 3));
    EXPECT_TRUE(engine->stacks(0, 3).IsEmpty());
    EXPECT_EQ(Text(engine->stepMessage).rfind("Removing units from map", 0), 0u)
        << Text(engine->stepMessage);
    EXPECT_EQ(ListCount(engine->removed), 1);
}

TEST_F(AIMoveUnitChainTest, ACombatUnitStepsIntoAnEnemyObjectiveBesideIt) {
    Place(*engine, "1.2", 4, 4);
    Place(*engine, "5.2", 14, 4);
    // The value is positive, so this is an ordinary objective and not an exit: the unit enters it
    // and stays on the map.
    engine->objectives(4, 5) = ObjectiveRecord{10, kBritish, 0};
    ASSERT_TRUE(Chain(4, 4)) << Text(engine->stepMessage);
    EXPECT_FALSE(engine->stacks(4, 5).IsEmpty());
    EXPECT_EQ(Text(engine->stepMessage).rfind("Moving units", 0), 0u);
}

TEST_F(AIMoveUnitChainTest, AUnitFacingAwayTurnsToTheEnemy) {
    Place(*engine, "1.2", 4, 4).facing = Direction::Down;
    Place(*engine, "5.2", 4, 1);
    ASSERT_TRUE(Chain(4, 4));
    EXPECT_EQ(First(4, 4).facing, Direction(Direction::Up));
    const std::string text = Text(engine->stepMessage);
    EXPECT_EQ(text.rfind("Changing facing of units", 0), 0u) << text;
    EXPECT_NE(text.find(std::string("to ") + Direction(Direction::Up).FacingName()),
              std::string::npos)
        << text;
    // The maps are recomputed and the chain finds nothing more to do, so a finished turn is not
    // ordered again.
    EXPECT_FALSE(Chain(4, 4)) << "facing the enemy now";
}

TEST_F(AIMoveUnitChainTest, ALimberingThatLeadsNowhereIsStillReported) {
    // A battery far from an enemy that has not spotted it, under an attack
    // order, with no leader to make for.
    Place(*engine, "1.7", 1, 1);
    Place(*engine, "5.2", 14, 6);
    AIOrder attack;
    attack.organisation = Record(*engine, "1");
    attack.kind = AIOrder::kAttack;
    engine->orderBook.ReplaceBack(attack);
    engine->RecomputeMaps();
    // Emptied after the setup, so the one entry expected below must come from the call that
    // follows.
    ListClear(engine->unreportedHexes);
    // False means that no move came of it, yet the unit has already changed to column. Its hex
    // goes into unreportedHexes so that this change is not lost.
    EXPECT_FALSE(engine->ArtilleryMoveTest(Hex(1, 1), 1, hexes));
    EXPECT_TRUE(First(1, 1).Has(UnitFlag::Column)) << "the limbering stands";
    ASSERT_EQ(ListCount(engine->unreportedHexes), 1);
    EXPECT_EQ(ListAt(engine->unreportedHexes, 1)->value, Hex(1, 1));
}

TEST_F(AIMoveUnitChainTest, ArtilleryUnderADefendOrderStays) {
    Place(*engine, "1.7", 1, 1);
    Place(*engine, "5.2", 14, 6);
    AIOrder defend;
    defend.organisation = Record(*engine, "1");
    // The positions are those of the attack test above; the order's kind is what keeps the guns
    // out of column.
    defend.kind = AIOrder::kDefend;
    engine->orderBook.ReplaceBack(defend);
    engine->RecomputeMaps();
    EXPECT_FALSE(engine->ArtilleryMoveTest(Hex(1, 1), 1, hexes));
    EXPECT_FALSE(First(1, 1).Has(UnitFlag::Column));
}

TEST_F(AIMoveUnitChainTest, InfantryDeploysFromColumnNearEnemyFootUnlessHeld) {
    // Column 6 is four hexes from the infantry, column 15 thirteen. The hold bits are one per
    // side, 0x2 for side 0 and 0x4 for side 1, so with side 0 to move the 0x4 case still deploys.
    struct Case {
        const char* name;
        int enemyX;
        std::uint32_t header;
        bool deploys;
    } const cases[] = {
        {"enemy foot within reach", 6, 0, true},
        {"the side's hold bit", 6, 0x2, false},
        {"the other side's hold bit", 6, 0x4, true},
        {"enemy far off", 15, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        engine->headerFlags = c.header;
        Place(*engine, "1.2", 2, 2).flags |= UnitFlag::Column;
        Place(*engine, "5.2", c.enemyX, 2);
        engine->RecomputeMaps();
        ListClear(hexes);
        EXPECT_EQ(engine->FormationChangeTest(Hex(2, 2), hexes), c.deploys) << c.name;
        EXPECT_EQ(First(2, 2).Has(UnitFlag::Column), !c.deploys) << c.name;
        if (c.deploys) {
            EXPECT_EQ(Text(engine->stepMessage).rfind("Changing formation of units", 0), 0u);
        }
    }
}

TEST_F(AIMoveUnitChainTest, ByNightOnlyTheFacingSupplyAndBreastworksStepsRun) {
    // Mounted cavalry next to the enemy pulls back by day, not by night.
    for (int hour : {12, 23}) {
        SetUp();
        SetClock(*engine, hour, 0);
        UnitState& hussars = Place(*engine, "1.6", 6, 4);
        hussars.flags |= UnitFlag::Column;
        // Facing away from the enemy at (6, 2) gives the night chain a step it may take. Chain()
        // is therefore true at both hours, and the stack and the message tell which step ran.
        hussars.facing = Direction::Down;
        Place(*engine, "5.2", 6, 2);
        const bool acted = Chain(6, 4);
        EXPECT_TRUE(acted) << hour;
        if (hour == 12) {
            EXPECT_TRUE(engine->stacks(6, 4).IsEmpty()) << "pulled back";
        } else {
            EXPECT_FALSE(engine->stacks(6, 4).IsEmpty()) << "it only turns";
            EXPECT_EQ(Text(engine->stepMessage).rfind("Changing facing of units", 0), 0u);
        }
    }
}

} // namespace
