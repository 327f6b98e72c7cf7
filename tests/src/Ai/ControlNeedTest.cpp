// The need list worked down a corps: expansion, the stop at a chosen leader,
// scripts, placing, and the fall-back of worn-out organisations.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/Ai/Control.h"
#include "src/Units/ObjectiveRecord.h"
#include "src/Units/UnitFlag.h"
#include "src/Units/UnitStack.h"
#include "src/util/HexGeometry.h"
#include "tests/support/PlanBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

const char* const kFormations[] = {"1", "1.2", "1.3", "1.2.2", "1.2.3", "1.3.2", "1.3.3"};

// The plan battle's corps (1: divisions 1.2 and 1.3 of two brigades each),
// each brigade here its leader (.1) and one unit (.2), against one British
// unit, on a map of its own.
class ControlNeedTest : public ::testing::Test {
protected:
    ControlNeedTest() {
        SetTurn(*engine, 0, 0);
        SetClock(*engine, 10, 0);
        Place(*engine, "1.1", 3, 10);
        Place(*engine, "1.2.1", 2, 8);
        Place(*engine, "1.3.1", 2, 12);
        const struct {
            const char* path;
            int x, y;
        } brigades[] = {{"1.2.2", 4, 7}, {"1.2.3", 4, 9}, {"1.3.2", 4, 11}, {"1.3.3", 4, 13}};
        for (const auto& b : brigades) {
            Place(*engine, (std::string(b.path) + ".1").c_str(), b.x, b.y);
            Place(*engine, (std::string(b.path) + ".2").c_str(), b.x, b.y);
        }
        Place(*engine, "2.1", 16, 10);
        Place(*engine, "2.2.2", 16, 10);
        Refresh();
    }

    void Refresh() {
        engine->RecomputeMaps();
        engine->RefreshOrders();
    }
    Item* R(const char* path) { return Record(*engine, path); }
    // The "No Order" order of the organisation, as its summary gives it.
    AIOrder NoOrder(const char* path) {
        const OrgSummary& summary = engine->orderBook.SummaryFor(R(path));
        return AIOrder(R(path), AIOrder::kNoOrder, Hex(), summary.extent, summary.commander,
                       summary.commanderHex, 0);
    }
    const AIOrder* Stored(const char* path) {
        const AIOrderBook::Node* node = engine->orderBook.Find(R(path));
        return node == nullptr ? nullptr : &node->value;
    }
    std::set<const Item*> StoredOrganisations() {
        std::set<const Item*> organisations;
        for (const AIOrder& order : engine->orderBook.Orders(0)) {
            EXPECT_TRUE(organisations.insert(order.organisation).second)
                << "two orders for " << order.organisation->name.c_str();
        }
        return organisations;
    }
    std::set<const Item*> AllFormations() {
        std::set<const Item*> all;
        for (const char* path : kFormations) {
            all.insert(R(path));
        }
        return all;
    }

    std::unique_ptr<Control> engine = MakeSmallBattle(20, 20, kPlanOrderOfBattle);
    AIOrder order;
    List<AIOrder> scratch;
};

TEST_F(ControlNeedTest, WorksTheTreeDownToEveryFormation) {
    ListAppend(engine->needList, NoOrder("1"));
    engine->mover.cacheReset = false;

    EXPECT_FALSE(engine->Need(order, scratch));

    EXPECT_TRUE(engine->needList.IsEmpty());
    EXPECT_EQ(StoredOrganisations(), AllFormations());
    EXPECT_TRUE(engine->mover.cacheReset);
    ASSERT_NE(engine->CurrentOrder(), nullptr);
    EXPECT_EQ(engine->CurrentOrder(), &ListAt(engine->orderBook.Orders(0), 1)->value);
    // A brigade's expansion is empty: its children are no formations.
    EXPECT_TRUE(scratch.IsEmpty());
}

