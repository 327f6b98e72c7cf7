#include <gtest/gtest.h>

#include <vector>

#include "src/Ai/Control.h"
#include "src/Units/NumberedRows.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitFlag.h"
#include "src/util/Dice.h"
#include "tests/support/ListOf.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::ListOf;
using testing_support::MakeSmallBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetTerrain;
using testing_support::SetTurn;

// A wing of two divisions; the first has two infantry brigades, one of
// cavalry and one of artillery.
const char* const kWingOrderOfBattle = "2\n"
                                       "French W Aile Gauche\n"
                                       "\tBegin\n"
                                       "\tL 5 4 0 General Aubry\n"
                                       "\tD 1re Division\n"
                                       "\t\tBegin\n"
                                       "\t\tL 4 4 0 General Bessel\n"
                                       "\t\tB 1re Brigade\n"
                                       "\t\t\tBegin\n"
                                       "\t\t\tL 3 3 0 General Carel\n"
                                       "\t\t\tU 600 4 I M 0 0 4e Ligne\n"
                                       "\t\t\tEnd\n"
                                       "\t\tB 2e Brigade\n"
                                       "\t\t\tBegin\n"
                                       "\t\t\tL 3 3 0 General Dumay\n"
                                       "\t\t\tU 500 4 I M 0 0 5e Ligne\n"
                                       "\t\t\tEnd\n"
                                       "\t\tB Brigade de Cavalerie\n"
                                       "\t\t\tBegin\n"
                                       "\t\t\tL 3 3 0 General Esnault\n"
                                       "\t\t\tU 400 3 H S 0 0 2e Hussards\n"
                                       "\t\t\tEnd\n"
                                       "\t\tB Artillerie\n"
                                       "\t\t\tBegin\n"
                                       "\t\t\tL 2 2 0 Colonel Fabre\n"
                                       "\t\t\tU 8 4 A C 0 0 Batterie Gall\n"
                                       "\t\t\tEnd\n"
                                       "\t\tEnd\n"
                                       "\tD 2e Division\n"
                                       "\t\tBegin\n"
                                       "\t\tL 4 4 0 General Henon\n"
                                       "\t\tB 4e Brigade\n"
                                       "\t\t\tBegin\n"
                                       "\t\t\tL 3 3 0 General Ivry\n"
                                       "\t\t\tU 600 4 I M 0 0 6e Ligne\n"
                                       "\t\t\tEnd\n"
                                       "\t\tEnd\n"
                                       "\tEnd\n"
                                       "British B Guards Brigade\n"
                                       "\tBegin\n"
                                       "\tL 4 5 0 General Hale\n"
                                       "\tU 700 5 G M 0 0 Coldstream\n"
                                       "\tEnd\n";
constexpr const char* kWing = "1";
constexpr const char* kDivision = "1.2";
constexpr const char* kFirst = "1.2.2";
constexpr const char* kSecond = "1.2.3";
constexpr const char* kCavalry = "1.2.4";
constexpr const char* kArtillery = "1.2.5";
constexpr const char* kSecondDivision = "1.3";
constexpr int kFrench = 1;

class DistributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = MakeSmallBattle(40, 40, kWingOrderOfBattle);
        // A division's spacing: 3/2 of the brigade entry 4, so e = 6, t = m = 3.
        NumberedRows rows(5, 2, 0);
        rows.Set(3, kFrench, 4);
        rows.Set(4, kFrench, 4);
        engine->parameters.commandDistances = rows;
        SetTurn(*engine, 0, 0);
    }

    // The division's four brigades in column 20, nearest the target (20, 10)
    // first; the division's centre is (20, 15).
    void PlaceDivision() {
        Place(*engine, "1.2.1", 20, 15);
        Place(*engine, "1.2.2.2", 20, 12);
        Place(*engine, "1.2.3.2", 20, 14);
        Place(*engine, "1.2.4.2", 20, 16);
        Place(*engine, "1.2.5.2", 20, 18);
    }

    AIOrder OrderFor(const char* path, int kind = AIOrder::kNoOrder, const Hex& target = {}) {
        AIOrder order;
        order.organisation = Record(*engine, path);
        order.SetOrder(kind, target.x, target.y, 0);
        return order;
    }

    // The order of the record in the list; null when there is none.
    const AIOrder* Find(const List<AIOrder>& orders, const char* path) {
        const Item* record = Record(*engine, path);
        for (const AIOrder& order : orders) {
            if (order.organisation == record) {
                return &order;
            }
        }
        return nullptr;
    }

    // As Find, and the test fails when there is none.
    const AIOrder& In(const List<AIOrder>& orders, const char* path) {
        static const AIOrder kNone;
        const AIOrder* found = Find(orders, path);
        EXPECT_NE(found, nullptr) << "no order for " << path;
        return found == nullptr ? kNone : *found;
    }

    const OrgSummary& SummaryOf(const char* path) {
        return engine->orderBook.SummaryFor(Record(*engine, path));
    }

    std::unique_ptr<Control> engine;
};

const Hex kTarget(20, 10);

TEST_F(DistributionTest, StrengthFilter) {
    struct Case {
        const char* why;
        int phase;
        bool autoDefensiveFire;
        bool armyWing;
        const char* path;
        bool allFixed;
        long long strength, effective;
        int parentKind;
        bool passes;
    } cases[] = {
        {"automatic defensive fire passes all", 1, true, true, kDivision, true, 0, 0, 3, true},
        {"all fixed", 1, false, false, kFirst, true, 600, 600, 3, false},
        {"defensive fire rule outside its phase", 0, true, false, kFirst, true, 600, 600, 3, false},
        {"without strength", 0, false, false, kFirst, false, 0, 0, 3, false},
        {"division below 80 without the header bit", 0, false, false, kDivision, false, 100, 79, 3,
         true},
        {"division below 80 under Attack", 0, false, true, kDivision, false, 100, 79, 3, false},
        {"division at 80 under Attack", 0, false, true, kDivision, false, 100, 80, 3, true},
        {"division below 80 under Attack (Extreme)", 0, false, true, kDivision, false, 100, 79, 4,
         true},
        {"division below 80 under Defend", 0, false, true, kDivision, false, 100, 10, 1, true},
        {"brigade below 80 under Attack", 0, false, true, kFirst, false, 100, 10, 3, true},
    };
    for (const Case& c : cases) {
        SetTurn(*engine, 0, c.phase);
        engine->rules = c.autoDefensiveFire ? OptionalRule::AutoDefensiveFire : 0;
        engine->headerFlags = c.armyWing ? 0x1 : 0;
        OrgSummary summary(Record(*engine, c.path));
        summary.allFixed = c.allFixed;
        summary.strength = c.strength;
        summary.effective = c.effective;
        EXPECT_EQ(engine->PassesStrengthFilter(summary, c.parentKind), c.passes) << c.why;
    }
}

TEST_F(DistributionTest, NoOrderParentClearsItsSubordinatesOnlyWhenChanged) {
    PlaceDivision();
    engine->RefreshOrders();
    AIOrder given = OrderFor(kFirst, AIOrder::kAttack, {5, 5});
    given.sequence = 3;
    List<AIOrder> scratch = ListOf<AIOrder>({given, OrderFor(kSecond, AIOrder::kDefend, {6, 6})});
    const AIOrder parent = OrderFor(kDivision);
    engine->Distribute(parent, scratch, false);
    EXPECT_EQ(In(scratch, kFirst).kind, AIOrder::kAttack);
    EXPECT_EQ(In(scratch, kFirst).sequence, 3);
    engine->Distribute(parent, scratch, true);
    ASSERT_EQ(ListCount(scratch), 2);
    for (const AIOrder& order : scratch) {
        EXPECT_EQ(order.kind, AIOrder::kNoOrder);
        EXPECT_EQ(order.target, Hex());
        EXPECT_EQ(order.sequence, 0);
    }
}

