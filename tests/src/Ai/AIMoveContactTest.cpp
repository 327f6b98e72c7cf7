// The A/I's line hexes and contact moves on small battles built in code.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "src/Base/MapCell.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::BuildRulesBattle;
using testing_support::kRulesOrderOfBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetHexside;
using testing_support::SetTerrain;
using testing_support::SetTurn;

// The engine with the line band in reach.
class ContactEngine : public Control {
public:
    using AIMove::LineBand;
};

// Copies the engine's list into a vector so that the tests can index it, take its last element and
// compare it whole; the list itself is left as it was.
std::vector<Hex> Hexes(const List<Hex>& list) {
    std::vector<Hex> out;
    for (const Hex& h : list) {
        out.push_back(h);
    }
    return out;
}

// The neighbour comes back through an out-parameter. A step off the map fails the expectation but
// does not stop the test, and the default hex is returned, so start far enough from the edge.
Hex Next(const Control& engine, const Hex& from, Direction d) {
    Hex n;
    EXPECT_TRUE(engine.Neighbour(d, from.x, from.y, n));
    return n;
}

// The French (side 0) move; the British stand where a test puts them.
class AIMoveContactTest : public ::testing::Test {
protected:
    // Replaces the whole engine, which is why a test can call it once per case. The old engine is
    // destroyed, so every reference to a unit or order obtained before the call is dead after it.
    // The hex list belongs to the fixture and not to the engine, so it is emptied here as well.
    void Make(int width, int height) {
        engine = std::make_unique<ContactEngine>();
        BuildRulesBattle(*engine, width, height, kRulesOrderOfBattle);
        SetTurn(*engine, 0, 0);
        // The stacking percentages worked out in the tests start from this figure; changing it
        // moves their limits.
        engine->parameters.values.maxStacking = 1500;
        ListClear(hexes);
    }
    // Positions count from 1 in stack order, as they do in a UnitSelection. Too few units in the
    // hex throws, which fails the test instead of handing back a reference to nothing.
    UnitState& At(const Hex& hex, int position = 1) {
        int n = 0;
        for (UnitState& unit : engine->stacks(hex.x, hex.y)) {
            if (++n == position) {
                return unit;
            }
        }
        throw std::runtime_error("no unit there");
    }
    // The French brigade's order, its area the whole map.
    AIOrder& Order(int kind = AIOrder::kAttack) {
        AIOrder order;
        // Units whose path starts with "1." therefore belong to the order, while "2.1" stands for
        // a brigade outside it; several tests rest on that difference.
        order.organisation = Record(*engine, "1");
        order.kind = kind;
        order.area.Include(0, 0);
        order.area.Include(engine->Width() - 1, engine->Height() - 1);
        // The reference returned is to the copy in the engine's order book, not to the local.
        // Flags a test sets on it afterwards are seen by the engine, and flags the engine sets can
        // be read back through it.
        return engine->orderBook.ReplaceBack(order)->value;
    }
    // Reads a map that RecomputeMaps fills, so units must be placed and the maps recomputed before
    // this is asked.
    int Distance(const Hex& h) { return engine->HexView(h).distance[AI::kEnemyMap]; }
    UnitSelection One(const Hex& hex, int position = 1) {
        UnitSelection selection(hex);
        selection.Add(position);
        return selection;
    }
    // Where the selection's last hex is after a move.
    Hex End() { return hexes.IsEmpty() ? Hex() : Hexes(hexes).back(); }

    std::unique_ptr<ContactEngine> engine;
    List<Hex> hexes;
};

// The line grows from both ends although the test only hands back the hex placed last. On the
// third call the way point is left1, yet the answer must be right2, next to right1: the engine has
// to keep track of the other end itself.
TEST_F(AIMoveContactTest, CommanderHexModeExtendsTheLineAtItsTwoEndsInTurn) {
    Make(16, 12);
    const UnitState& unit = Place(*engine, "1.2", 1, 1);
    engine->RecomputeMaps();
    engine->scanCode = 4;
    engine->cursor = Hex();
    const Hex commander(7, 6);
    engine->commanderHexMode = 1;
    engine->commanderHex = commander;
    engine->wayPoint = commander;
    // Each hex placed is taken (water here), so the next one lies beyond it.
    SetTerrain(*engine, commander.x, commander.y, kWater);
    const Hex right1 = Next(*engine, commander, Direction::UpRight);
    const Hex left1 = Next(*engine, commander, Direction::UpLeft);
    const Hex right2 = Next(*engine, right1, Direction::UpRight);
    const Hex left2 = Next(*engine, left1, Direction::UpLeft);
    const Hex expected[] = {right1, left1, right2, left2};
    // The mode after each call. It starts at 1 and flips whenever a hex is found, so the second
    // call, made in mode 2, works on the left end and puts it back to 1.
    const int modes[] = {2, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        const Hex got = engine->FindLineHex(engine->wayPoint, unit);
        EXPECT_EQ(got, expected[i]) << "unit " << i + 1;
        EXPECT_EQ(engine->commanderHexMode, modes[i]) << "unit " << i + 1;
        // Done only after the hex has been checked, since the water is there for the next call.
        SetTerrain(*engine, got.x, got.y, kWater);
        engine->wayPoint = got;
    }
}

