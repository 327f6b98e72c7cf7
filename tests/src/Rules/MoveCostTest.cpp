// Step costs: terrain, hexsides, elevation, roads, bridges, fords, the
// season and the weather, by movement class.
#include <gtest/gtest.h>

#include <functional>

#include "src/Base/MapCell.h"
#include "tests/support/SmallBattle.h"

namespace {

using namespace testing_support;

// A 5 x 5 battle whose classes share one set of costs.
std::unique_ptr<Control> MakeCostBattle() {
    // Small, mostly distinct rates let a wrong sum point to the rate that was misapplied. The
    // rates that matter most below are clear ground at 2 and forest at 5.
    auto engine = MakeRulesBattle(5, 5, kRulesOrderOfBattle);
    ParameterValues& v = engine->parameters.values;
    // Every movement class gets the same numbers, so a test can change one class and see from the
    // result which class was read.
    for (MoveClassCosts& costs : v.moveCosts) {
        // A zero means that the terrain cannot be entered, not that it is free. The same holds for
        // hexsides, where creek and high ground are zero.
        costs.terrain = {0, 2, 0, 5, 3, 6, 4, 4, 3, 4, 3};
        //               Pth Rd Pk Rl Str Crk Hdg Wal Emb Hi Gat Frt
        costs.hexside = {2, 1, 1, 1, 2, 0, 2, 2, 4, 0, 1, 3};
        // Charged in full for each level climbed. A descent costs half the sum, rounded down: two
        // levels give 6 / 2 = 3 and one level gives 3 / 2 = 1.
        costs.elevation = 3;
    }
    v.bridgeMovementCost = 5;
    v.rearMove = 2;
    v.abatisMovement = 4;
    v.trenchMovement = 3;
    v.breastworkMovement = 2;
    return engine;
}

// Steps go from A (2, 2) Down to B (2, 3).
class MoveCostTest : public ::testing::Test {
protected:
    MoveCostTest() : engine(MakeCostBattle()) {}

    // The load is the weight a bridge must carry and matters only where the step uses one. The
    // default of 50 is below the strength of the bridges in these tests.
    int Column(int movers = 1, int load = 50) {
        return engine->ColumnInfantryCost(a, Direction::Down, movers, load);
    }