// The first brigade, nearest the target, gets the target itself (nothing is
// taken yet); the second a frontage point; the cavalry and the artillery,
// under a mixed division, the target.
// No two candidates lie at the same distance, so no draw changes the result.
TEST_F(DistributionTest, GeneralDistributionOverTheFrontage) {
    PlaceDivision();
    engine->RefreshOrders();
    struct Expected {
        const char* path;
        Hex target;
    } expected[] = {
        {kFirst, kTarget}, {kSecond, {14, 10}}, {kCavalry, kTarget}, {kArtillery, kTarget}};
    for (std::uint32_t seed : {1u, 2u, 3u, 5u, 8u}) {
        SetRandomSeed(seed, false);
        List<AIOrder> scratch = ListOf<AIOrder>(
            {OrderFor(kArtillery), OrderFor(kCavalry), OrderFor(kSecond), OrderFor(kFirst)});
        engine->Distribute(OrderFor(kDivision, AIOrder::kAttack, kTarget), scratch, false);
        ASSERT_EQ(ListCount(scratch), 4);
        int i = 0;
        for (const AIOrder& order : scratch) {
            EXPECT_EQ(order.organisation, Record(*engine, expected[i].path)) << "assigned in turn";
            EXPECT_EQ(order.kind, AIOrder::kAttack) << expected[i].path;
            EXPECT_EQ(order.target, expected[i].target) << expected[i].path << " seed " << seed;
            EXPECT_EQ(order.sequence, 0);
            EXPECT_EQ(order.flags, 0);
            ++i;
        }
    }
}

// An order that already has its own stays, and its target is taken; a
// subordinate without strength is dropped; with the changed flag every
// order is shared out again.
TEST_F(DistributionTest, SplitKeepsGivenOrdersUnlessChanged) {
    Place(*engine, "1.2.1", 20, 15);
    Place(*engine, "1.2.2.2", 20, 12);
    Place(*engine, "1.2.3.2", 20, 14);
    Place(*engine, "1.2.4.2", 20, 16);
    engine->RefreshOrders();
    const AIOrder parent = OrderFor(kDivision, AIOrder::kAttack, kTarget);
    const AIOrder given = OrderFor(kFirst, AIOrder::kAttack, {14, 10});
    const auto fresh = [&] {
        return ListOf<AIOrder>(
            {given, OrderFor(kSecond), OrderFor(kCavalry), OrderFor(kArtillery)});
    };

    List<AIOrder> scratch = fresh();
    engine->Distribute(parent, scratch, false);
    ASSERT_EQ(ListCount(scratch), 3);
    EXPECT_EQ(Find(scratch, kArtillery), nullptr) << "no units, no strength";
    EXPECT_EQ(ListAt(scratch, 1)->value.organisation, Record(*engine, kFirst));
    EXPECT_EQ(In(scratch, kFirst).target, Hex(14, 10));
    // Centre (20, 14), octant 0: the second point goes from the target to
    // (23, 7), nearer the second brigade than (8, 10).
    EXPECT_EQ(In(scratch, kSecond).target, Hex(23, 7));
    EXPECT_EQ(In(scratch, kCavalry).target, kTarget);

    scratch = fresh();
    engine->Distribute(parent, scratch, true);
    ASSERT_EQ(ListCount(scratch), 3);
    EXPECT_EQ(In(scratch, kFirst).target, kTarget);
}

TEST_F(DistributionTest, EveryFourthAssignmentTakesTheParentTarget) {
    PlaceDivision();
    engine->RefreshOrders();
    const AIOrder parent = OrderFor(kDivision, AIOrder::kAttack, kTarget);
    List<AIOrder> scratch;
    List<AIOrder> queue = ListOf<AIOrder>({OrderFor(kSecond)});
    List<Hex> taken = ListOf<Hex>({kTarget, {14, 10}, {23, 7}});
    ASSERT_TRUE(engine->Assign(parent, {20, 15}, scratch, queue, taken, false, false));
    EXPECT_EQ(In(scratch, kSecond).target, kTarget);
    EXPECT_EQ(ListCount(taken), 3) << "the parent's target is not taken again";
    EXPECT_TRUE(queue.IsEmpty());
}