// Codes 0 to 3 mirror up and down and keep the side, as with Down-Left and Up-Left for code 0.
// Codes 4 to 7 mirror left and right, as with Up-Right and Up-Left for code 4. The fallback in the
// last column is always a direction adjacent to the first one.
TEST_F(AIMoveContactTest, TheSecondEndTriesTheMirroredDirections) {
    struct Case {
        int scanCode;
        int first;    // commander-hex mode 1
        int mirrored; // mode 2
        int second;   // mode 1 with the first blocked
    } const cases[] = {
        {0, Direction::DownLeft, Direction::UpLeft, Direction::Down},
        {1, Direction::DownRight, Direction::UpRight, Direction::Down},
        {2, Direction::UpLeft, Direction::DownLeft, Direction::Up},
        {3, Direction::UpRight, Direction::DownRight, Direction::Up},
        {4, Direction::UpRight, Direction::UpLeft, Direction::DownRight},
        {5, Direction::UpLeft, Direction::UpRight, Direction::DownLeft},
        {6, Direction::DownRight, Direction::DownLeft, Direction::UpRight},
        {7, Direction::DownLeft, Direction::DownRight, Direction::UpLeft},
    };
    const Hex centre(6, 6);
    for (const Case& c : cases) {
        for (int mode = 1; mode <= 2; ++mode) {
            // A search changes the mode and the water stays on the map, so each combination needs
            // a new battle.
            Make(12, 12);
            const UnitState& unit = Place(*engine, "1.2", 1, 1);
            engine->RecomputeMaps();
            // With the centre itself ruled out the search has to turn to the neighbours, whose
            // order is what is being tested.
            SetTerrain(*engine, centre.x, centre.y, kWater);
            engine->scanCode = c.scanCode;
            engine->commanderHexMode = mode;
            engine->commanderHex = centre;
            const int want = mode == 1 ? c.first : c.mirrored;
            // The first argument is a default hex, yet the answer must lie beside the centre: in
            // modes 1 and 2 the search starts from commanderHex.
            EXPECT_EQ(engine->FindLineHex(Hex(), unit), Next(*engine, centre, want))
                << "scan code " << c.scanCode << ", mode " << mode;
        }
        Make(12, 12);
        const UnitState& unit = Place(*engine, "1.2", 1, 1);
        engine->RecomputeMaps();
        SetTerrain(*engine, centre.x, centre.y, kWater);
        // Water on the first choice forces the search on to its next direction. For code 0,
        // Down-Left is blocked and Down must be returned.
        const Hex blocked = Next(*engine, centre, c.first);
        SetTerrain(*engine, blocked.x, blocked.y, kWater);
        engine->scanCode = c.scanCode;
        engine->commanderHexMode = 1;
        engine->commanderHex = centre;
        EXPECT_EQ(engine->FindLineHex(Hex(), unit), Next(*engine, centre, c.second))
            << "scan code " << c.scanCode << " with its first neighbour blocked";
    }
}

TEST_F(AIMoveContactTest, TheLineHexSearchSkipsNeighboursNearerTheEnemy) {
    // Scan code 2 tries Up-Left, Up, Up-Right; with the enemy straight up the
    // map only Up is nearer to them than the centre.
    struct Case {
        const char* name;
        bool upLeftWater;
        bool upRightWater;
        int want; // Direction, 0: the centre itself
    } const cases[] = {
        {"the first neighbour", false, false, Direction::UpLeft},
        {"Up is nearer the enemy: skipped", true, false, Direction::UpRight},
        {"no neighbour will do: the hex itself", true, true, 0},
    };
    const Hex centre(6, 6);
    for (const Case& c : cases) {
        Make(12, 12);
        const UnitState& unit = Place(*engine, "1.2", 1, 11);
        // Five hexes straight above the centre. Up lies at 4 and is refused as nearer, while
        // Up-Left and Up-Right lie at 5, the same as the centre, and are allowed.
        Place(*engine, "5.2", 6, 1);
        SetTerrain(*engine, centre.x, centre.y, kWater);
        const Hex upLeft = Next(*engine, centre, Direction::UpLeft);
        const Hex upRight = Next(*engine, centre, Direction::UpRight);
        if (c.upLeftWater) {
            SetTerrain(*engine, upLeft.x, upLeft.y, kWater);
        }
        if (c.upRightWater) {
            SetTerrain(*engine, upRight.x, upRight.y, kWater);
        }
        // The enemy distances must exist before the search, because they decide which neighbours
        // are skipped.
        engine->RecomputeMaps();
        engine->scanCode = 2;
        // In mode 0 the search starts from its first argument, so commanderHex is left unset here.
        // No second end is being built, and the mode must not flip.
        engine->commanderHexMode = 0;
        const Hex want = c.want == 0 ? centre : Next(*engine, centre, c.want);
        EXPECT_EQ(engine->FindLineHex(centre, unit), want) << c.name;
        EXPECT_EQ(engine->commanderHexMode, 0) << c.name << ": mode 0 stays";
    }
    Make(12, 12);
    const UnitState& unit = Place(*engine, "1.2", 1, 1);
    engine->RecomputeMaps();
    SetTerrain(*engine, centre.x, centre.y, kWater);
    // The table of directions covers codes 0 to 7. With 9 no neighbour is chosen and the starting
    // hex comes back, even though it is water.
    engine->scanCode = 9;
    engine->commanderHexMode = 1;
    engine->commanderHex = centre;
    EXPECT_EQ(engine->FindLineHex(Hex(), unit), centre) << "a scan code out of range";
}