    // Not constant, because the cost table replaces it with a new battle for every case.
    std::unique_ptr<Control> engine;
    const Hex a{2, 2};
    const Hex b{2, 3};
};

// One row of the table. The setup changes a new battle, and an expected cost of 0 means that the
// step is impossible.
struct CostCase {
    const char* name;
    std::function<void(Control&)> setUp;
    // Counts the moving units other than leaders: 0 stands for leaders alone, and 2 is already too
    // many for a road.
    int movers;
    int load;
    int expected;
};

// Sums in the expected column are written as terrain plus extra, so 2 + 6 is clear ground plus a
// climb of two levels. An embankment costs its full 4 when it belongs to the source hex and half
// of that when it belongs to the destination.
TEST_F(MoveCostTest, ColumnInfantryTable) {
    const Direction down = Direction::Down;
    const Direction up = Direction::Up;
    // The setups capture the two directions by reference, which is sound because they run before
    // this function returns.
    const CostCase cases[] = {
        {"clear", [](Control&) {}, 1, 50, 2},
        {"forest", [](Control& e) { SetTerrain(e, 2, 3, kForest); }, 1, 50, 5},
        {"climb of two levels", [](Control& e) { SetTerrain(e, 2, 3, kClear, 2); }, 1, 50, 2 + 6},
        {"descent of two levels", [](Control& e) { SetTerrain(e, 2, 2, kClear, 2); }, 1, 50, 2 + 3},
        {"descent of one level", [](Control& e) { SetTerrain(e, 2, 2, kClear, 1); }, 1, 50, 2 + 1},
        {"hedge", [&](Control& e) { SetHexside(e, 2, 2, down, kHedge); }, 1, 50, 2 + 2},
        {"embank of the source", [&](Control& e) { SetHexside(e, 2, 2, down, kEmbank); }, 1, 50,
         2 + 4},
        {"embank of the destination", [&](Control& e) { SetHexside(e, 2, 3, up, kEmbank); }, 1, 50,
         2 + 2},
        {"high", [&](Control& e) { SetHexside(e, 2, 2, down, kHigh); }, 1, 50, 0},
        {"creek", [&](Control& e) { SetHexside(e, 2, 2, down, kCreek); }, 1, 50, 0},
        {"frozen creek",
         [&](Control& e) {
             SetHexside(e, 2, 2, down, kCreek);
             // Frost takes away both the barrier and its price: the creek, impassable otherwise,
             // adds nothing to the 2 for clear ground.
             e.season = Count::kFrozenSeason;
         },
         1, 50, 2},
        {"frozen stream",
         [&](Control& e) {
             SetHexside(e, 2, 2, down, kStream);
             // In other seasons the stream would add 2 to the step.
             e.season = Count::kFrozenSeason;
         },
         1, 50, 2},
        {"road", [&](Control& e) { SetHexside(e, 2, 2, down, kRoad); }, 1, 50, 1},
        {"road for two movers", [&](Control& e) { SetHexside(e, 2, 2, down, kRoad); }, 2, 50, 2},
        {"road for leaders only", [&](Control& e) { SetHexside(e, 2, 2, down, kRoad); }, 0, 50, 1},
        {"road into a friendly unit",
         [&](Control& e) {
             SetHexside(e, 2, 2, down, kRoad);
             // A friendly unit in the destination takes away the road rate, so the step costs the
             // clear terrain's 2 instead of 1.
             Place(e, "2.1", 2, 3);
         },
         1, 50, 2},
        {"road into a friendly leader",
         [&](Control& e) {
             SetHexside(e, 2, 2, down, kRoad);
             // A leader does not fill the road, so the rate of 1 stays.
             Place(e, "1.1", 2, 3);
         },
         1, 50, 1},
        {"road into an enemy unit",
         [&](Control& e) {
             SetHexside(e, 2, 2, down, kRoad);
             Place(e, "2.1", 2, 2);
             // An enemy in the destination leaves the road rate in place, where a friendly unit
             // would remove it.
             Place(e, "5.2", 2, 3);
         },
         1, 50, 1},
        {"rail alone is no road move", [&](Control& e) { SetHexside(e, 2, 2, down, kRail); }, 1, 50,
         2},
        {"road across a creek",
         [&](Control& e) {
             SetHexside(e, 2, 2, down, kRoad);
             // The road crosses the creek as a bridge would, so the step costs the bridge rate of
             // 5 in place of the road rate of 1.
             SetHexside(e, 2, 2, down, kCreek);
         },
         1, 50, 5},
        {"road across a frozen creek",
         [&](Control& e) {
             SetHexside(e, 2, 2, down, kRoad);
             SetHexside(e, 2, 2, down, kCreek);
             // With the creek frozen there is nothing to bridge, and the plain road rate of 1
             // returns.
             e.season = Count::kFrozenSeason;
         },
         1, 50, 1},
        {"water", [](Control& e) { SetTerrain(e, 2, 3, kWater); }, 1, 50, 0},
        {"frozen water reads as field",
         [](Control& e) {
             SetTerrain(e, 2, 3, kWater);
             // Frozen water can be entered and is charged as field, 3 points, not as clear ground.
             e.season = Count::kFrozenSeason;
         },
         1, 50, 3},
        {"ford",
         [&](Control& e) {
             SetTerrain(e, 2, 3, kWater);
             // A path into water makes a ford. The total is 4 even though water itself has a rate
             // of zero.
             SetHexside(e, 2, 2, down, kPath);
         },
         1, 50, 2 + 2},
        {"bridge over water",
         [&](Control& e) {
             SetTerrain(e, 2, 3, kWater);
             // The record lies in the destination and points back at the source, which is enough
             // to span the hexside. A load equal to the strength of 100 may cross.
             SetBridge(e, 2, 3, up, 100);
         },
         1, 100, 5},
        {"bridge too weak for the load",
         [&](Control& e) {
             SetTerrain(e, 2, 3, kWater);
             // A load of 150 cannot use the bridge, and what remains is plain water, so the step
             // is impossible.
             SetBridge(e, 2, 3, up, 100);
         },
         1, 150, 0},
        {"abatis", [](Control& e) { SetFortification(e, 2, 3, 1); }, 1, 50, 2 + 4},
        {"trench", [](Control& e) { SetFortification(e, 2, 3, 2); }, 1, 50, 2 + 3},
        {"abatis before trench", [](Control& e) { SetFortification(e, 2, 3, 3); }, 1, 50, 2 + 4},
        {"breastworks of the source",
         [&](Control& e) { SetBreastworks(e, 2, 2, DirectionSet(down.Value())); }, 1, 50, 2 + 2},
        {"breastworks of the destination",
         [&](Control& e) { SetBreastworks(e, 2, 3, DirectionSet(up.Value())); }, 1, 50, 2 + 2},
    };
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new battle for each case keeps the terrain, hexsides and season of one row out of the
        // next.
        engine = MakeCostBattle();
        c.setUp(*engine);
        EXPECT_EQ(Column(c.movers, c.load), c.expected);
    }
}