// The mounted and artillery flags of the parent decide, not the kind of the
// subordinate alone.
TEST_F(DistributionTest, MountedOrArtilleryUnderOtherParentsTakeTheTarget) {
    PlaceDivision();
    engine->RefreshOrders();
    const AIOrder parent = OrderFor(kDivision, AIOrder::kAttack, kTarget);
    struct Case {
        const char* path;
        bool parentMounted, parentArtillery;
        bool atTarget;
    } cases[] = {
        {kArtillery, false, false, true}, {kArtillery, false, true, false},
        {kCavalry, false, false, true},   {kCavalry, true, false, false},
        {kSecond, false, false, false},
    };
    for (const Case& c : cases) {
        List<AIOrder> scratch;
        List<AIOrder> queue = ListOf<AIOrder>({OrderFor(c.path)});
        List<Hex> taken = ListOf<Hex>({kTarget});
        ASSERT_TRUE(engine->Assign(parent, {20, 15}, scratch, queue, taken, c.parentMounted,
                                   c.parentArtillery));
        EXPECT_EQ(In(scratch, c.path).target == kTarget, c.atTarget) << c.path;
        EXPECT_EQ(ListCount(taken), c.atTarget ? 1 : 2) << c.path;
    }
}

TEST_F(DistributionTest, AssignedCopyCarriesTheWeakFlag) {
    Place(*engine, "1.2.1", 20, 15);
    Place(*engine, "1.2.2.2", 20, 12).flags |= UnitFlag::Disordered; // 300 of 600
    Place(*engine, "1.2.3.2", 20, 14).value16 = 400;                 // tired: 250 of 500
    Place(*engine, "1.2.4.2", 20, 16);                               // 400 of 400
    engine->RefreshOrders();
    struct Case {
        const char* path;
        bool weak;
    } cases[] = {{kFirst, true}, {kSecond, true}, {kCavalry, false}};
    for (const Case& c : cases) {
        AIOrder queued = OrderFor(c.path);
        queued.flags = c.weak ? 0 : AIOrder::kWeak | AIOrder::kArrived;
        List<AIOrder> scratch;
        List<AIOrder> queue = ListOf<AIOrder>({queued});
        List<Hex> taken;
        ASSERT_TRUE(engine->Assign(OrderFor(kDivision, AIOrder::kDefend, kTarget), {20, 15},
                                   scratch, queue, taken, false, false));
        EXPECT_EQ(In(scratch, c.path).flags, c.weak ? AIOrder::kWeak : 0) << c.path;
    }
}

// Every hex is Water: both points of a defend order without target are no
// hex, so the first assignment fails and the queued orders go.
TEST_F(DistributionTest, FailedAssignmentDropsTheRestOfTheQueue) {
    PlaceDivision();
    for (int x = 0; x < engine->Width(); ++x) {
        for (int y = 0; y < engine->Height(); ++y) {
            SetTerrain(*engine, x, y, kWater);
        }
    }
    engine->RefreshOrders();
    List<AIOrder> scratch = ListOf<AIOrder>(
        {OrderFor(kFirst, AIOrder::kAttack, {5, 5}), OrderFor(kSecond), OrderFor(kCavalry)});
    engine->Distribute(OrderFor(kDivision, AIOrder::kDefend), scratch, false);
    ASSERT_EQ(ListCount(scratch), 1);
    EXPECT_EQ(In(scratch, kFirst).target, Hex(5, 5));
}

