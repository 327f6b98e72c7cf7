// The tests that decide how an A/I order moves: whether it marches or forms
// its line, whether it defends its target in place, which units stay where
// they stand, which unit leads its march and who may leave his hex.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "src/Base/MapCell.h"
#include "src/Units/Item.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitItem.h"
#include "src/Units/UnitRole.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::kRulesOrderOfBattle;
using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetBridge;
using testing_support::SetClock;
using testing_support::SetHexside;
using testing_support::SetTerrain;
using testing_support::SetTurn;

// The French (side 0, force 1) move; the British stand where a case puts them.
class AIMoveLineTest : public ::testing::Test {
protected:
    // Replaces the whole battle, so a case loop that calls this first starts with none of the
    // units, flags or orders of the case before. References got from Place or Order belong to the
    // old battle and must not be used after another call. The engine pointer is null until the
    // first call, so a test calls this before anything else.
    void Make(int width, int height) {
        engine = MakeRulesBattle(width, height, kRulesOrderOfBattle);
        engine->claims.Allocate(width, height, Hex());
        SetTurn(*engine, 0, 0);
        // The stock is indexed by force, and the French are force 1. Guns of a force with a stock
        // of 0 are not free to leave their hex, so without this the gun cases that expect to go
        // would fail for the wrong reason.
        engine->ammunition[1] = 100;
    }
    // The first brigade's order, its area the hexes its units hold.
    AIOrder& Order(int kind, const Hex& target) {
        AIOrder order;
        order.organisation = Record(*engine, "1");
        order.kind = kind;
        order.target = target;
        engine->orderBook.ReplaceBack(order);
        // The area is worked out here from units already on the map, so a test places its units
        // before it calls Order. A unit placed later would not widen the area.
        engine->RebuildAreas(0);
        AIOrderBook::Node* node = engine->orderBook.Find(order.organisation);
        // Thrown rather than asserted, because a gtest ASSERT returns without a value and cannot
        // stand in a function that returns a reference. The exception fails the running test.
        if (node == nullptr) {
            throw std::runtime_error("no order");
        }
        // What the caller gets is the order inside the book, not the local copy, so a flag or
        // sequence number set on the result afterwards is what the engine reads.
        engine->orderBook.current = node;
        return node->value;
    }
    // Marks the hexes of the present map for both sides, so it has to follow Make. The cases about
    // seen guns depend on it.
    void SpotAll() {
        for (int x = 0; x < engine->Width(); ++x) {
            for (int y = 0; y < engine->Height(); ++y) {
                engine->spotted[0](x, y) = engine->spotted[1](x, y) = 1;
            }
        }
    }
    int Distance(const Hex& hex, int map = AI::kEnemyMap) {
        return engine->HexView(hex).distance[map];
    }

    std::unique_ptr<Control> engine;
};