TEST_F(MoveCostTest, EdgeOfTheMapCostsNothing) {
    // The step leaves the top of the map. The 0 has the same meaning as for water, an impossible
    // step, and must not be read as a free one.
    EXPECT_EQ(engine->ColumnInfantryCost(Hex(2, 0), Direction::Up, 1, 50), 0);
}

struct WeatherCase {
    int percent;
    int cost;
    int expected;
};

// These numbers fit neither plain truncation nor rounding up. At 110 percent, 5 becomes 5.5 and
// must give 6; at 150 percent, 5 becomes 7.5 and must give 7. They fit truncation with a rise of
// at least one point in bad weather.
TEST_F(MoveCostTest, WeatherScaling) {
    const WeatherCase cases[] = {
        {100, 7, 7},
        {110, 5, 6},
        {110, 0, 0},
        {200, 3, 6},
        {101, 50, 51},
        // Good weather never makes a possible step impossible.
        {50, 4, 2},
        {50, 1, 1},
        {50, 0, 0},
    };
    for (const WeatherCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cost << " at " << c.percent << "%");
        SetWeatherMoveCost(*engine, c.percent);
        // A cost of 0 has to stay 0 at any percentage, since it marks an impossible step and a
        // minimum of 1 would open it.
        EXPECT_EQ(engine->WeatherScaled(c.cost), c.expected);
    }
    SetWeatherMoveCost(*engine, 150);
    SetTerrain(*engine, 2, 3, kForest);
    // The division is in integers: 750 / 100 gives 7.
    EXPECT_EQ(Column(), 5 * 150 / 100);
}

// The classes get different rates for clear ground, 3 for line infantry, 4 for cavalry, 6 for
// artillery and 7 for wagons, so the cost reveals which class a unit was given. Column infantry
// keeps the shared 2.
TEST_F(MoveCostTest, ByUnitKindAndFormation) {
    ParameterValues& v = engine->parameters.values;
    v.moveCosts[kLineInfantryClass].terrain[kClear] = 3;
    v.moveCosts[kCavalryClass].terrain[kClear] = 4;
    v.moveCosts[kArtilleryClass].terrain[kClear] = 6;
    v.moveCosts[kSupplyWagonClass].terrain[kClear] = 7;
    v.moveCosts[kArtilleryClass].hexside[kHedge] = 5;
    // Far above the usual road rate of 1, so a road step charged to the cavalry class stands out.
    v.moveCosts[kCavalryClass].hexside[kRoad] = 9;
    v.moveCosts[kArtilleryClass].terrain[kMarsh] = 8;
    struct UnitCase {
        const char* path;
        std::uint32_t flags;
        int expected;
    };
    const UnitCase cases[] = {
        {"1.1", UnitFlag::Column, 4}, // a leader rides
        {"1.2", 0, 3},                // line, facing the step
        {"1.2", UnitFlag::Column, 2}, // column
        {"1.6", UnitFlag::Column, 4}, // mounted
        {"1.6", 0, 3},                // dismounted: line infantry
        {"1.7", UnitFlag::Column, 6}, // limbered
        {"1.7", 0, 0},                // unlimbered guns cannot move
        {"1.8", UnitFlag::Column, 4}, // horse artillery: cavalry terrain
        {"1.8", 0, 0},
        {"3", UnitFlag::Column, 7}, // wagons
        {"4", 0, 1},                // a ship
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " flags " << c.flags);
        UnitState& unit = Place(*engine, c.path, 2, 2);
        // Replaces whatever flags the unit was placed with, so the formation is exactly the one in
        // the row.
        unit.flags = c.flags;
        // Facing the way it steps, a unit in line does not pay the extra for a rear move.
        unit.facing = Direction::Down;
        EXPECT_EQ(engine->MoveCost(unit, a, Direction::Down, 1, false, 50), c.expected);
        // Empties the hex for the next row. The reference to the unit must not be used after this.
        ListClear(engine->stacks(2, 2));
    }

    UnitState& line = Place(*engine, "1.2", 2, 2);
    line.facing = Direction::Up;
    // The line faces Up and steps Down, so the rear move rate of 2 is added to its 3 for clear
    // ground. The step Up that follows is to its front and costs the bare 3.
    EXPECT_EQ(engine->MoveCost(line, a, Direction::Down, 1, false, 50), 3 + 2) << "rear move";
    EXPECT_EQ(engine->MoveCost(line, a, Direction::Up, 1, false, 50), 3);
    line.flags2 |= UnitFlag::MovingMark2;
    // The same forward step that cost 3 costs 9 once the mark is set in flags2.
    EXPECT_EQ(engine->MoveCost(line, a, Direction::Up, 1, false, 50), 9) << "moving mark";

    // Horse artillery draws on two classes: cavalry rates for clear ground and roads, artillery
    // rates for marsh and for hexsides such as the hedge.
    UnitState& horse = Place(*engine, "1.8", 2, 2);
    horse.flags = UnitFlag::Column;
    SetTerrain(*engine, 2, 3, kMarsh);
    EXPECT_EQ(engine->MoveCost(horse, a, Direction::Down, 1, false, 150), 8) << "artillery marsh";
    SetTerrain(*engine, 2, 3, kClear);
    SetHexside(*engine, 2, 2, Direction::Down, kHedge);
    EXPECT_EQ(engine->MoveCost(horse, a, Direction::Down, 1, false, 150), 4 + 5)
        << "artillery hexside";
    SetHexside(*engine, 2, 2, Direction::Down, kRoad);
    EXPECT_EQ(engine->MoveCost(horse, a, Direction::Down, 1, false, 150), 9) << "cavalry road";
}