// From the division's centre (5, 5) toward no target is octant 4: the first
// point (0, 5) lies on Water and becomes no hex, so the second, (8, 2), wins.
TEST_F(DistributionTest, PointOfNoHexLosesToTheOther) {
    Place(*engine, "1.2.1", 5, 5);
    Place(*engine, "1.2.2.2", 5, 5);
    engine->RefreshOrders();
    SetTerrain(*engine, 0, 5, kWater);
    List<AIOrder> scratch;
    List<AIOrder> queue = ListOf<AIOrder>({OrderFor(kFirst)});
    List<Hex> taken = ListOf<Hex>({{5, 5}});
    // e = 6: the second point moves m = 3 east and t = 3 north.
    ASSERT_TRUE(engine->Assign(OrderFor(kDivision, AIOrder::kDefend), {5, 5}, scratch, queue, taken,
                               false, false));
    EXPECT_EQ(In(scratch, kFirst).target, Hex(8, 2));
    EXPECT_EQ(In(scratch, kFirst).kind, AIOrder::kDefend);
}

// A defend order's points, octant 0 from (20, 15) with only the target taken:
// (17, 13) and (26, 10).
TEST_F(DistributionTest, DefendPointByEnemyDistanceHexDistanceOrDraw) {
    PlaceDivision();
    engine->RefreshOrders();
    const AIOrder parent = OrderFor(kDivision, AIOrder::kDefend, kTarget);
    const Hex p1(17, 13);
    const Hex p2(26, 10);
    const auto assign = [&](List<Hex> taken) {
        List<AIOrder> scratch;
        List<AIOrder> queue = ListOf<AIOrder>({OrderFor(kFirst)});
        EXPECT_TRUE(engine->Assign(parent, {20, 15}, scratch, queue, taken, false, false));
        return In(scratch, kFirst).target;
    };

    // Equal enemy distances (no enemy): a draw below 0.5 takes the second.
    bool sawFirst = false;
    bool sawSecond = false;
    for (std::uint32_t seed = 1; seed < 64 && !(sawFirst && sawSecond); ++seed) {
        SetRandomSeed(seed, false);
        const double draw = RandomUniform(false);
        SetRandomSeed(seed, false);
        const Hex got = assign(ListOf<Hex>({kTarget}));
        EXPECT_EQ(got, draw < 0.5 ? p2 : p1) << "draw " << draw;
        (draw < 0.5 ? sawSecond : sawFirst) = true;
    }
    EXPECT_TRUE(sawFirst && sawSecond);

    // An enemy beside the first point: with n = 2 the nearer enemy wins.
    Place(*engine, "2.2", 16, 13);
    engine->RecomputeMaps();
    EXPECT_EQ(assign(ListOf<Hex>({kTarget})), p1);
    // With n = 3 the hex distance to the target decides: from the taken
    // (14, 10) the first point is (11, 13), farther than (26, 10).
    EXPECT_EQ(assign(ListOf<Hex>({kTarget, {14, 10}})), p2);
}

// Two brigades two hexes from the target, with nothing taken: both points are
// the target, and every distance after the first equal to the best draws,
// P1 then P2 of each queued order in turn; a draw below 0.5 moves the choice.
TEST_F(DistributionTest, AttackTiesDrawInQueueAndPointOrder) {
    Place(*engine, "1.2.1", 20, 15);
    Place(*engine, "1.2.2.2", 20, 12);
    Place(*engine, "1.2.3.2", 20, 8);
    engine->RefreshOrders();
    bool sawFirst = false;
    bool sawSecond = false;
    for (std::uint32_t seed = 1; seed < 64 && !(sawFirst && sawSecond); ++seed) {
        SetRandomSeed(seed, false);
        RandomUniform(false); // the first brigade's second point
        const bool second = RandomUniform(false) < 0.5;
        const bool secondAgain = RandomUniform(false) < 0.5;
        const bool secondChosen = second || secondAgain;
        SetRandomSeed(seed, false);
        List<AIOrder> scratch;
        List<AIOrder> queue = ListOf<AIOrder>({OrderFor(kFirst), OrderFor(kSecond)});
        List<Hex> taken;
        ASSERT_TRUE(engine->Assign(OrderFor(kDivision, AIOrder::kAttack, kTarget), {20, 10},
                                   scratch, queue, taken, false, false));
        ASSERT_EQ(ListCount(scratch), 1);
        EXPECT_EQ(ListAt(scratch, 1)->value.organisation,
                  Record(*engine, secondChosen ? kSecond : kFirst))
            << "seed " << seed;
        EXPECT_EQ(ListAt(queue, 1)->value.organisation,
                  Record(*engine, secondChosen ? kFirst : kSecond));
        const double next = RandomUniform(false);
        SetRandomSeed(seed, false);
        for (int i = 0; i < 3; ++i) {
            RandomUniform(false);
        }
        EXPECT_EQ(next, RandomUniform(false)) << "three draws, no more";
        (secondChosen ? sawSecond : sawFirst) = true;
    }
    EXPECT_TRUE(sawFirst && sawSecond);
}

