// Stack points, counter weights, the density of a stack and its firing front.
#include <gtest/gtest.h>

#include <limits>

#include "src/Units/OptionalRules.h"
#include "tests/support/SmallBattle.h"

namespace {

using namespace testing_support;

// Standard values: Max Stacking 1500, Column Fire Modifier 10 (so a unit
// fires in at most 20 portions), "2-Line" 400, "3-Line" 600, "Artillery" 6.
class StackDensityTest : public ::testing::Test {
protected:
    StackDensityTest() : engine(MakeRulesBattle(5, 5, kRulesOrderOfBattle)) {}

    UnitState& Add(const char* path, int strength, std::uint32_t flags = 0) {
        UnitState& unit = Place(*engine, path, 2, 2);
        unit.strength = strength;
        unit.flags = (unit.flags & UnitFlag::Skirmisher) | flags;
        unit.facing = Direction::Up;
        return unit;
    }
    void ExpectShares(const std::vector<std::pair<int, double>>& expected) {
        const std::vector<StackShare> shares = engine->StackDensity(hex);
        ASSERT_EQ(shares.size(), expected.size());
        for (std::size_t i = 0; i < shares.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "position " << i + 1);
            EXPECT_EQ(shares[i].density, expected[i].first);
            EXPECT_DOUBLE_EQ(shares[i].multiplier, expected[i].second);
        }
    }

    std::unique_ptr<Control> engine;
    const Hex hex{2, 2};
};

// A top skirmisher, a battery and battalions, cut at 100.
TEST_F(StackDensityTest, TheCutAtAFullHexAndTheFront) {
    Add("1.1", 3);   // a leader: 0, never fires
    Add("1.5", 300); // skirmishers on top: 187 men of the allowance, no density
    Add("1.7", 4);   // 4 guns of 16.66666: 66.66664
    Add("1.2", 300); // spacing 5, then portions of 2.5 while they fit: 11
    Add("1.3", 200); // the hex is full
    Add("2.1", 300, UnitFlag::Column);
    ExpectShares({{0, -1.0}, {0, 0.75 * 187}, {67, 4.0}, {28, 11 * 15.0}, {0, 0.0}, {0, 0.0}});

    // Up lies in every unit's front: the battery brings the front to 67.
    const Hex up(2, 1);
    EXPECT_EQ(engine->FiringUnitPosition(up, hex), 3);
    EXPECT_EQ(engine->FiringUnitNumber(up, hex), 2);
    const Hex down(2, 3);
    EXPECT_EQ(engine->FiringUnitPosition(down, hex), 0);
    EXPECT_EQ(engine->FiringUnitNumber(down, hex), 5) << "every non-leader";
}

TEST_F(StackDensityTest, SpacingBetweenUnitsOfDifferentRecords) {
    Add("1.2", 300); // 20 portions of 2.5
    Add("1.2", 300); // the same record: no spacing, exactly 100
    ExpectShares({{50, 300.0}, {50, 300.0}});

    ListClear(engine->stacks(2, 2));
    Add("1.2", 300);
    Add("2.1", 300); // spacing 5, then 18 portions
    ExpectShares({{50, 300.0}, {45, 18 * 15.0}});
}