TEST_F(MoveCostTest, LeaderFallsBackToTheColumnCost) {
    // With cavalry barred from buildings, a leader would have no way in at his usual rates. The
    // column infantry rate of 4 is used instead of returning 0.
    engine->parameters.values.moveCosts[kCavalryClass].terrain[kBuilding] = 0;
    SetTerrain(*engine, 2, 3, kBuilding);
    const UnitState& leader = Place(*engine, "1.1", 2, 2);
    EXPECT_EQ(engine->MoveCost(leader, a, Direction::Down, 0, false, 50), 4);
}

TEST_F(MoveCostTest, ChargingCavalryBeyondItsAllowance) {
    UnitState& hussars = Place(*engine, "1.6", 2, 2);
    hussars.flags = UnitFlag::Column | UnitFlag::Charging;
    // Exactly at the allowance there is no excess yet, and the step still costs the normal 2.
    hussars.value20 = engine->parameters.CavalryAllowance(*hussars.item);
    EXPECT_EQ(engine->ChargeExcessMovement(hussars), 0);
    EXPECT_EQ(engine->MoveCost(hussars, a, Direction::Down, 1, false, 100), 2);
    // Two points beyond the allowance, the charge goes on under other costs: a step into clear
    // ground costs 1, and forest cannot be entered at all.
    hussars.value20 += 2;
    EXPECT_EQ(engine->ChargeExcessMovement(hussars), 2);
    EXPECT_EQ(engine->MoveCost(hussars, a, Direction::Down, 1, false, 100), 1);
    SetTerrain(*engine, 2, 3, kForest);
    EXPECT_EQ(engine->MoveCost(hussars, a, Direction::Down, 1, false, 100), 0);
    // No road movement while charging.
    SetTerrain(*engine, 2, 3, kClear);
    // Back within the allowance, so the missing road rate is due to the charge itself: the step
    // costs 2 where the road would give 1.
    hussars.value20 = 0;
    SetHexside(*engine, 2, 2, Direction::Down, kRoad);
    EXPECT_EQ(engine->MoveCost(hussars, a, Direction::Down, 1, false, 100), 2);
}

// A boat makes water passable at half the infantry allowance. Once the water is frozen, the boat
// no longer matters and the step costs 3, as for field.
TEST_F(MoveCostTest, BoatsIntoWaterCostHalfTheAllowance) {
    UnitState& infantry = Place(*engine, "1.2", 2, 2);
    infantry.flags = UnitFlag::Column | UnitFlag::BoatBorne;
    // The leader carries no boat flag, and the selection must count as boat-borne in spite of
    // that.
    Place(*engine, "1.1", 2, 2);
    UnitSelection selection(a);
    engine->SelectStackUnits(selection, false);
    EXPECT_TRUE(engine->IsBoatBorne(selection));
    SetTerrain(*engine, 2, 3, kWater);
    const int allowance = engine->parameters.values.infantryAllow;
    EXPECT_EQ(engine->MoveCost(infantry, a, Direction::Down, 1, true, 50), allowance / 2);
    engine->season = Count::kFrozenSeason;
    EXPECT_EQ(engine->MoveCost(infantry, a, Direction::Down, 1, true, 50), 3);

    // Infantry out of column does not count as boat-borne. The selection holds positions and not
    // copies, so the change shows without selecting again.
    infantry.flags = UnitFlag::BoatBorne;
    EXPECT_FALSE(engine->IsBoatBorne(selection));
}