// The organisation whose commander the person chose waits, with its
// subordinates expanded, until its order is placed; then the planning goes on.
TEST_F(ControlNeedTest, StopsAtAChosenLeaderUntilTheOrderIsPlaced) {
    ListAppend(engine->chosenLeaders[0], nullptr); // a leader path that named no record
    ListAppend(engine->chosenLeaders[0], R("1.2.1"));
    AIOrder held = NoOrder("1.2.3");
    held.SetOrder(AIOrder::kAttack, 12, 9, 0);
    engine->orderBook.ReplaceBack(held);
    ListAppend(engine->needList, NoOrder("1"));
    engine->mover.cacheReset = false;

    ASSERT_TRUE(engine->Need(order, scratch));
    EXPECT_EQ(order.organisation, R("1.2"));
    EXPECT_EQ(engine->needList.begin()->organisation, R("1.2"));
    EXPECT_TRUE(engine->mover.cacheReset);
    // The stored order of a subordinate first, then a new one for each other.
    std::vector<std::pair<const Item*, int>> expanded;
    for (const AIOrder& o : scratch) {
        expanded.emplace_back(o.organisation, o.kind);
    }
    EXPECT_EQ(expanded, (std::vector<std::pair<const Item*, int>>{
                            {R("1.2.3"), AIOrder::kAttack}, {R("1.2.2"), AIOrder::kNoOrder}}));

    // Asked again before the person answers, it stops at the same place.
    ASSERT_TRUE(engine->Need(order, scratch));
    EXPECT_EQ(order.organisation, R("1.2"));

    order.SetOrder(AIOrder::kDefend, 6, 8, 0);
    engine->PlaceOrders(order, scratch);
    EXPECT_NE(engine->needList.begin()->organisation, R("1.2"));
    ASSERT_NE(Stored("1.2"), nullptr);
    EXPECT_EQ(Stored("1.2")->kind, AIOrder::kDefend);

    EXPECT_FALSE(engine->Need(order, scratch));
    EXPECT_EQ(StoredOrganisations(), AllFormations());
    EXPECT_EQ(Stored("1.2")->kind, AIOrder::kDefend) << "the person's order stays";
}

TEST_F(ControlNeedTest, AnAnonymousChosenCommanderDoesNotStop) {
    ListAppend(engine->chosenLeaders[0], R("1.2.1"));
    ListAt(engine->stacks(2, 8), 1)->value.flags |= UnitFlag::AnonymousLeader;
    Refresh();
    ListAppend(engine->needList, NoOrder("1"));

    EXPECT_FALSE(engine->Need(order, scratch));
    EXPECT_EQ(StoredOrganisations(), AllFormations());
}

// The placed order replaces the organisation's earlier one, the list is
// sorted by sequence and its first order made current; the scratch orders
// queue behind the rest of the need list.
TEST_F(ControlNeedTest, PlacingReplacesSortsAndQueuesTheScratchOrders) {
    AIOrder second = NoOrder("1.2.3");
    second.SetOrder(AIOrder::kAttack, 10, 10, 2);
    engine->orderBook.ReplaceBack(NoOrder("1.2.2"));
    engine->orderBook.ReplaceBack(second);
    engine->orderBook.ReplaceBack(NoOrder("1.3.2"));
    ListAppend(engine->needList, NoOrder("1.2"));
    ListAppend(engine->needList, NoOrder("1.3"));
    AIOrder placed = NoOrder("1.2.2");
    placed.SetOrder(AIOrder::kDefend, 5, 5, 3);
    ListAppend(scratch, NoOrder("1.3.3"));
    ListAppend(scratch, NoOrder("1"));

    engine->PlaceOrders(placed, scratch);

    std::vector<std::pair<const Item*, int>> stored;
    for (const AIOrder& o : engine->orderBook.Orders(0)) {
        stored.emplace_back(o.organisation, o.sequence);
    }
    EXPECT_EQ(stored, (std::vector<std::pair<const Item*, int>>{
                          {R("1.2.3"), 2}, {R("1.2.2"), 3}, {R("1.3.2"), 0}}));
    ASSERT_NE(engine->CurrentOrder(), nullptr);
    EXPECT_EQ(engine->CurrentOrder(), &ListAt(engine->orderBook.Orders(0), 1)->value);
    EXPECT_EQ(engine->cursor, Hex(4, 9)) << "the current order's walk has started";
    EXPECT_EQ(Stored("1.2.2")->kind, AIOrder::kDefend);
    std::vector<const Item*> queued;
    for (const AIOrder& o : engine->needList) {
        queued.push_back(o.organisation);
    }
    EXPECT_EQ(queued, (std::vector<const Item*>{R("1.3"), R("1.3.3"), R("1")}));
}

