// The whole planning of a corps, from the start of the side's A/I to the
// end of its need list: the stop at a chosen leader, scripts, the fall-back
// of a worn-out brigade, the counter-attack and the log.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/Ai/Control.h"
#include "src/Units/UnitFlag.h"
#include "src/util/HexGeometry.h"
#include "src/util/Log.h"
#include "tests/support/PlanBattle.h"
#include "tests/support/SmallBattle.h"
#include "tests/support/TestHome.h"

using namespace testing_support;

namespace {

const char* const kFrenchFormations[] = {"1", "1.2", "1.3", "1.2.2", "1.2.3", "1.3.2", "1.3.3"};

// The A/I log level raised while it lives.
class RaisedAiLog {
public:
    RaisedAiLog() { SetAiLogLevel(1); }
    ~RaisedAiLog() { SetAiLogLevel(0); }
    RaisedAiLog(const RaisedAiLog&) = delete;
    RaisedAiLog& operator=(const RaisedAiLog&) = delete;
};

class ControlPlanningTest : public ::testing::Test {
protected:
    Item* R(const char* path) { return Record(*engine, path); }
    const AIOrder* Stored(const char* path) {
        const AIOrderBook::Node* node = engine->orderBook.Find(R(path));
        return node == nullptr ? nullptr : &node->value;
    }
    // Need to the end of the list; the stops at chosen leaders counted, each
    // order placed as planned.
    int PlanToTheEnd() {
        int stops = 0;
        while (engine->Need(order, scratch)) {
            ++stops;
            engine->PlaceOrders(order, scratch);
        }
        return stops;
    }
    // The sequences of the script orders left in the script in force.
    std::vector<int> ScriptLeft() {
        std::vector<int> left;
        for (const AIScriptOrder& o : engine->aiScripts[0].orders) {
            left.push_back(o.sequence);
        }
        return left;
    }
    static Hex PlacedAt(const std::string& path) {
        for (int i = 0; i < kPlanPlacementCount; ++i) {
            if (path == kPlanPlacements[i].path) {
                return kPlanPlacements[i].hex;
            }
        }
        return Hex();
    }
    void RouteUnitsAt(const Hex& hex) {
        for (UnitState& unit : engine->stacks(hex.x, hex.y)) {
            if (unit.item->Kind() != kLeaderKind) {
                unit.flags |= UnitFlag::Routed;
            }
        }
    }