TEST_F(StackDensityTest, FormationsAndArms) {
    struct Case {
        const char* name;
        const char* path;
        int strength;
        std::uint32_t flags;
        int density;
        double multiplier;
    };
    const Case cases[] = {
        // Two ranks: L = 400 / 20; 20 portions of 15 x 5 / 20 = 3.75.
        {"two-rank line", "1.3", 300, 0, 75, 20 * 1.5 * 15},
        // Column: 2 portions.
        {"column", "1.2", 300, UnitFlag::Column, 5, 2 * 15.0},
        // Square: ceil(20 / 4) portions.
        {"square", "1.2", 300, UnitFlag::Square, 13, 5 * 15.0},
        // Extended line: w halved to 10 after L and A; D = 30.
        {"extended line", "1.2", 300, UnitFlag::ExtendedLine, 50, 10 * 30.0},
        // Mounted: 100 portions of 4 / (1500 / 2 / 100) = 4 / 7.
        {"mounted cavalry", "1.6", 400, UnitFlag::Column, 57, 0.0},
        // Dismounted: n' = 300; 20 portions of 15 x 5 / 30.
        {"dismounted cavalry", "1.6", 400, 0, 50, 20 * 15.0},
        {"limbered guns", "1.7", 8, UnitFlag::Column, 0, 0.0},
        {"guns without crews", "1.7", 8, UnitFlag::Uncrewed, 0, 0.0},
        {"supply", "3", 500, 0, 0, -1.0},
        // A ship's guns count as a battery's: 3 of 16.66666.
        {"ship", "4", 3, 0, 50, 3.0},
        // Strengths that would divide by 0: w of a strength 0, and w of 1
        // halved in extended line.
        {"strength 0", "1.2", 0, 0, 1, 0.0},
        {"strength 1 in extended line", "1.2", 1, UnitFlag::ExtendedLine, 1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListClear(engine->stacks(2, 2));
        Add(c.path, c.strength, c.flags);
        ExpectShares({{c.density, c.multiplier}});
    }
}

TEST_F(StackDensityTest, UnitsInASquareShelterAndDoNotCount) {
    Add("1.2", 300, UnitFlag::Square);
    UnitState& guns = Add("1.7", 4);
    EXPECT_TRUE(engine->IsShelteredBySquare(guns, hex));
    EXPECT_FALSE(engine->IsShelteredBySquare(ListAt(engine->stacks(2, 2), 1)->value, hex));
    ExpectShares({{13, 75.0}, {0, 0.0}});
}

TEST_F(StackDensityTest, StackPointsAndCounterWeights) {
    ParameterValues& v = engine->parameters.values;
    v.cavalryMenFactor = 2;
    v.menPerGun = 20;
    v.cavalryCounterDivisor = 2;
    v.artilleryCounterDivisor = 3;
    Add("1.1", 3);
    Add("1.2", 300);
    Add("1.6", 400);
    Add("1.7", 8);
    Add("3", 500);
    EXPECT_EQ(engine->HexStackPoints(hex), 300 + 800 + 160);
    UnitSelection selection(hex);
    engine->SelectStackUnits(selection, false);
    EXPECT_EQ(engine->SelectedCounterWeight(selection), 0 + 1 + 2 + 3 + 1);
    UnitSelection two(hex);
    two.Add(2);
    two.Add(4);
    EXPECT_EQ(engine->HexStackPointsSelected(hex, two), 460);
}

TEST_F(StackDensityTest, HugeStrengthsFromAFileSaturateTheStackPoints) {
    constexpr int kMost = std::numeric_limits<int>::max();
    engine->parameters.values.cavalryMenFactor = 2;
    engine->parameters.values.menPerGun = 20;
    Add("1.2", 2000000000);
    Add("1.6", 2000000000); // cavalry: twice its men
    UnitState& guns = Add("1.7", 2000000000);
    EXPECT_EQ(engine->UnitStackPoints(guns), kMost);
    EXPECT_EQ(engine->HexStackPoints(hex), kMost);
    UnitSelection two(hex);
    two.Add(1);
    two.Add(3);
    EXPECT_EQ(engine->HexStackPointsSelected(hex, two), kMost);
}

TEST_F(StackDensityTest, WhoCanFireTowardsATarget) {
    const Hex up(2, 1);
    const Hex down(2, 3);
    UnitState& line = Add("1.2", 188);
    EXPECT_TRUE(engine->CanFireTowards(line, up, hex));
    EXPECT_FALSE(engine->CanFireTowards(line, down, hex)) << "behind it";
    line.strength = 187;
    EXPECT_FALSE(engine->CanFireTowards(line, up, hex)) << "not above an eighth of the stack";
    line.strength = 600;
    line.flags |= UnitFlag::Column;
    EXPECT_FALSE(engine->CanFireTowards(line, up, hex));
    UnitState& guns = Add("1.7", 6);
    EXPECT_TRUE(engine->CanFireTowards(guns, up, hex));
    guns.strength = 5;
    EXPECT_FALSE(engine->CanFireTowards(guns, up, hex));
    EXPECT_TRUE(engine->CanFireTowards(Add("4", 1), up, hex)) << "a ship";
}

// A side the computer plays fires in groups.
class AIPlayedControl : public Control {
public:
    bool IsAIRunning(int) const override { return true; }
};

TEST(FireGroupsTest, OneForAPlayerAndByStrengthForTheComputer) {
    auto player = MakeRulesBattle(5, 5, kRulesOrderOfBattle);
    UnitState& line = Place(*player, "1.2", 1, 1);
    EXPECT_EQ(player->FireGroups(line), 1);

    AIPlayedControl engine;
    BuildRulesBattle(engine, 5, 5, kRulesOrderOfBattle);
    UnitState& a = Place(engine, "1.2", 1, 1);
    EXPECT_EQ(engine.FireGroups(a), 400 / 50) << "at most the 2-Line value";
    a.strength = 30;
    EXPECT_EQ(engine.FireGroups(a), 1) << "never below 1";
    a.flags |= UnitFlag::OutOfCommand;
    a.strength = 600;
    engine.rules = OptionalRule::NoDetachedMelee;
    EXPECT_EQ(engine.FireGroups(a), 1);

    // No deployed battery: the divisor counts as 1.
    engine.turn = 1;
    engine.lastTurn = 5;
    engine.ammunition[1] = 5;
    EXPECT_TRUE(engine.HasAmmunitionToSpare(1));
    engine.ammunition[1] = 4;
    EXPECT_FALSE(engine.HasAmmunitionToSpare(1));
    UnitState& guns = Place(engine, "1.7", 1, 1);
    EXPECT_EQ(engine.FireGroups(guns), 6) << "the Artillery line value";
    guns.strength = 4;
    EXPECT_EQ(engine.FireGroups(guns), 4);
    engine.ammunition[1] = 100;
    EXPECT_EQ(engine.FireGroups(guns), 1) << "the enemy within range is no matter at 100";
}

} // namespace