TEST_F(AIMoveContactTest, ALineHexHasRoomWithoutTheSkirmishersOfAScreenNearTheEnemy) {
    // Stacking 1500: 40% (600) for a deployed unit, 60% (900) for a column.
    struct Case {
        const char* name;
        int enemyDistance;
        bool skirmishers; // the hex holds a screen, else formed infantry
        bool column;
        bool room;
    } const cases[] = {
        {"screen, enemy within 5: the screen does not count", 3, true, false, true},
        {"screen, enemy at 8: it counts", 8, true, false, false},
        {"formed infantry, enemy at 3", 3, false, false, false},
        {"formed infantry, a column joins", 3, false, true, true},
        {"enemy beyond the stacking range: the whole stacking", 14, true, false, true},
    };
    const Hex hex(3, 4);
    for (const Case& c : cases) {
        Make(20, 8);
        UnitState& unit = Place(*engine, "1.2", 1, 1);
        // With the 300 already in the hex the total is 900. Deployed near the enemy the limit is
        // 600, so the unit fits only if the screen's 300 are left out. A column's limit of 900 is
        // just met, and with the enemy at 14 the full 1500 applies.
        unit.strength = 600;
        if (c.column) {
            unit.flags |= UnitFlag::Column;
        }
        UnitState& held = Place(*engine, "1.3", hex.x, hex.y);
        held.strength = 300;
        if (c.skirmishers) {
            held.flags |= UnitFlag::Skirmisher;
        }
        if (c.column) {
            held.flags |= UnitFlag::Column; // a column cannot join a line
        }
        Place(*engine, "5.2", hex.x + c.enemyDistance, hex.y);
        engine->RecomputeMaps();
        // Confirms that the engine's own map gives the distance the case is about; otherwise a
        // wrong set-up could pass for a stacking result.
        ASSERT_EQ(Distance(hex), c.enemyDistance) << c.name;
        EXPECT_EQ(engine->IsLineHex(hex, unit), c.room) << c.name;
    }
}

TEST_F(AIMoveContactTest, TheLineHexTestRefusesWaterAndAbatisUnderADefendOrder) {
    Make(12, 8);
    const UnitState& unit = Place(*engine, "1.2", 1, 1);
    engine->RecomputeMaps();
    // The cursor hex is tested next to an ordinary one to show that it gets no exemption from the
    // water rule.
    engine->cursor = Hex(4, 4);
    EXPECT_TRUE(engine->IsLineHex(Hex(5, 4), unit)) << "an empty hex";
    EXPECT_TRUE(engine->IsLineHex(Hex(4, 4), unit)) << "the cursor hex";
    SetTerrain(*engine, 4, 4, kWater);
    EXPECT_FALSE(engine->IsLineHex(Hex(4, 4), unit)) << "water, even the cursor hex";
    // The season stays frozen for the rest of the test; the abatis checks use another hex, which
    // is not water.
    engine->season = Count::kFrozenSeason;
    EXPECT_TRUE(engine->IsLineHex(Hex(4, 4), unit)) << "frozen water";
    testing_support::SetFortification(*engine, 5, 4, 0x1);
    EXPECT_TRUE(engine->IsLineHex(Hex(5, 4), unit)) << "abatis under an attack order";
    // IsLineHex is given no order, so its answer changes through the order that this call puts
    // into the engine's book. The hex and its abatis are the same as in the check before.
    Order(AIOrder::kDefend);
    EXPECT_FALSE(engine->IsLineHex(Hex(5, 4), unit)) << "abatis under a defend order";
}