TEST_F(MoveCostTest, BridgesByLoad) {
    const UnitSelection none(a);
    // An empty selection weighs 1 and not 0.
    EXPECT_EQ(engine->BridgeLoad(none), 1);
    Place(*engine, "1.1", 2, 2);
    Place(*engine, "1.6", 2, 2);
    Place(*engine, "1.2", 2, 2);
    UnitSelection selection(a);
    engine->SelectStackUnits(selection, false);
    // The mounted unit alone accounts for the 100. Loads are not added up, so a large stack can
    // use any bridge that bears its heaviest unit.
    EXPECT_EQ(engine->BridgeLoad(selection), 100);
    EXPECT_EQ(Count::UnitBridgeLoad(UnitState(Record(*engine, "1.7"))), 150);
    EXPECT_EQ(Count::UnitBridgeLoad(UnitState(Record(*engine, "3"))), 150);
    EXPECT_EQ(Count::UnitBridgeLoad(UnitState(Record(*engine, "4"))), 1);

    SetBridge(*engine, 2, 2, Direction::Down, 200);
    // A bridge carries loads up to and including its strength, so 200 passes and 201 does not.
    EXPECT_TRUE(engine->IsBridgedHexside(a, b, 200));
    EXPECT_TRUE(engine->IsBridgedHexside(b, a, 150)) << "either end's record spans it";
    EXPECT_FALSE(engine->IsBridgedHexside(a, b, 201));
    EXPECT_FALSE(engine->IsBridgedHexside(a, Hex(3, 2), 50));
    // A default Hex is the answer for no damaged bridge found.
    EXPECT_EQ(engine->FindDamagedBridge(b), Hex());
    engine->bridges(2, 2).strength = 199;
    EXPECT_EQ(engine->FindDamagedBridge(b), a);
    // The damaged bridge is recorded in this very hex. The search looks at the neighbors, so from
    // here it finds nothing.
    EXPECT_EQ(engine->FindDamagedBridge(a), Hex());
}

// A road takes one moving unit at a time. A friendly unit in the destination closes it to that
// unit but not to leaders moving alone, an enemy unit closes it unless the caller allows enemies,
// and an enemy leader does not count.
TEST_F(MoveCostTest, RoadMovesByCountAndTheEnemyFlag) {
    SetHexside(*engine, 2, 2, Direction::Down, kPike);
    Place(*engine, "1.2", 2, 2);
    struct Case {
        int movers;
        bool enemyAllowed;
        const char* destination; // a path placed in B, or null
        bool road;
    };
    const Case cases[] = {
        {0, false, nullptr, true}, {1, false, nullptr, true}, {2, true, nullptr, false},
        {1, true, "5.2", true},    {1, false, "5.2", false},  {1, true, "2.1", false},
        {1, false, "5.1", true},   {0, false, "2.1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.movers << " movers into " << (c.destination ? c.destination : "nothing")
                     << (c.enemyAllowed ? ", enemy allowed" : ""));
        // Leaves the destination with the occupant of the current row and no other.
        ListClear(engine->stacks(2, 3));
        if (c.destination != nullptr) {
            Place(*engine, c.destination, 2, 3);
        }
        EXPECT_EQ(engine->IsRoadMove(a, b, c.movers, 50, c.enemyAllowed), c.road);
    }
    ListClear(engine->stacks(2, 3));
    engine->ClearFeatureSymmetric(2, 2, Direction::Down, kPike);
    // Without the pike the same step is no road move, even with the most permissive arguments.
    EXPECT_FALSE(engine->IsRoadMove(a, b, 1, 50, true));
    SetTerrain(*engine, 2, 3, kWater);
    SetHexside(*engine, 2, 2, Direction::Down, kPath);
    EXPECT_TRUE(engine->IsFordMove(a, b));
    // A ford counts as a road move, so the limits on movers and occupants apply to it as well.
    EXPECT_TRUE(engine->IsRoadMove(a, b, 1, 50, true)) << "a ford";
}

// Here an impassable hexside gives -1, unlike the step costs, where 0 marks the impossible step. A
// caller has to test for the negative value before adding the result to a sum.
TEST_F(MoveCostTest, HexsideCostIsImpassableForAZeroValue) {
    // Starts with all rates at zero, so every feature except the hedge set next is impassable.
    HexsideValues table{};
    table[kHedge] = 3;
    SetHexside(*engine, 2, 2, Direction::Down, kHedge);
    EXPECT_EQ(engine->HexsideCost(a, b, Direction::Down, table, 0), 3);
    SetHexside(*engine, 2, 2, Direction::Down, kWall);
    EXPECT_EQ(engine->HexsideCost(a, b, Direction::Down, table, 0), -1);
}

} // namespace