// Script orders are used up when their date comes: applied to the order
// unless a chosen leader commands one of its superiors, removed either way.
TEST_F(ControlNeedTest, ScriptOrdersApplyAtTheirDateAndAreUsedUp) {
    const Date today = *engine;
    Date later = today;
    later.AddMinutes(60);
    Date earlier = today;
    earlier.year -= 1;
    struct Case {
        const char* name;
        bool underChosenLeader;
        int kind;
        Hex target;
        int sequence;
        bool changed;
    };
    const Case cases[] = {
        {"the last order due wins", false, AIOrder::kAttackExtreme, Hex(9, 9), 3, true},
        {"under a chosen leader nothing applies", true, AIOrder::kNoOrder, Hex(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->orderBook.ClearSide(0);
        ListClear(engine->chosenLeaders[0]);
        if (c.underChosenLeader) {
            ListAppend(engine->chosenLeaders[0], R("1.1"));
            engine->orderBook.ReplaceBack(NoOrder("1"));
        }
        List<AIScriptOrder>& script = engine->aiScripts[0].orders;
        ListClear(script);
        const AIScriptOrder orders[] = {
            {R("1.2"), today, Hex(5, 5), AIOrder::kDefend, 1},
            {R("1.2"), later, Hex(6, 6), AIOrder::kAttack, 2},
            {R("1.2"), earlier, Hex(9, 9), AIOrder::kAttackExtreme, 3},
            {R("1.3"), earlier, Hex(7, 7), AIOrder::kAttack, 4},
        };
        for (const AIScriptOrder& o : orders) {
            ListAppend(script, o);
        }
        AIOrder division = NoOrder("1.2");
        bool changed = false;

        engine->ApplyScript(division, changed);

        EXPECT_EQ(division.kind, c.kind);
        EXPECT_EQ(division.target, c.target);
        EXPECT_EQ(division.sequence, c.sequence);
        EXPECT_EQ(changed, c.changed);
        std::vector<int> left;
        for (const AIScriptOrder& o : script) {
            left.push_back(o.sequence);
        }
        EXPECT_EQ(left, (std::vector<int>{2, 4})) << "the later order and the other division's";
    }
}

// An arrived organisation that holds an order other than "No Order" keeps
// it, moved to the back of the list, and the list's first order is current.
TEST_F(ControlNeedTest, AnArrivedOrganisationKeepsItsOrderAtTheBack) {
    UnitStack group;
    group.hex = Hex(0, 10);
    ListAppend(group.units, UnitState(R("1.3.3.2")));
    ListAppend(engine->arrived[0], group);
    ListClear(engine->stacks(4, 13));
    Refresh();
    AIOrder arrived = NoOrder("1.3.3");
    arrived.SetOrder(AIOrder::kAttack, 12, 12, 0);
    engine->orderBook.ReplaceBack(arrived);
    engine->orderBook.ReplaceBack(NoOrder("1.2.2"));

    EXPECT_FALSE(engine->Need(order, scratch));

    std::vector<const Item*> stored;
    for (const AIOrder& o : engine->orderBook.Orders(0)) {
        stored.push_back(o.organisation);
    }
    EXPECT_EQ(stored, (std::vector<const Item*>{R("1.2.2"), R("1.3.3")}));
    EXPECT_EQ(Stored("1.3.3")->kind, AIOrder::kAttack);
    EXPECT_EQ(Stored("1.3.3")->target, Hex(12, 12));
    EXPECT_EQ(engine->CurrentOrder(), &ListAt(engine->orderBook.Orders(0), 1)->value);
}

// An arrived organisation without an order defends the side's objective
// that the defend pick gives, else attacks the weighted pick, and the
// objective's score grows by its effective strength.
TEST_F(ControlNeedTest, AnArrivedOrganisationWithoutOrdersTakesAnObjective) {
    struct Case {
        const char* name;
        int ownerForce; // of the one objective, at (6, 10); -1: none
        int kind;       // -1: no order
    };
    const Case cases[] = {
        {"its own side's objective", 1, AIOrder::kDefend},
        {"only the enemy's objective", 0, AIOrder::kAttack},
        {"no objective", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->orderBook.ClearSide(0);
        ListClear(engine->arrived[0]);
        ListClear(engine->stacks(4, 13));
        engine->objectives(6, 10) = ObjectiveRecord{};
        if (c.ownerForce >= 0) {
            engine->objectives(6, 10) = ObjectiveRecord{50, c.ownerForce, 0};
        }
        SetTurn(*engine, 0, 1);
        UnitStack group;
        group.hex = Hex(0, 10);
        ListAppend(group.units, UnitState(R("1.3.3.2")));
        ListAppend(engine->arrived[0], group);
        Refresh();
        engine->RebuildObjectives(0);
        const int before =
            engine->objectiveList.IsEmpty() ? 0 : engine->objectiveList.begin()->score;

        EXPECT_FALSE(engine->Need(order, scratch));

        const AIOrder* arrived = Stored("1.3.3");
        if (c.kind < 0) {
            EXPECT_EQ(arrived, nullptr);
            continue;
        }
        ASSERT_NE(arrived, nullptr);
        EXPECT_EQ(arrived->kind, c.kind);
        EXPECT_EQ(arrived->target, Hex(6, 10));
        EXPECT_EQ(arrived->sequence, 0);
        EXPECT_EQ(engine->objectiveList.begin()->score,
                  before + engine->orderBook.SummaryFor(R("1.3.3")).effective);
        EXPECT_EQ(engine->CurrentOrder(), arrived) << "its list's only order is current";
    }
}

// Within the fall-back distance a worn-out Division or Brigade gets a target
// as far from the enemy as the search reaches; the others keep their orders.
TEST_F(ControlNeedTest, WornOutOrganisationsFallBack) {
    constexpr std::uint32_t kRouted = UnitFlag::Routed;
    constexpr std::uint32_t kDisordered = UnitFlag::Disordered;
    struct Case {
        const char* name;
        int kind;
        int strength;        // of the brigade's unit
        std::uint32_t flags; // its flags
        int fatigue;         // its fatigue points: 300 halves its effective strength
        int enemyX;          // where the enemy stands (the brigade at (8, 10))
        bool chosen;         // the brigade's commander chosen by the person
        int newKind;         // -1: the order is left as it was
    };
    const Case cases[] = {
        {"routed, two hexes off", AIOrder::kNoOrder, 600, kRouted, 0, 10, false, AIOrder::kDefend},
        {"an attack keeps its kind", AIOrder::kAttack, 600, kRouted, 0, 10, false,
         AIOrder::kAttack},
        {"a quarter left is worn out", AIOrder::kDefend, 600, kDisordered, 300, 10, false,
         AIOrder::kDefend},
        {"at full strength", AIOrder::kNoOrder, 600, 0, 0, 10, false, -1},
        {"no strength is not worn out", AIOrder::kNoOrder, 0, kRouted, 0, 10, false, -1},
        {"at the fall-back distance", AIOrder::kNoOrder, 600, kRouted, 0, 13, false, -1},
        {"commanded by the person", AIOrder::kNoOrder, 600, kRouted, 0, 10, true, -1},
        {"an extreme order with a quarter left", AIOrder::kAttackExtreme, 600, kDisordered, 300, 10,
         false, -1},
        {"an extreme order with nothing left", AIOrder::kDefendExtreme, 600, kRouted, 0, 10, false,
         AIOrder::kDefendExtreme},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto battle = MakeSmallBattle(20, 20, kPlanOrderOfBattle);
        SetTurn(*battle, 0, 1);
        Place(*battle, "1.2.2.1", 8, 10);
        UnitState& unit = Place(*battle, "1.2.2.2", 8, 10);
        unit.strength = c.strength;
        unit.flags |= c.flags;
        unit.value16 = c.fatigue;
        Place(*battle, "2.2.2", c.enemyX, 10);
        if (c.chosen) {
            ListAppend(battle->chosenLeaders[0], Record(*battle, "1.2.2.1"));
        }
        battle->RecomputeMaps();
        battle->RefreshOrders();
        const OrgSummary& summary = battle->orderBook.SummaryFor(Record(*battle, "1.2.2"));
        AIOrder brigade(Record(*battle, "1.2.2"), AIOrder::kNoOrder, Hex(), summary.extent,
                        summary.commander, summary.commanderHex, 0);
        brigade.SetOrder(c.kind, 12, 12, 4);
        battle->orderBook.ReplaceBack(brigade);

        EXPECT_FALSE(battle->Need(order, scratch));

        const AIOrder& after = battle->orderBook.Find(Record(*battle, "1.2.2"))->value;
        if (c.newKind < 0) {
            EXPECT_EQ(after.kind, c.kind);
            EXPECT_EQ(after.target, Hex(12, 12));
            EXPECT_EQ(after.sequence, 4);
            continue;
        }
        EXPECT_EQ(after.kind, c.newKind);
        EXPECT_EQ(after.sequence, 0);
        EXPECT_EQ(battle->EnemyDistance(after.target.x, after.target.y),
                  battle->aiParameters[AIParameters::SkirmisherRange]);
    }
}

// The search climbs the enemy distance one hex at a time; it repeats for the
// same cursor and clock, and fails where no neighbour lies farther away.
TEST_F(ControlNeedTest, TheFallBackSearchClimbsAwayFromTheEnemy) {
    Hex to;
    ASSERT_TRUE(engine->FallBackHex(Hex(15, 10), to));
    EXPECT_EQ(engine->EnemyDistance(to.x, to.y), 5);
    EXPECT_EQ(HexDistance(Hex(15, 10), to), 4) << "each step one hex farther";
    Hex again;
    ASSERT_TRUE(engine->FallBackHex(Hex(15, 10), again));
    EXPECT_EQ(again, to);
    // Equal neighbours are drawn between: another cursor, another seed.
    std::set<std::pair<int, int>> reached;
    for (int y = 0; y < 20; ++y) {
        engine->cursor = Hex(0, y);
        ASSERT_TRUE(engine->FallBackHex(Hex(15, 10), again));
        EXPECT_EQ(engine->EnemyDistance(again.x, again.y), 5);
        reached.emplace(again.x, again.y);
    }
    EXPECT_GT(reached.size(), 1u);

    auto pinned = MakeSmallBattle(3, 3, kPlanOrderOfBattle);
    Place(*pinned, "1.2.2.2", 0, 0);
    Place(*pinned, "2.2.2", 1, 1);
    pinned->RecomputeMaps();
    Hex none;
    EXPECT_FALSE(pinned->FallBackHex(Hex(0, 0), none));
}

} // namespace