// A far limit of -1 means there is none. It is set only for an order with a single arm and a unit
// not in square: enemy distances of 8 to 10 then give a band from 4 to 14. The near limit depends
// on the unit's state, and the more special state wins: a cavalry column keeps 4, but 3 once it is
// charging.
TEST_F(AIMoveContactTest, TheLineBandFollowsTheOrdersArmsAndTheUnitsState) {
    struct Case {
        const char* name;
        bool cavalryToo;  // a second arm in the area
        int low, high;    // the order's enemy distances (0, 0: unset)
        const char* path; // the unit
        std::uint32_t flags;
        bool march;
        bool crossing;
        std::uint32_t header;
        int nearLimit, farLimit; // -2: the unit's engagement range
    } const cases[] = {
        {"one arm, range unset: 1 to parameter 3", false, 0, 0, "1.2", 0, false, false, 0, 1, 20},
        {"one arm, range 8 to 10", false, 8, 10, "1.2", 0, false, false, 0, 4, 14},
        {"two arms: no far limit", true, 0, 0, "1.2", 0, false, false, 0, 1, -1},
        {"in square: no band", false, 8, 10, "1.2", UnitFlag::Square, false, false, 0, 1, -1},
        {"a column closes to 4", true, 0, 0, "1.2", UnitFlag::Column, false, false, 0, 4, -1},
        {"unless the side holds its columns", true, 0, 0, "1.2", UnitFlag::Column, false, false,
         0x2, 1, -1},
        {"a march stops at 3", true, 0, 0, "1.2", 0, true, false, 0, 3, -1},
        {"unless it crosses", true, 0, 0, "1.2", 0, true, true, 0, 1, -1},
        {"mounted cavalry: parameter 16", true, 0, 0, "1.6", UnitFlag::Column, false, false, 0, 4,
         -1},
        {"mounted cavalry on the march: parameter 16", true, 0, 0, "1.6", UnitFlag::Column, true,
         false, 0, 4, -1},
        {"charging cavalry: 3", true, 0, 0, "1.6", UnitFlag::Column | UnitFlag::Charging, false,
         false, 0, 3, -1},
        {"guns: their engagement range", true, 0, 0, "1.7", 0, false, false, 0, -2, -1},
    };
    for (const Case& c : cases) {
        Make(12, 8);
        UnitState& unit = Place(*engine, c.path, 2, 2);
        unit.flags |= c.flags;
        // Puts infantry in the order's area in every case, so that adding the cavalry below makes
        // two arms.
        Place(*engine, "1.2", 3, 3);
        if (c.cavalryToo) {
            Place(*engine, "1.6", 4, 3);
        }
        engine->headerFlags = c.header;
        AIOrder& order = Order();
        if (c.crossing) {
            order.flags |= AIOrder::kCrossing;
        }
        engine->cursor = Hex(2, 2);
        // A zero in the table becomes the state of a minimum and maximum that have seen no enemy:
        // the lowest is still INT_MAX and the highest INT_MIN. LineBand must recognise this and
        // not calculate with it.
        engine->enemyDistanceMin = c.low == 0 ? INT_MAX : c.low;
        engine->enemyDistanceMax = c.high == 0 ? INT_MIN : c.high;
        // None of the limits written in the table is 0, so one that LineBand failed to set would
        // show.
        int nearLimit = 0;
        int farLimit = 0;
        engine->LineBand(unit, One(Hex(2, 2)), order, c.march, nearLimit, farLimit);
        // The range of the guns is asked of the engine, so this case checks which rule applies and
        // not a fixed number.
        const int wantNear = c.nearLimit == -2 ? engine->EngagementRange(unit) : c.nearLimit;
        EXPECT_EQ(nearLimit, wantNear) << c.name;
        EXPECT_EQ(farLimit, c.farLimit) << c.name;
    }
}

TEST_F(AIMoveContactTest, ASingleArmOrderWithNoEnemyRangeKeepsWithinTwentyOfTheEnemy) {
    Make(40, 6);
    Place(*engine, "5.2", 1, 3);
    UnitState& unit = Place(*engine, "1.2", 17, 3);
    // A column pays 2 points a hex out of 12, so it could go six hexes and reach distance 22.
    // Ending at 19, after three, shows that the band stopped it and not its allowance.
    unit.flags |= UnitFlag::Column;
    engine->RecomputeMaps();
    ASSERT_EQ(Distance(Hex(17, 3)), 16);
    AIOrder& order = Order();
    engine->cursor = Hex(17, 3);
    engine->enemyDistanceMin = INT_MAX;
    engine->enemyDistanceMax = INT_MIN;
    // The destination lies beyond the maps' range, away from the enemy.
    engine->destination = Hex(36, 3);
    ASSERT_TRUE(engine->BuildLine(1, order, hexes)) << engine->stepMessage.c_str();
    const Hex end = End();
    EXPECT_EQ(Distance(end), 19) << "stops before the hex at parameter 3";
    EXPECT_EQ(engine->infantryLineHex, end) << "the line hex of its arm";
    EXPECT_EQ(engine->wayPoint, end);
}