// HoldsTarget is checked beside IsMarching in each case, so a failing row shows whether the
// defence test or the march decision itself went wrong.
TEST_F(AIMoveLineTest, TheMarchTestAsATruthTable) {
    struct Case {
        const char* name;
        // The French line stands at (2, 4) on the same row, so the distance is enemyX - 2: 17
        // gives 15, 10 gives 8, 5 gives 3 and 3 gives 1.
        int enemyX;           // the British line on row 4
        bool crossing;        // the order's crossing bit
        bool holdsTarget;     // a defend order on a target inside its area
        bool active;          // a unit of the order acted this phase
        bool lineRestriction; // the optional rule
        bool marching;
    } const cases[] = {
        {"formed enemy beyond the stacking range", 17, false, false, false, false, true},
        {"crossing, enemy adjacent", 3, true, false, false, false, true},
        {"crossing outweighs holding the target", 3, true, true, false, false, true},
        {"holding the target, enemy far off", 17, false, true, false, false, false},
        {"a unit acted, enemy far off", 17, false, false, true, false, false},
        {"enemy at 8 without the rule", 10, false, false, false, false, false},
        {"enemy at 8 under the rule", 10, false, false, false, true, true},
        {"enemy at 3 under the rule", 5, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(20, 8);
        UnitState& line = Place(*engine, "1.2", 2, 4);
        // The second battalion takes (2, 5), the target of the defend cases, which puts that
        // target inside the order's area.
        Place(*engine, "1.3", 2, 5);
        if (c.active) {
            // One acted unit is enough to end the march: the enemy is 15 hexes off in that case,
            // and the same distance without the mark gives a march.
            line.flags |= UnitFlag::Acted;
        }
        Place(*engine, "5.2", c.enemyX, 4);
        // Distances to the enemy are read from maps, so these are recomputed once both sides stand
        // and before the order is judged.
        engine->RecomputeMaps();
        if (c.lineRestriction) {
            engine->rules |= OptionalRule::LineMovementRestriction;
        } else {
            // The bit is cleared as well as set, so a case without the rule does not rest on
            // whatever rules the battle was built with.
            engine->rules &= ~OptionalRule::LineMovementRestriction;
        }
        AIOrder& order = Order(c.holdsTarget ? AIOrder::kDefend : AIOrder::kAttack,
                               c.holdsTarget ? Hex(2, 5) : Hex(c.enemyX, 4));
        if (c.crossing) {
            order.flags |= AIOrder::kCrossing;
        }
        engine->cursor = Hex(2, 4);
        EXPECT_EQ(engine->HoldsTarget(order, kBrigade), c.holdsTarget);
        EXPECT_EQ(engine->IsMarching(order), c.marching);
    }
}

// Each refusal changes one thing against the first case (the kind, the target, the level or the
// exit), so a failure points at the condition that broke.
TEST_F(AIMoveLineTest, AnOrderHoldsItsTargetOnlyDefendingItInItsArea) {
    struct Case {
        const char* name;
        int kind;
        // The brigade stands on (2, 4) and (6, 4). The hex (4, 4) between them counts as inside
        // the area though nobody is on it, while (9, 4), three columns past the outer unit, counts
        // as outside.
        Hex target;
        // Passed straight to HoldsTarget. The order belongs to a brigade, so kBrigade lets it
        // through and kLeaderKind shuts it out.
        int lowestLevel;
        bool exit; // the target is where the French leave the map
        bool holds;
    } const cases[] = {
        {"defend, target in the area", AIOrder::kDefend, Hex(4, 4), kBrigade, false, true},
        {"extreme defence", AIOrder::kDefendExtreme, Hex(4, 4), kBrigade, false, true},
        {"attack", AIOrder::kAttack, Hex(4, 4), kBrigade, false, false},
        {"target outside the area", AIOrder::kDefend, Hex(9, 4), kBrigade, false, false},
        {"no target", AIOrder::kDefend, Hex(), kBrigade, false, false},
        {"a brigade below the lowest level", AIOrder::kDefend, Hex(4, 4), kLeaderKind, false,
         false},
        {"the side's exit", AIOrder::kDefend, Hex(4, 4), kBrigade, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(20, 8);
        Place(*engine, "1.2", 2, 4);
        Place(*engine, "1.3", 6, 4);
        Place(*engine, "5.2", 17, 4);
        if (c.exit) {
            // Order kind, target and level are those of the first case, so only this objective
            // record can turn the answer to false.
            engine->objectives(4, 4) = ObjectiveRecord{-1, 1, 0};
        }
        engine->RecomputeMaps();
        AIOrder& order = Order(c.kind, c.target);
        EXPECT_EQ(engine->HoldsTarget(order, c.lowestLevel), c.holds);
    }
    // A wide area whose centre lies farther than parameter 6 from the target.
    Make(20, 8);
    // The target (1, 4) is this unit's own hex and so lies in the area. The area runs from column
    // 1 to column 15, its middle is column 8, and the seven columns between that and the target
    // are what make the answer false.
    Place(*engine, "1.2", 1, 4);
    Place(*engine, "1.3", 15, 4);
    engine->RecomputeMaps();
    EXPECT_FALSE(engine->HoldsTarget(Order(AIOrder::kDefend, Hex(1, 4)), kBrigade));
}

// MustHold is asked about a unit on (4, 4) for several separate reasons to stay: an objective, a
// battery beside it, a Chateau, the order's target and guns in range. Many rows come in pairs that
// differ in one value, so that the reason is tested from both sides.
TEST_F(AIMoveLineTest, TheHoldTestKeepsUnitsWhereTheOrderNeedsThem) {
    enum What { Infantry, Guns, LimberedGuns };
    struct Case {
        const char* name;
        What unit;
        int kind;
        // In the water case the guns also defend, stand on an objective of 5 and have their own
        // hex as the target. The expected false shows that water outweighs those reasons.
        int terrain;   // of the unit's hex (4, 4)
        int objective; // its objective value
        bool withGuns; // a battery shares the hex
        // (15, 1) is far outside the area, so a defend order aimed there does not hold its target.
        // (4, 5) lies between the two battalions at (4, 4) and (4, 6) and does count.
        Hex target;
        // The distance from the unit is enemyX - 4: 12 gives 8, which is within 10, while 17 gives
        // 13 and 6 gives 2.
        int enemyX; // the British line on row 4
        bool cursorThere;
        bool holds;
    } const cases[] = {
        {"defending guns on an objective", Guns, AIOrder::kDefend, kClear, 5, false, Hex(15, 1), 17,
         false, true},
        {"limbered, they do not", LimberedGuns, AIOrder::kDefend, kClear, 5, false, Hex(15, 1), 17,
         false, false},
        {"foot beside the guns, formed enemy within 10", Infantry, AIOrder::kDefend, kClear, 0,
         true, Hex(15, 1), 12, false, true},
        {"the same under an attack order", Infantry, AIOrder::kAttack, kClear, 0, true, Hex(15, 1),
         12, false, false},
        {"defending a Chateau near the enemy", Infantry, AIOrder::kDefend, kChateau, 0, false,
         Hex(15, 1), 12, false, true},
        {"defending a Chateau far off", Infantry, AIOrder::kDefend, kChateau, 0, false, Hex(15, 1),
         17, false, false},
        {"holding its target, near it", Infantry, AIOrder::kDefend, kClear, 0, false, Hex(4, 5), 17,
         false, true},
        {"water never holds", Guns, AIOrder::kDefend, kWater, 5, false, Hex(4, 4), 17, false,
         false},
        {"foot of an attack order", Infantry, AIOrder::kAttack, kClear, 0, false, Hex(4, 4), 17,
         false, false},
        {"guns on their target", LimberedGuns, AIOrder::kAttack, kClear, 0, false, Hex(4, 4), 17,
         false, true},
        {"guns at the cursor with the enemy in range", Guns, AIOrder::kAttack, kClear, 0, false,
         Hex(12, 1), 6, true, true},
        {"the same away from the cursor, target no nearer", Guns, AIOrder::kAttack, kClear, 0,
         false, Hex(1, 1), 6, false, false},
        {"seen guns whose target lies nearer the enemy", Guns, AIOrder::kAttack, kClear, 0, false,
         Hex(12, 1), 17, false, true},
        {"limbered guns short of their target", LimberedGuns, AIOrder::kAttack, kClear, 0, false,
         Hex(12, 1), 17, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(20, 8);
        SpotAll();
        SetTerrain(*engine, 4, 4, c.terrain);
        engine->objectives(4, 4).value = c.objective;
        UnitState& unit = Place(*engine, c.unit == Infantry ? "1.2" : "1.7", 4, 4);
        if (c.unit == LimberedGuns) {
            unit.flags |= UnitFlag::Column;
        }
        if (c.withGuns) {
            // Meant for the infantry rows. A gun row with this set would put the battery 1.7 into
            // the hex twice.
            Place(*engine, "1.7", 4, 4);
        }
        // This battalion stretches the area down to row 6 and gives the cursor another hex of the
        // order to stand on when a case wants it away from the unit.
        Place(*engine, "1.3", 4, 6);
        Place(*engine, "5.2", c.enemyX, 4);
        engine->RecomputeMaps();
        Order(c.kind, c.target);
        engine->cursor = c.cursorThere ? Hex(4, 4) : Hex(4, 6);
        EXPECT_EQ(engine->MustHold(unit, Hex(4, 4)), c.holds);
    }
}

// Two distances matter: which guns are nearest the pioneers, and whether those guns are nearer the
// British than the pioneers are. The pioneers stand 8 from the British, guns at column 2 stand 10
// away and hold them, and guns at column 6 stand 6 away and let them go.
TEST_F(AIMoveLineTest, APioneerStaysWhileTheNearestGunsStandNoNearerTheEnemy) {
    struct Battery {
        const char* path;
        int x; // on row 4, the pioneers at (4, 4) and the British at (12, 4)
        bool limbered;
    };
    struct Case {
        const char* name;
        // With guns at columns 3 and 8 the first are nearer the pioneers (1 against 4) and 9 from
        // the enemy, so the pioneers stay. With columns 1 and 5 the second are nearer (1 against
        // 3) and only 7 from the enemy, so they go. There the deciding battery is listed last, so
        // list order cannot explain the result.
        std::vector<Battery> guns;
        bool holds;
    } const cases[] = {
        {"unlimbered guns behind", {{"1.7", 2, false}}, true},
        {"unlimbered guns ahead", {{"1.7", 6, false}}, false},
        {"limbered guns elsewhere do not count", {{"1.7", 2, true}}, false},
        {"limbered guns in the pioneers' hex count", {{"1.7", 4, true}}, true},
        {"no guns", {}, false},
        {"the nearer guns behind decide", {{"1.7", 3, false}, {"1.8", 8, false}}, true},
        {"the nearer guns ahead decide", {{"1.8", 1, false}, {"1.7", 5, false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(20, 8);
        // Being a pioneer is a property of the order of battle record, not of the unit on the map.
        // Make builds new records, so the mark is set again in each case.
        static_cast<UnitItem*>(Record(*engine, "1.2"))->pioneer = true;
        UnitState& pioneers = Place(*engine, "1.2", 4, 4);
        for (const Battery& b : c.guns) {
            UnitState& guns = Place(*engine, b.path, b.x, 4);
            if (b.limbered) {
                guns.flags |= UnitFlag::Column;
            }
        }
        Place(*engine, "5.2", 12, 4);
        engine->RecomputeMaps();
        Order(AIOrder::kAttack, Hex(11, 4));
        EXPECT_EQ(engine->MustHold(pioneers, Hex(4, 4)), c.holds);
    }
}

TEST_F(AIMoveLineTest, ABridgeKeepsNoOneButTheDefendersOfTheTarget) {
    for (bool holdsTarget : {false, true}) {
        SCOPED_TRACE(holdsTarget ? "holding the target" : "not holding it");
        Make(20, 8);
        SetTerrain(*engine, 5, 4, kChateau);
        SetBridge(*engine, 5, 4, Direction::Up, 10);
        UnitState& unit = Place(*engine, "1.2", 5, 4);
        Place(*engine, "1.3", 4, 5);
        Place(*engine, "5.2", 12, 4);
        engine->RecomputeMaps();
        // The two runs differ only in the target. (5, 5) is inside the area spanned by (5, 4) and
        // (4, 5) though no unit stands there, and (15, 1) is well outside it.
        Order(AIOrder::kDefend, holdsTarget ? Hex(5, 5) : Hex(15, 1));
        // The Chateau near the enemy would keep the unit, but the bridge on
        // its hexside (a crossing hazard) lets it go unless the order holds
        // its target.
        EXPECT_EQ(engine->MustHold(unit, Hex(5, 4)), holdsTarget);
    }
}

// IsFreeToLeave combines marks on the unit, its hex and the enemy's distance. On row 4 that
// distance is enemyX - 4, so columns 6, 8, 13 and 17 stand for 2, 4, 9 and 13 hexes.
TEST_F(AIMoveLineTest, FreeToLeaveUnderDefendAndAttackOrders) {
    enum What { Infantry, Guns, LimberedGuns };
    struct Case {
        const char* name;
        What unit;
        int kind;
        std::uint32_t flags;
        std::uint32_t flags2;
        int objective; // of the unit's hex (4, 4)
        bool spotted;
        int enemyX;
        bool fortToward;
        // A number other than 0 stands for a scripted order. It frees seen guns with the enemy 2
        // hexes away, which the same row with 0 keeps in place.
        int sequence;
        bool free;
    } const cases[] = {
        {"foot attacking", Infantry, AIOrder::kAttack, 0, 0, 0, true, 8, false, 0, true},
        {"routed", Infantry, AIOrder::kAttack, UnitFlag::Routed, 0, 0, true, 8, false, 0, false},
        {"fixed", Infantry, AIOrder::kAttack, UnitFlag::Fixed, 0, 0, true, 8, false, 0, false},
        {"passed over this phase", Infantry, AIOrder::kAttack, 0, UnitFlag::AIPassedOver2, 0, true,
         8, false, 0, false},
        {"the rules' moving mark is not ours", Infantry, AIOrder::kAttack, 0, UnitFlag::MovingMark2,
         0, true, 8, false, 0, true},
        {"defending an objective near the target", Infantry, AIOrder::kDefend, 0, 0, 3, true, 17,
         false, 0, false},
        {"attacking from an objective", Infantry, AIOrder::kAttack, 0, 0, 3, true, 17, false, 0,
         true},
        {"uncrewed guns", Guns, AIOrder::kAttack, UnitFlag::Uncrewed, 0, 0, true, 17, false, 0,
         false},
        {"seen guns with the enemy in range", Guns, AIOrder::kAttack, 0, 0, 0, true, 6, false, 0,
         false},
        {"unseen guns by full day", Guns, AIOrder::kAttack, 0, 0, 0, false, 6, false, 0, true},
        {"scripted orders free the guns", Guns, AIOrder::kAttack, 0, 0, 0, true, 6, false, 3, true},
        {"guns with the enemy out of range", Guns, AIOrder::kAttack, 0, 0, 0, true, 17, false, 0,
         true},
        {"guns behind a fort toward the target", Guns, AIOrder::kAttack, 0, 0, 0, true, 17, true, 0,
         false},
        {"defending guns with the enemy within 10", Guns, AIOrder::kDefend, 0, 0, 0, true, 13,
         false, 0, false},
        {"limbered defending guns with the enemy within 10", LimberedGuns, AIOrder::kDefend, 0, 0,
         0, true, 13, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(20, 8);
        // Noon makes it full day, which the case of the unseen guns needs: there the guns may go
        // although the enemy is in range.
        SetClock(*engine, 12, 0);
        if (c.spotted) {
            SpotAll();
        }
        engine->objectives(4, 4).value = c.objective;
        if (c.fortToward) {
            // The target (11, 4) lies on the same row to the right, so a path toward it can begin
            // through either right-hand side. Both get a fort, and the result does not hang on
            // which one is taken.
            SetHexside(*engine, 4, 4, Direction::DownRight, kFort);
            SetHexside(*engine, 4, 4, Direction::UpRight, kFort);
        }
        UnitState& unit = Place(*engine, c.unit == Infantry ? "1.2" : "1.7", 4, 4);
        unit.flags |= c.flags;
        unit.flags2 |= c.flags2;
        if (c.unit == LimberedGuns) {
            unit.flags |= UnitFlag::Column;
        }
        Place(*engine, "5.2", c.enemyX, 4);
        engine->RecomputeMaps();
        AIOrder& order = Order(c.kind, Hex(11, 4));
        order.sequence = c.sequence;
        // The helper makes the order current but sets no destination, so the case gives the engine
        // the order's own target.
        engine->destination = Hex(11, 4);
        EXPECT_EQ(engine->IsFreeToLeave(unit, Hex(4, 4), order), c.free);
    }
}

// The same guns are asked about twice on one battle. The first answer shows that nothing else
// keeps them, so the stock dropping to 0 is the only cause of the second.
TEST_F(AIMoveLineTest, GunsOfAForceWithoutAmmunitionStay) {
    Make(20, 8);
    UnitState& guns = Place(*engine, "1.7", 4, 4);
    Place(*engine, "5.2", 17, 4);
    engine->RecomputeMaps();
    AIOrder& order = Order(AIOrder::kAttack, Hex(11, 4));
    EXPECT_TRUE(engine->IsFreeToLeave(guns, Hex(4, 4), order));
    engine->ammunition[1] = 0;
    EXPECT_FALSE(engine->IsFreeToLeave(guns, Hex(4, 4), order));
}

// The units are placed so that nearness and rank pull opposite ways. From the goal at column 16
// the infantry is 14 hexes off, the cavalry 12, the guns 10 and the skirmishers 8, so a march led
// by infantry cannot come from picking the nearest.
TEST_F(AIMoveLineTest, AMarchIsLedByInfantryElseCavalryElseGuns) {
    struct Case {
        const char* name;
        bool infantry;
        bool cavalry;
        bool march;
        Hex lead;
    } const cases[] = {
        // The guns stand nearest the goal, the infantry farthest.
        {"march: the infantry", true, true, true, Hex(2, 4)},
        {"march without infantry: the cavalry", false, true, true, Hex(4, 4)},
        {"march of guns alone", false, false, true, Hex(6, 4)},
        {"no march: the nearest", true, true, false, Hex(6, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(20, 8);
        if (c.infantry) {
            Place(*engine, "1.2", 2, 4);
        }
        if (c.cavalry) {
            Place(*engine, "1.6", 4, 4).flags |= UnitFlag::Column;
        }
        Place(*engine, "1.7", 6, 4).flags |= UnitFlag::Column;
        if (c.infantry) {
            // Skirmishers in front never lead a march.
            Place(*engine, "1.5", 8, 4).flags |= UnitFlag::Skirmisher;
        }
        Place(*engine, "5.2", 18, 4);
        engine->RecomputeMaps();
        AIOrder& order = Order(AIOrder::kAttack, Hex(16, 4));
        Hex hex;
        int position = 0;
        ASSERT_TRUE(engine->FindLeadUnit(order, Hex(16, 4), c.march, hex, position));
        if (!c.march) {
            EXPECT_EQ(hex, Hex(8, 4)) << "the skirmishers are nearest";
            continue;
        }
        EXPECT_EQ(hex, c.lead);
        // Positions in a stack count from 1, so a unit alone in its hex is at 1.
        EXPECT_EQ(position, 1);
    }
}

TEST_F(AIMoveLineTest, TheLeadUnitSearchPassesOverWhoCannotLead) {
    Make(20, 8);
    UnitState& moved = Place(*engine, "1.2", 6, 4);
    // At 10 hexes from the goal this battalion is the nearest of its brigade, but value20 holds
    // movement already spent, and a unit that has begun to move is passed over.
    moved.value20 = 1;
    Place(*engine, "1.1", 4, 4); // a leader
    // The expected leader of the advance, 12 from the goal. The general placed before it cannot
    // lead but still counts as a place in the stack, which is why the position comes back as 2.
    Place(*engine, "1.3", 4, 4); // second in its stack
    // One hex nearer the goal than the expected unit, so the search would return (5, 4) if it
    // ignored which brigade a unit belongs to.
    Place(*engine, "2.1", 5, 4); // another brigade
    Place(*engine, "1.4", 2, 4).flags2 |= UnitFlag::AIPassedOver2;
    Place(*engine, "5.2", 18, 4);
    engine->RecomputeMaps();
    AIOrder& order = Order(AIOrder::kAttack, Hex(16, 4));
    Hex hex;
    int position = 0;
    ASSERT_TRUE(engine->FindLeadUnit(order, Hex(16, 4), false, hex, position));
    EXPECT_EQ(hex, Hex(4, 4));
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(engine->FindLeadUnit(order, Hex(), false, hex, position)) << "no goal";
}

TEST_F(AIMoveLineTest, AnEqualCostPrefersARoadHex) {
    // (5, 2) and (5, 8) lie three hexes either side of the goal (5, 5); the
    // road runs away from the goal, so both cost the same.
    for (bool roadFirst : {false, true}) {
        // Columns are scanned from a fixed end, so a tie could fall to whichever hex comes first.
        // Putting the road on each hex in turn shows that the road breaks the tie and not the
        // scan.
        SCOPED_TRACE(roadFirst ? "road hex scanned first" : "road hex scanned second");
        Make(12, 12);
        const Hex road = roadFirst ? Hex(5, 2) : Hex(5, 8);
        const Direction away = roadFirst ? Direction::Up : Direction::Down;
        SetHexside(*engine, road.x, road.y, away, kRoad);
        // Each faces the goal, so neither pays for turning.
        Place(*engine, "1.2", 5, 2).facing = Direction::Down;
        Place(*engine, "1.3", 5, 8).facing = Direction::Up;
        Place(*engine, "5.2", 11, 11);
        engine->RecomputeMaps();
        AIOrder& order = Order(AIOrder::kAttack, Hex(5, 5));
        Hex hex;
        int position = 0;
        ASSERT_TRUE(engine->FindLeadUnit(order, Hex(5, 5), false, hex, position));
        EXPECT_EQ(hex, road);
    }
}

} // namespace
