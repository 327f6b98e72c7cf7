// Facing costs and the movement allowances the commands test.
#include <gtest/gtest.h>

#include "tests/support/SmallBattle.h"

namespace {

using namespace testing_support;

// Checks movement arithmetic by setting cost and allowance parameters by hand, calling the
// engine's query methods and comparing exact integers. Each UnitState is built straight from a
// record, so no unit has to stand on the map. value20 acts as movement already spent, and the
// weather percentage scales the costs: at 150 an about-face of 5 comes to 7.5 and is expected as
// 7.
TEST(AllowanceTest, FacingCostsByArm) {
    auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
    ParameterValues& v = engine->parameters.values;
    v.changeFacingCost = {1, 3, 2};
    v.aboutFaceCost = {2, 5, 4};
    struct Case {
        const char* path;
        int facing, aboutFace;
    };
    const Case cases[] = {{"1.2", 1, 2}, {"1.6", 3, 5}, {"1.7", 2, 4}, {"1.8", 2, 4},
                          {"4", 1, 1},   {"1.1", 0, 0}, {"3", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const UnitState unit(Record(*engine, c.path));
        EXPECT_EQ(engine->FacingChangeCost(unit), c.facing);
        EXPECT_EQ(engine->AboutFaceCost(unit), c.aboutFace);
    }
    SetWeatherMoveCost(*engine, 150);
    EXPECT_EQ(engine->AboutFaceCost(UnitState(Record(*engine, "1.6"))), 7);
}

TEST(AllowanceTest, HalfAndThreeQuarterAllowances) {
    auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
    ParameterValues& v = engine->parameters.values;
    v.infantryAllow = 12;
    v.cavalryAllow = 20;
    v.artilleryAllow = 10;

    UnitState line(Record(*engine, "1.2"));
    line.flags = 0;
    EXPECT_EQ(engine->MovementAllowanceOnInfantryScale(line), 12);
    // Half of 12 is 6, so 6 spent still leaves half and 7 does not.
    line.value20 = 6;
    EXPECT_TRUE(engine->HasHalfMovementLeft(line));
    line.value20 = 7;
    EXPECT_FALSE(engine->HasHalfMovementLeft(line));
    EXPECT_EQ(engine->ThreeQuarterAllowance(line), 9);

    UnitState square = line;
    square.flags = UnitFlag::Square;
    EXPECT_EQ(engine->MovementAllowanceOnInfantryScale(square), 12);

    // Mounted cavalry spends on its own scale: 20 points for 12.
    UnitState hussars(Record(*engine, "1.6"));
    hussars.flags = UnitFlag::Column;
    EXPECT_EQ(engine->MovementAllowanceOnInfantryScale(hussars), 12);
    // Scaled by 12/20, 11 spent is 6.6 and 12 spent is 7.2, which cut to 6 and 7 fall on either
    // side of the half, 6.
    hussars.value20 = 11;
    EXPECT_TRUE(engine->HasHalfMovementLeft(hussars));
    hussars.value20 = 12;
    EXPECT_FALSE(engine->HasHalfMovementLeft(hussars));

    UnitState guns(Record(*engine, "1.7"));
    EXPECT_EQ(engine->MovementAllowanceOnInfantryScale(guns), 10);

    SetWeatherMoveCost(*engine, 200);
    line.value20 = 0;
    EXPECT_TRUE(engine->HasHalfMovementLeft(line)) << "half of 12 doubled is the whole 12";
    line.value20 = 1;
    EXPECT_FALSE(engine->HasHalfMovementLeft(line));
    // 9 doubled is 18: the result is not capped at the allowance of 12.
    EXPECT_EQ(engine->ThreeQuarterAllowance(line), 18);
}

} // namespace