TEST_F(AIMoveContactTest, TheContactMoveStopsByItsRules) {
    struct Case {
        const char* name;
        const char* path;
        std::uint32_t flags;
        int spent;
        // The near limit may be reached but not passed: 5 ends at distance 5. The far limit itself
        // is not entered: 11 ends at distance 10. A far limit of -1 is no limit.
        int nearLimit, farLimit;
        int startX;
        int goalX;
        // The enemy stands in column 14 of a single row, so a distance is 14 minus the column. The
        // blocked battalion halts in column 5, distance 9, just short of the other brigade in
        // column 6.
        int endDistance;
        int blockerX; // another brigade's battalion on the way, 0: none
    } const cases[] = {
        {"(a) no nearer than the near limit", "1.2", 0, 0, 5, -1, 7, 13, 5, 0},
        {"(a) no farther than the far limit", "1.2", UnitFlag::Column, 0, 1, 11, 6, 2, 10, 0},
        {"(c) no mixing with another brigade", "1.2", UnitFlag::Column, 0, 1, -1, 2, 13, 9, 6},
        {"(d) cavalry keeps off the enemy foot", "1.6", UnitFlag::Column, 0, 1, -1, 2, 13, 4, 0},
        {"(e) the move fails when the allowance runs out", "1.2", UnitFlag::Column, 9, 1, -1, 2, 13,
         11, 0},
    };
    for (const Case& c : cases) {
        // One row: the way leads through every hex of it.
        Make(16, 1);
        engine->headerFlags = 0x2; // no deploying on the way: the stop rules alone
        Place(*engine, "5.2", 14, 0);
        if (c.blockerX != 0) {
            Place(*engine, "2.1", c.blockerX, 0);
        }
        UnitState& unit = Place(*engine, c.path, c.startX, 0);
        unit.flags |= c.flags;
        // Points already used this turn. With 9 of 12 gone, 3 remain: one hex at 2 points takes
        // the unit from distance 12 to 11, and the last point buys nothing. The call still returns
        // true, because the unit moved.
        unit.value20 = c.spent;
        engine->RecomputeMaps();
        AIOrder& order = Order();
        engine->wayPoint = Hex(c.goalX, 0);
        UnitSelection selection = One(Hex(c.startX, 0));
        ListClear(hexes);
        ASSERT_TRUE(engine->ContactMove(Hex(c.startX, 0), selection, c.nearLimit, c.farLimit, order,
                                        false, hexes))
            << c.name;
        EXPECT_EQ(Distance(End()), c.endDistance) << c.name;
        // The list of hexes is more than a plan: the unit must really stand on the last one.
        EXPECT_FALSE(engine->stacks(End().x, End().y).IsEmpty()) << c.name;
        EXPECT_EQ(engine->wayPoint, End()) << c.name << ": the way point follows";
    }
}

TEST_F(AIMoveContactTest, AColumnDeploysOnceWithinParameterSixOfTheEnemy) {
    for (const bool held : {false, true}) {
        Make(16, 8);
        // The side's bit of the scenario word keeps its infantry in column.
        engine->headerFlags = held ? 0x2 : 0;
        Place(*engine, "5.2", 14, 4);
        UnitState& unit = Place(*engine, "1.2", 6, 4);
        unit.flags |= UnitFlag::Column;
        engine->RecomputeMaps();
        AIOrder& order = Order();
        engine->wayPoint = Hex(13, 4);
        UnitSelection selection = One(Hex(6, 4));
        ListClear(hexes);
        ASSERT_TRUE(engine->ContactMove(Hex(6, 4), selection, 1, -1, order, false, hexes));
        const std::vector<Hex> walked = Hexes(hexes);
        // Guards the index below, which would otherwise read past the end after a short move.
        ASSERT_GE(walked.size(), 4u);
        // The list begins with the starting hex at distance 8, so index 3 is the third hex
        // entered: 8, 7, 6, 5.
        EXPECT_EQ(Distance(walked[3]), 5) << "the third hex entered lies within reach";
        EXPECT_EQ(At(End()).Has(UnitFlag::Column), held) << (held ? "held" : "free");
    }
}

TEST_F(AIMoveContactTest, AFarMarchWithNoEnemyInRangeKeepsItsWayPoint) {
    // From column 2 the goals are 9 and 18 hexes away, one inside and one outside the reach of 10.
    // Six hexes of marching leave 3 and 12 to go, so they fall on the same sides when measured
    // from the end. The near way point is pulled to where the unit stopped, and the far one is
    // kept for later turns.
    for (const int goalX : {11, 20}) {
        Make(24, 8);
        UnitState& unit = Place(*engine, "1.2", 2, 4);
        unit.flags |= UnitFlag::Column;
        engine->RecomputeMaps();
        AIOrder& order = Order();
        engine->wayPoint = Hex(goalX, 4);
        UnitSelection selection = One(Hex(2, 4));
        ListClear(hexes);
        ASSERT_TRUE(engine->ContactMove(Hex(2, 4), selection, 1, -1, order, false, hexes));
        ASSERT_NE(End(), Hex(2, 4));
        // Parameter 7 (10) is the reach of a near way point.
        EXPECT_EQ(engine->wayPoint, goalX == 20 ? Hex(20, 4) : End()) << "goal " << goalX;
    }
}