    TestHome home;
    std::unique_ptr<Control> engine = MakePlanBattle();
    AIOrder order;
    List<AIOrder> scratch;
};

// Every French formation gets one order, the script order due at the start
// is applied and used up, and "ai.log" holds lines of all four labels.
TEST_F(ControlPlanningTest, TheSideIsPlannedToTheEndWithEachLabelLogged) {
    const RaisedAiLog raised;
    engine->SetAutomatic(0, false);
    EXPECT_EQ(PlanToTheEnd(), 0);

    EXPECT_EQ(engine->orderBook.Count(0), static_cast<int>(std::size(kFrenchFormations)));
    for (const char* path : kFrenchFormations) {
        EXPECT_NE(Stored(path), nullptr) << path;
    }
    ASSERT_NE(Stored("1.2.2"), nullptr);
    EXPECT_EQ(Stored("1.2.2")->kind, AIOrder::kAttack);
    EXPECT_EQ(Stored("1.2.2")->target, kPlanBridge);
    EXPECT_EQ(Stored("1.2.2")->sequence, 1);
    EXPECT_EQ(ScriptLeft(), std::vector<int>{2}) << "the order of an hour later waits";
    EXPECT_EQ(engine->CurrentOrder()->organisation, R("1.2.2")) << "sequence 1 comes first";

    const std::string log = home.Read("Logs/ai.log");
    for (const char* label : {" Prime: ", " Need : ", " Scrip: ", " Place: "}) {
        EXPECT_NE(log.find(label), std::string::npos) << label << " in\n" << log;
    }
    EXPECT_NE(log.find("10:00 Scrip: F Brigade  (1re Brigade         ): A  "), std::string::npos)
        << log;
}

// The person commands 1re Division: Need stops there until its order is
// placed; the script order of a brigade under it is used up unapplied.
TEST_F(ControlPlanningTest, AChosenLeaderStopsThePlanningAndKeepsTheScriptsOff) {
    List<Item*> leaders;
    ListAppend(leaders, R("1.2.1"));
    engine->SetCommandControl(0, leaders);

    ASSERT_TRUE(engine->Need(order, scratch));
    EXPECT_EQ(order.organisation, R("1.2"));
    ASSERT_TRUE(engine->Need(order, scratch)) << "it waits for the person's order";
    EXPECT_EQ(order.organisation, R("1.2"));
    const int waiting = ListCount(engine->needList);

    order.SetOrder(AIOrder::kDefend, kPlanFarm.x, kPlanFarm.y, 0);
    engine->PlaceOrders(order, scratch);
    EXPECT_EQ(ListCount(engine->needList), waiting - 1 + ListCount(scratch));
    EXPECT_NE(engine->needList.begin()->organisation, R("1.2"));

    EXPECT_EQ(PlanToTheEnd(), 0);
    ASSERT_NE(Stored("1.2"), nullptr);
    EXPECT_EQ(Stored("1.2")->kind, AIOrder::kDefend);
    EXPECT_EQ(Stored("1.2")->target, kPlanFarm);
    EXPECT_EQ(ScriptLeft(), std::vector<int>{2});
    ASSERT_NE(Stored("1.2.2"), nullptr);
    EXPECT_EQ(Stored("1.2.2")->sequence, 0) << "the script order was not applied";
    for (const char* path : kFrenchFormations) {
        EXPECT_NE(Stored(path), nullptr) << path;
    }
}

// A routed brigade within reach of the enemy falls back to the fall-back
// distance; its order keeps its kind and loses its place in the sequence.
TEST_F(ControlPlanningTest, AWornOutBrigadeFallsBackToTheFallBackDistance) {
    // The Light Brigade closes in on 3e Brigade, which is routed.
    for (const Hex& hex : {Hex(13, 10), Hex(13, 11)}) {
        ListClear(engine->stacks(hex.x, hex.y));
    }
    Place(*engine, "2.3.1", 11, 10);
    Place(*engine, "2.3.2", 11, 10);
    Place(*engine, "2.3.3", 11, 11);
    RouteUnitsAt(Hex(8, 10));
    RouteUnitsAt(Hex(8, 11));
    engine->SetAutomatic(0, false);
    ASSERT_LT(engine->EnemyDistance(8, 10), 5);

    EXPECT_EQ(PlanToTheEnd(), 0);

    const AIOrder* fallen = Stored("1.3.2");
    ASSERT_NE(fallen, nullptr);
    EXPECT_EQ(engine->EnemyDistance(fallen->target.x, fallen->target.y),
              engine->aiParameters[AIParameters::SkirmisherRange]);
    EXPECT_EQ(fallen->sequence, 0);
    EXPECT_NE(fallen->kind, AIOrder::kNoOrder);
}

// With the farm outweighed by the enemy around it and no attack toward it,
// the "No Order" brigade whose commander stands nearest gets the attack.
TEST_F(ControlPlanningTest, TheCounterAttackTakesTheNearestBrigadeWithoutOrders) {
    // A French stance that is neither attack nor defend leaves every
    // formation without orders; the French units count nothing routed.
    engine->nationValues[1] = AIOrder::kNoOrder;
    ListClear(engine->aiScripts[0].orders);
    for (int i = 0; i < kPlanPlacementCount; ++i) {
        if (kPlanPlacements[i].path[0] == '1') {
            RouteUnitsAt(kPlanPlacements[i].hex);
        }
    }
    const char* const brigades[] = {"1.2.2", "1.2.3", "1.3.2", "1.3.3"};
    std::multiset<int> distances;
    const char* nearest = nullptr;
    int best = INT_MAX;
    for (const char* path : brigades) {
        const int distance = HexDistance(PlacedAt(std::string(path) + ".1"), kPlanFarm);
        distances.insert(distance);
        if (distance < best) {
            best = distance;
            nearest = path;
        }
    }
    ASSERT_EQ(distances.count(best), 1u) << "the fixture's commanders must not tie";
    ASSERT_NE(nearest, nullptr);
    engine->SetAutomatic(0, false);

    EXPECT_EQ(PlanToTheEnd(), 0);

    for (const char* path : brigades) {
        SCOPED_TRACE(path);
        const AIOrder* brigade = Stored(path);
        ASSERT_NE(brigade, nullptr);
        if (std::string(path) == nearest) {
            EXPECT_EQ(brigade->kind, AIOrder::kAttack);
            EXPECT_EQ(brigade->target, kPlanFarm);
            EXPECT_EQ(brigade->sequence, 0);
        } else {
            EXPECT_EQ(brigade->kind, AIOrder::kNoOrder);
        }
    }
}

} // namespace
