// The step tests of the path search on a mover profile: stacking, zones of
// control and the class cost of a step.
#include <gtest/gtest.h>

#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "tests/support/CommandBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

class MovePathStepTest : public CommandTest {
protected:
    // Describes a battalion in column without placing it on the map. Tests copy the profile and
    // change one field, so a different answer comes from that field.
    MoverProfile Infantry(int men = 600) const {
        MoverProfile mover;
        mover.notLeader = true;
        mover.nonLeaders = 1;
        mover.stackPoints = men;
        mover.counterWeight = 1;
        mover.bridgeLoad = 50;
        mover.column = true;
        mover.side = 0;
        mover.nation = Record(*engine, "1.2")->force;
        mover.allowance = 6;
        return mover;
    }
};

TEST_F(MovePathStepTest, ProfileStepCostByTerrainAndClass) {
    const MoverProfile infantry = Infantry();
    // For infantry in column the profile cost must equal the direct cost function, called with the
    // profile's counter weight of 1 and bridge load of 50.
    EXPECT_EQ(engine->ProfileStepCost(infantry, Hex(2, 2), Direction::Up),
              engine->ColumnInfantryCost(Hex(2, 2), Direction::Up, 1, 50));
    engine->SetTerrain(2, 1, kBlocked);
    // A cost of 0 means that the step is impossible, not that it is free.
    EXPECT_EQ(engine->ProfileStepCost(infantry, Hex(2, 2), Direction::Up), 0);
    engine->SetTerrain(2, 1, kWater);
    EXPECT_EQ(engine->ProfileStepCost(infantry, Hex(2, 2), Direction::Up), 0);
    MoverProfile boats = infantry;
    boats.boats = true;
    EXPECT_EQ(engine->ProfileStepCost(boats, Hex(2, 2), Direction::Up), 3);
    // The path opens the water hex to infantry without boats, which got 0 just above.
    SetHexside(*engine, 2, 2, Direction::Up, kPath);
    EXPECT_GT(engine->ProfileStepCost(infantry, Hex(2, 2), Direction::Up), 0);
    engine->SetTerrain(2, 1, kChateau);
    MoverProfile guns = infantry;
    guns.artillery = true;
    EXPECT_EQ(engine->ProfileStepCost(guns, Hex(2, 2), Direction::Up), 0);
    EXPECT_GT(engine->ProfileStepCost(infantry, Hex(2, 2), Direction::Up), 0);
}

TEST_F(MovePathStepTest, PathStepAllowedTestsTheOwnHexUnlessItEndsTheSearch) {
    PutUnit(*engine, "1.3", 2, 1);
    PutUnit(*engine, "1.4", 2, 1);
    // The hex holds 1200 men: 200 more make 1400 and fit, while the default 600 make 1800 and do
    // not.
    EXPECT_EQ(engine->PathStepAllowed(Infantry(200), Hex(2, 2), Hex(2, 1), Direction::Up), 1);
    EXPECT_EQ(engine->PathStepAllowed(Infantry(), Hex(2, 2), Hex(2, 1), Direction::Up), 0);
    MoverProfile last = Infantry();
    // The same 600 men pass once finalHex is set, as the stacking test of the hex is then left
    // out.
    last.finalHex = true;
    EXPECT_EQ(engine->PathStepAllowed(last, Hex(2, 2), Hex(2, 1), Direction::None), 1);
    // With 200 men stacking cannot refuse, so the other nation is the reason for the 0.
    MoverProfile other = Infantry(200);
    other.nation = Record(*engine, "4.2")->force;
    EXPECT_EQ(engine->PathStepAllowed(other, Hex(2, 2), Hex(2, 1), Direction::Up), 0);
}

TEST_F(MovePathStepTest, PathStepZOCRefusesEnemyHexesAndZoneToZone) {
    Threaten(*engine);
    const MoverProfile infantry = Infantry();
    EXPECT_EQ(engine->PathStepZOC(infantry, Hex(3, 2), Hex(3, 3)), 0);
    EXPECT_EQ(engine->PathStepZOC(infantry, Hex(2, 2), Hex(2, 3)), 0);
    // The rule turns the refusal of the same zone-to-zone step, just above, into a permission.
    engine->rules |= OptionalRule::WeakZoneOfControl;
    EXPECT_EQ(engine->PathStepZOC(infantry, Hex(2, 2), Hex(2, 3)), 1);
}

} // namespace