TEST_F(AIMoveContactTest, AlongTheEnemyFrontOnlyTheWayPointIsEntered) {
    for (const bool toGoal : {false, true}) {
        Make(16, 10);
        engine->headerFlags = 0x2;
        // A solid enemy line beside the column's path, so that each step up or down column 9
        // remains in contact.
        for (int y = 1; y <= 8; ++y) {
            Place(*engine, "5.2", 10, y);
        }
        UnitState& unit = Place(*engine, "1.2", 9, 3);
        unit.flags |= UnitFlag::Column;
        engine->RecomputeMaps();
        ASSERT_EQ(Distance(Hex(9, 3)), 1);
        AIOrder& order = Order();
        // One goal is the next hex and the other is three hexes along the front. Only the first
        // may be entered; for the second the unit stays where it is instead of filing past the
        // enemy.
        engine->wayPoint = toGoal ? Hex(9, 4) : Hex(9, 6);
        UnitSelection selection = One(Hex(9, 3));
        ListClear(hexes);
        // The result is left unchecked because the two cases differ in whether the unit moves,
        // which the starting hex shows.
        engine->ContactMove(Hex(9, 3), selection, 1, -1, order, false, hexes);
        EXPECT_EQ(engine->stacks(9, 3).IsEmpty(), toGoal) << (toGoal ? "to the way point" : "on");
    }
}

TEST_F(AIMoveContactTest, AWeakOrderStopsAtTwoThirdsOfTheAllowance) {
    // Outlives the engines, which Make replaces on each pass, so that both marches can be compared
    // after the loop.
    int walked[2] = {};
    for (const bool weak : {false, true}) {
        Make(24, 6);
        UnitState& unit = Place(*engine, "1.2", 2, 3);
        unit.flags |= UnitFlag::Column;
        engine->RecomputeMaps();
        AIOrder& order = Order();
        if (weak) {
            order.flags |= AIOrder::kWeak;
        }
        engine->wayPoint = Hex(20, 3);
        UnitSelection selection = One(Hex(2, 3));
        ListClear(hexes);
        ASSERT_TRUE(engine->ContactMove(Hex(2, 3), selection, 1, -1, order, false, hexes));
        walked[weak ? 1 : 0] = HexDistance(Hex(2, 3), End());
        // The weak order must have spent at least 8 points (2 * 12 / 3, multiplied first because
        // the division is whole). The strong one may have a single point left over, too little for
        // another hex at 2.
        EXPECT_GE(At(End()).value20, weak ? 2 * 12 / 3 : 12 - 1) << (weak ? "weak" : "strong");
    }
    EXPECT_EQ(walked[0], 6) << "12 points at 2 a hex";
    EXPECT_EQ(walked[1], 4) << "stops once 8 of 12 are spent";
}

TEST_F(AIMoveContactTest, SkirmishersOfTheOrderGoAheadOfALineThatMoves) {
    for (const bool ours : {true, false}) {
        Make(16, 6);
        engine->headerFlags = 0x2;
        Place(*engine, "1.2", 2, 3); // in line
        UnitState& screen = Place(*engine, ours ? "1.3" : "2.1", 2, 3);
        screen.flags |= UnitFlag::Skirmisher;
        screen.strength = 100;
        engine->RecomputeMaps();
        AIOrder& order = Order();
        engine->wayPoint = Hex(4, 3);
        // Selects only the line, which was placed first. Taking the screen along is the work of
        // ContactMove.
        UnitSelection selection = One(Hex(2, 3));
        ListClear(hexes);
        ASSERT_TRUE(engine->ContactMove(Hex(2, 3), selection, 1, -1, order, false, hexes));
        const Hex end = End();
        ASSERT_NE(end, Hex(2, 3));
        if (ours) {
            EXPECT_TRUE(engine->stacks(2, 3).IsEmpty()) << "the screen went too";
            // The screen was second in the old hex and must be first in the new one, so the order
            // of the stack changes with the move.
            EXPECT_TRUE(UnitRole::IsSkirmisher(At(end, 1))) << "in front";
        } else {
            EXPECT_TRUE(UnitRole::IsSkirmisher(At(Hex(2, 3), 1))) << "another brigade's stays";
            EXPECT_EQ(ListCount(engine->stacks(end.x, end.y)), 1);
        }
    }
}

TEST_F(AIMoveContactTest, AHexFullOfSkirmishersStillMovesTheLineBehindThem) {
    Make(16, 6);
    engine->headerFlags = 0x2;
    // Both stacking limits are lifted far out of the way, so that the size of the selection is the
    // only thing that can hold a unit back.
    engine->parameters.values.maxStacking = 100000;
    engine->parameters.values.maxCounters = 100000;
    Place(*engine, "1.2", 2, 3); // in line
    // More detachments than a selection holds.
    for (int i = 0; i < UnitSelection::Capacity; ++i) {
        UnitState& screen = Place(*engine, "1.3", 2, 3);
        screen.flags |= UnitFlag::Skirmisher;
        screen.strength = 1;
    }
    engine->RecomputeMaps();
    AIOrder& order = Order();
    engine->wayPoint = Hex(4, 3);
    UnitSelection selection = One(Hex(2, 3));
    ASSERT_TRUE(engine->ContactMove(Hex(2, 3), selection, 1, -1, order, false, hexes));
    const Hex end = End();
    ASSERT_NE(end, Hex(2, 3));
    int line = 0;
    for (const UnitState& unit : engine->stacks(end.x, end.y)) {
        line += UnitRole::IsSkirmisher(unit) ? 0 : 1;
    }
    EXPECT_EQ(line, 1) << "the line moved with its screen";
    ASSERT_EQ(ListCount(engine->stacks(2, 3)), 1);
    EXPECT_TRUE(UnitRole::IsSkirmisher(At(Hex(2, 3)))) << "one detachment made room for it";
}