class ArmyWingTest : public DistributionTest {
protected:
    void SetUp() override {
        DistributionTest::SetUp();
        engine->headerFlags = 0x1;
        Place(*engine, "1.1", 20, 20);
        PlaceDivision();
    }

    void PlaceSecondDivision() {
        Place(*engine, "1.3.1", 30, 20);
        Place(*engine, "1.3.2.2", 30, 22);
    }
};

// Under an attack the nearest division takes the wing's target; with no
// objective to pick the chain ends there. Without the header bit the general
// distribution gives both divisions orders.
TEST_F(ArmyWingTest, AttackChainStartsAtTheNearestSubordinate) {
    PlaceSecondDivision();
    engine->RefreshOrders();
    const AIOrder parent = OrderFor(kWing, AIOrder::kAttack, kTarget);
    List<AIOrder> scratch = ListOf<AIOrder>({OrderFor(kSecondDivision), OrderFor(kDivision)});
    engine->Distribute(parent, scratch, false);
    ASSERT_EQ(ListCount(scratch), 2);
    EXPECT_EQ(In(scratch, kDivision).kind, AIOrder::kAttack);
    EXPECT_EQ(In(scratch, kDivision).target, kTarget);
    EXPECT_EQ(In(scratch, kSecondDivision).kind, AIOrder::kNoOrder);

    // A subordinate with an order of its own keeps the chain from running,
    // unless the changed flag is set; then the nearest is given the target
    // again when its own is held by the side to move, and kept when not.
    struct Case {
        Hex ownTarget;
        bool changed;
        int kind;
    } cases[] = {
        {{20, 12}, false, AIOrder::kDefend},
        {{20, 12}, true, AIOrder::kAttack},
        {{3, 3}, true, AIOrder::kDefend},
    };
    for (const Case& c : cases) {
        scratch = ListOf<AIOrder>(
            {OrderFor(kSecondDivision), OrderFor(kDivision, AIOrder::kDefend, c.ownTarget)});
        engine->Distribute(parent, scratch, c.changed);
        EXPECT_EQ(In(scratch, kDivision).kind, c.kind) << c.ownTarget.x << " " << c.changed;
        EXPECT_EQ(In(scratch, kSecondDivision).kind, AIOrder::kNoOrder);
    }

    engine->headerFlags = 0;
    scratch = ListOf<AIOrder>({OrderFor(kSecondDivision), OrderFor(kDivision)});
    engine->Distribute(parent, scratch, false);
    for (const AIOrder& order : scratch) {
        EXPECT_EQ(order.kind, AIOrder::kAttack);
    }
}

// The defend chain goes on only from a mounted or artillery subordinate.
TEST_F(ArmyWingTest, DefendChainStopsAtAnInfantrySubordinate) {
    PlaceSecondDivision();
    engine->RefreshOrders();
    List<AIOrder> scratch = ListOf<AIOrder>({OrderFor(kDivision), OrderFor(kSecondDivision)});
    engine->Distribute(OrderFor(kWing, AIOrder::kDefend, {30, 25}), scratch, false);
    EXPECT_EQ(In(scratch, kSecondDivision).kind, AIOrder::kDefend);
    EXPECT_EQ(In(scratch, kSecondDivision).target, Hex(30, 25));
    EXPECT_EQ(In(scratch, kDivision).kind, AIOrder::kNoOrder);
}