TEST_F(AIMoveContactTest, AnAISideClosesOnAWayPointTheEnemyHolds) {
    Make(16, 8);
    engine->headerFlags = 0x2;
    // Puts the French under the engine's control. Their way point is occupied by the enemy, so it
    // can be approached but not entered, and the move must still use its allowance to close in.
    engine->controlModes[0] = Control::kAutomatic;
    for (int y = 3; y <= 5; ++y) {
        Place(*engine, "5.2", 12, y);
    }
    UnitState& unit = Place(*engine, "1.2", 4, 4);
    unit.flags |= UnitFlag::Column;
    engine->RecomputeMaps();
    AIOrder& order = Order();
    engine->wayPoint = Hex(12, 4);
    UnitSelection selection = One(Hex(4, 4));
    ASSERT_TRUE(engine->ContactMove(Hex(4, 4), selection, 1, -1, order, false, hexes));
    // Six hexes of its allowance toward the enemy line, two short of it.
    EXPECT_EQ(Distance(End()), 2);
    EXPECT_EQ(HexDistance(Hex(4, 4), End()), 6);
    EXPECT_TRUE(engine->stacks(4, 4).IsEmpty());
}

// A road along row 4 from column 2 to `to`, and a creek down the whole map
// between columns `creek` and `creek` + 1.
void RoadAndCreek(Control& engine, int to, int creek) {
    for (int x = 2; x < to; ++x) {
        // Columns are staggered, so the next hex along a row lies Up-Right from one column and
        // Down-Right from the following one. The direction is therefore worked out for each step.
        const Direction d = HexDirectionBetween(x, 4, x + 1, 4);
        engine.SetFeatureSymmetric(x, 4, d, kRoad);
    }
    if (creek < 0) {
        return;
    }
    for (int y = 0; y < engine.Height(); ++y) {
        // A hex touches the next column along two hexsides. Both are needed in every row, or the
        // creek would have a gap to march through.
        SetHexside(engine, creek, y, Direction::UpRight, kCreek);
        SetHexside(engine, creek, y, Direction::DownRight, kCreek);
    }
}

TEST_F(AIMoveContactTest, WaterWithinReachSetsTheCrossingBitAndTheColumnChange) {
    struct Case {
        const char* name;
        int creek; // column, -1 for none
        int goalX;
        bool crossing;
    } const cases[] = {
        {"a creek three hexes on", 4, 9, true},
        {"no creek", -1, 8, false},
        {"a creek beyond the allowance", 17, 20, false},
    };
    for (const Case& c : cases) {
        Make(22, 9);
        RoadAndCreek(*engine, 20, c.creek);
        // A column on the road, with the brigade's battery unlimbered beside it.
        UnitState& column = Place(*engine, "1.2", 2, 4);
        column.flags |= UnitFlag::Column;
        // Placed second and not selected. It shows whether the change to column reaches the rest
        // of the brigade in the hex and not just the moving unit.
        Place(*engine, "1.7", 2, 4);
        engine->RecomputeMaps();
        AIOrder& order = Order();
        engine->wayPoint = Hex(c.goalX, 4);
        UnitSelection selection = One(Hex(2, 4));
        ListClear(hexes);
        ASSERT_TRUE(engine->ContactMove(Hex(2, 4), selection, 1, -1, order, false, hexes))
            << c.name;
        // The bit is set by ContactMove on the order in the book and read here through the
        // reference from Order().
        EXPECT_EQ((order.flags & AIOrder::kCrossing) != 0, c.crossing) << c.name;
        if (c.crossing) {
            // The call succeeds without a march, since limbering the battery is the action taken.
            // The list then holds the starting hex alone, and the way point is drawn back to it.
            EXPECT_EQ(Hexes(hexes), std::vector<Hex>{Hex(2, 4)}) << c.name;
            EXPECT_EQ(ListCount(engine->stacks(2, 4)), 2) << c.name << ": nobody moved";
            EXPECT_TRUE(At(Hex(2, 4), 2).Has(UnitFlag::Column)) << c.name << ": limbered";
            EXPECT_EQ(engine->wayPoint, Hex(2, 4)) << c.name;
        } else {
            EXPECT_EQ(ListCount(engine->stacks(2, 4)), 1) << c.name << ": the column moved";
            EXPECT_FALSE(At(Hex(2, 4)).Has(UnitFlag::Column)) << c.name << ": still unlimbered";
        }
    }
}

TEST_F(AIMoveContactTest, AContactMoveEndingOnItsExitLeavesTheMap) {
    for (const bool exit : {true, false}) {
        Make(16, 1);
        engine->headerFlags = 0x2;
        Place(*engine, "5.2", 14, 0);
        UnitState& unit = Place(*engine, "1.2", 2, 0);
        unit.flags |= UnitFlag::Column;
        if (exit) {
            // The record goes on the goal hex, three hexes from the start and well within the
            // allowance, so both passes make the same march and differ only in what happens on
            // arrival.
            engine->objectives(5, 0) = ObjectiveRecord{-1, 1, 0}; // where the French leave
        }
        engine->RecomputeMaps();
        AIOrder& order = Order();
        engine->wayPoint = Hex(5, 0);
        UnitSelection selection = One(Hex(2, 0));
        ASSERT_TRUE(engine->ContactMove(Hex(2, 0), selection, 1, -1, order, false, hexes));
        // The exit is still listed as the last hex after the units have left the map, so the end
        // of the list does not prove that a unit stands there.
        EXPECT_EQ(End(), Hex(5, 0));
        EXPECT_EQ(engine->stacks(5, 0).IsEmpty(), exit) << (exit ? "gone" : "there");
        const std::string message = engine->stepMessage.c_str();
        EXPECT_EQ(message.find("Removing units from map") != std::string::npos, exit) << message;
        EXPECT_EQ(engine->wayPoint, Hex(5, 0));
    }
}

TEST_F(AIMoveContactTest, AContactMoveThatCannotMoveFailsAndChangesNothing) {
    Make(12, 6);
    UnitState& unit = Place(*engine, "1.2", 2, 3);
    unit.flags |= UnitFlag::Column;
    // The whole allowance is spent, so not even one hex can be paid for.
    unit.value20 = 12;
    engine->RecomputeMaps();
    AIOrder& order = Order();
    engine->wayPoint = Hex(8, 3);
    UnitSelection selection = One(Hex(2, 3));
    EXPECT_FALSE(engine->ContactMove(Hex(2, 3), selection, 1, -1, order, false, hexes));
    // A refusal leaves the list empty, unlike a successful action on the spot, which lists the
    // starting hex. The way point also stays, so the goal is not lost.
    EXPECT_TRUE(hexes.IsEmpty());
    EXPECT_EQ(engine->wayPoint, Hex(8, 3));
    EXPECT_FALSE(engine->stacks(2, 3).IsEmpty());
}

TEST_F(AIMoveContactTest, FacingLikeTheCommanderTakesHisFacingWhereItSuitsTheHex) {
    Make(12, 8);
    Place(*engine, "5.2", 6, 1); // up the map
    UnitState& unit = Place(*engine, "1.2", 6, 5);
    unit.facing = Direction::DownLeft;
    engine->RecomputeMaps();
    AIOrder& order = Order();
    order.commanderHex = Hex(6, 6);
    order.commander.facing = Direction::Up;
    engine->wayPoint = Hex(6, 5);
    UnitSelection selection = One(Hex(6, 5));
    // The commander's facing is taken only where it suits the hex, so the test first makes sure
    // that Up does here.
    ASSERT_TRUE(engine->FacingTest(Hex(6, 5), Direction::Up));
    // The enemy is 4 hexes away and the near limit is 10, and the way point is the unit's own hex.
    // Nothing is left to do but turn, so a true result can only come from the change of facing.
    EXPECT_TRUE(engine->ContactMove(Hex(6, 5), selection, 10, -1, order, false, hexes))
        << "a turn is enough to act";
    EXPECT_EQ(At(Hex(6, 5)).facing, Direction(Direction::Up));
}

TEST_F(AIMoveContactTest, TheAdvanceTestLeadsTheFirstFreeUnitOfTheCursorHex) {
    Make(20, 6);
    engine->headerFlags = 0x2;
    Place(*engine, "5.2", 18, 3);
    // Three units stand ahead of the free one, each barred for a different reason: routed, already
    // passed over, or of another brigade. The search has to go past all of them to the fourth
    // position.
    UnitState& routed = Place(*engine, "1.2", 4, 3);
    routed.flags |= UnitFlag::Routed;
    UnitState& passed = Place(*engine, "1.3", 4, 3);
    passed.flags2 |= UnitFlag::AIPassedOver2;
    UnitState& other = Place(*engine, "2.1", 4, 3); // another brigade
    other.flags |= UnitFlag::Column;
    UnitState& free = Place(*engine, "1.4", 4, 3);
    free.flags |= UnitFlag::Column;
    engine->RecomputeMaps();
    AIOrder& order = Order();
    engine->cursor = Hex(4, 3);
    engine->destination = Hex(16, 3);
    // Both ends of the range are the cursor hex's own distance, from column 4 to the enemy in
    // column 18.
    engine->enemyDistanceMin = 14;
    engine->enemyDistanceMax = 14;
    ASSERT_TRUE(engine->AdvanceHexTest(order, hexes)) << engine->stepMessage.c_str();
    const Hex end = End();
    ASSERT_NE(end, Hex(4, 3));
    // Compares the unit's record, because its position in the new hex says nothing about which of
    // the four moved.
    EXPECT_EQ(At(end).item, Record(*engine, "1.4")) << "the free unit of the order";
    EXPECT_EQ(ListCount(engine->stacks(4, 3)), 3);
}

} // namespace