// A division made only of arrived reinforcements is shared out on the
// frontage beside the targets already given.
TEST_F(ArmyWingTest, ReinforcementPassAssignsArrivedSubordinates) {
    UnitStack group;
    group.hex = Hex(34, 30);
    ListAppend(group.units, UnitState(Record(*engine, "1.3.2.2")));
    ListAppend(engine->arrived[0], group);
    engine->RefreshOrders();
    ASSERT_TRUE(SummaryOf(kSecondDivision).onlyPending);

    const AIOrder parent = OrderFor(kWing, AIOrder::kAttack, kTarget);
    List<AIOrder> scratch = ListOf<AIOrder>(
        {OrderFor(kDivision, AIOrder::kAttack, kTarget), OrderFor(kSecondDivision)});
    Hex p1;
    Hex p2;
    engine->FrontagePoints(parent, SummaryOf(kWing).Centre(), ListOf<Hex>({kTarget}), p1, p2);
    engine->Distribute(parent, scratch, false);
    ASSERT_EQ(ListCount(scratch), 2);
    const AIOrder& arrived = In(scratch, kSecondDivision);
    EXPECT_EQ(arrived.kind, AIOrder::kAttack);
    EXPECT_TRUE(arrived.target == p1 || arrived.target == p2)
        << arrived.target.x << "," << arrived.target.y;
    EXPECT_NE(arrived.target, kTarget);
}

// A candidate objective of the current planning, eligible, weighted 1.
ObjectiveEntry Objective(const Hex& hex, int ownerForce) {
    ObjectiveEntry entry;
    entry.record = ObjectiveRecord{5, ownerForce, 0};
    entry.hex = hex;
    entry.weight = 1.0;
    entry.eligible = true;
    return entry;
}

// The wing's target and the one British objective are both held by the
// French, the side to move: no subordinate's own target ever stops the chain,
// which ends when the nearest subordinate has already taken a target.
TEST_F(ArmyWingTest, AttackChainOverHexesHeldByTheSideToMoveEnds) {
    PlaceSecondDivision();
    const Hex held(30, 24);
    Place(*engine, "1.2.2.1", kTarget.x, kTarget.y);
    Place(*engine, "1.3.2.1", held.x, held.y);
    engine->RefreshOrders();
    ListClear(engine->objectiveList);
    ListAppend(engine->objectiveList, Objective(held, 0));
    for (int kind : {AIOrder::kAttack, AIOrder::kAttackExtreme}) {
        List<AIOrder> scratch = ListOf<AIOrder>({OrderFor(kDivision), OrderFor(kSecondDivision)});
        engine->Distribute(OrderFor(kWing, kind, kTarget), scratch, false);
        EXPECT_EQ(In(scratch, kDivision).kind, kind);
        EXPECT_EQ(In(scratch, kDivision).target, kTarget);
        EXPECT_EQ(In(scratch, kSecondDivision).kind, kind);
        EXPECT_EQ(In(scratch, kSecondDivision).target, held);
    }
}

// A mounted subordinate passes the defend chain on to the defend pick's hex.
TEST_F(ArmyWingTest, DefendChainGoesOnFromAMountedSubordinate) {
    engine->RefreshOrders();
    const Hex own(24, 30);
    ListClear(engine->objectiveList);
    ListAppend(engine->objectiveList, Objective(own, kFrench));
    List<AIOrder> scratch = ListOf<AIOrder>({OrderFor(kFirst), OrderFor(kCavalry)});
    const Hex beside(20, 17);
    engine->Distribute(OrderFor(kWing, AIOrder::kDefend, beside), scratch, false);
    EXPECT_EQ(In(scratch, kCavalry).kind, AIOrder::kDefend);
    EXPECT_EQ(In(scratch, kCavalry).target, beside);
    EXPECT_EQ(In(scratch, kFirst).kind, AIOrder::kDefend);
    EXPECT_EQ(In(scratch, kFirst).target, own);
}

} // namespace
