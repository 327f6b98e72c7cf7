#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/addons/lib/RandomSource.h"
#include "platform/clock/Clock.h"
#include "src/Ai/Control.h"
#include "src/Units/UnitFlag.h"
#include "src/util/Dice.h"
#include "src/util/Log.h"
#include "tests/support/PlanBattle.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::kPlanBridge;
using testing_support::kPlanFarm;
using testing_support::kPlanVillage;
using testing_support::MakePlanBattle;
using testing_support::MakeSmallBattle;
using testing_support::Place;
using testing_support::Record;

ObjectiveEntry Entry(int owner, int score, double weight, bool eligible, const Hex& hex = Hex()) {
    ObjectiveEntry entry;
    entry.record.value = 10;
    entry.record.owner = owner;
    entry.hex = hex;
    entry.score = score;
    entry.weight = weight;
    entry.eligible = eligible;
    return entry;
}

// The index of the entry in the list; -1 for null.
int IndexOf(const List<ObjectiveEntry>& list, const ObjectiveEntry* entry) {
    int index = 0;
    for (const ObjectiveEntry& candidate : list) {
        if (&candidate == entry) {
            return index;
        }
        ++index;
    }
    return -1;
}

// A seed of the global RandomSC whose next draw lies in [low, high).
std::uint32_t SeedDrawing(double low, double high) {
    for (std::uint32_t seed = 1; seed < 100000; ++seed) {
        SetRandomSeed(seed, false);
        const double draw = RandomUniform(false);
        if (draw >= low && draw < high) {
            SetRandomSeed(seed, false);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed draws in [" << low << ", " << high << ")";
    return 0;
}

// The system clock again when the test ends, also when an assertion ends it.
struct SystemClockAfter {
    ~SystemClockAfter() { Clock::UseSystemClock(); }
};

// Fixes the clock at a moment whose clock-seeded sources draw in [low, high).
bool FixClockDrawing(double low, double high) {
    for (int millisecond = 0; millisecond < 1000; ++millisecond) {
        Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0, 0, millisecond));
        RandomSource probe;
        const double draw = probe.next();
        if (draw >= low && draw < high) {
            return true;
        }
    }
    return false;
}

TEST(ControlPrimeTest, SideStrengthCountsEachUnitByItsState) {
    struct Case {
        const char* name;
        const char* path;
        std::uint32_t flags;
        int fatigue;
        long long expected; // for side 0, the French
    };
    const std::vector<Case> cases = {
        {"fresh", "1.2.2", 0, 0, 600},
        {"routed", "1.2.2", UnitFlag::Routed, 0, 0},
        {"uncrewed battery", "1.2.4", UnitFlag::Uncrewed, 0, 0},
        {"disordered", "1.2.2", UnitFlag::Disordered, 0, 300},
        {"tired", "1.2.2", 0, 300, 300},
        {"tired and disordered", "1.2.2", UnitFlag::Disordered, 599, 150},
        {"worn out", "1.2.2", 0, 600, 0},
        {"battery counts 25 a gun", "1.2.4", 0, 0, 200},
        {"the enemy counts against", "3.2", 0, 0, -700},
        {"a leader counts nothing", "1.2.1", 0, 0, 0},
        {"supply counts nothing", "2", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = MakeSmallBattle(4, 4);
        UnitState& unit = Place(*engine, c.path, 1, 1);
        unit.flags |= c.flags;
        unit.value16 = c.fatigue;
        EXPECT_EQ(engine->SideStrengthValue(1, 1, 0), c.expected);
        EXPECT_EQ(engine->SideStrengthValue(1, 1, 1), -c.expected);
    }

    // With a formation only its units count; off the map nothing does.
    auto engine = MakeSmallBattle(4, 4);
    Place(*engine, "1.2.2", 1, 1);
    Place(*engine, "3.2", 1, 1);
    EXPECT_EQ(engine->SideStrengthValue(1, 1, 0), -100);
    EXPECT_EQ(engine->SideStrengthValue(1, 1, 0, Record(*engine, "1.2")), 600);
    EXPECT_EQ(engine->SideStrengthValue(1, 1, 1, Record(*engine, "3")), 700);
    EXPECT_EQ(engine->SideStrengthValue(-1, -1, 0), 0);
    EXPECT_EQ(engine->SideStrengthValue(4, 1, 0), 0);
}

// One objective at (10, 2) of a 30 x 5 map; French infantry 6 hexes from it,
// British infantry 2 hexes from it and French hussars 15 hexes away.
class ScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = MakeSmallBattle(30, 5);
        Place(*engine, "1.2.2", 4, 2);
        Place(*engine, "3.2", 12, 2);
        Place(*engine, "1.2.3", 25, 2);
        SetOwner(0);
    }
    void SetOwner(int force) { engine->objectives(kHex.x, kHex.y) = ObjectiveRecord{40, force, 0}; }
    const ObjectiveEntry& Scored(int side) {
        engine->RebuildObjectives(side);
        EXPECT_EQ(ListCount(engine->objectiveList), 1);
        return ListAt(engine->objectiveList, 0)->value;
    }

    static constexpr Hex kHex{10, 2};
    std::unique_ptr<Control> engine;
};

TEST_F(ScoreTest, ScoreSumsTheSideStrengthWithinTheRadius) {
    EXPECT_EQ(Scored(0).score, 600 - 700);
    EXPECT_EQ(Scored(1).score, 700 - 600);
    EXPECT_EQ(Scored(0).hex, kHex);
    EXPECT_EQ(Scored(0).record, (ObjectiveRecord{40, 0, 0}));
    // Strengths from a hostile file saturate the score instead of wrapping.
    Place(*engine, "1.2.4", 9, 2).strength = INT_MAX;
    Place(*engine, "1.2.4", 11, 2).strength = INT_MAX;
    EXPECT_EQ(Scored(0).score, INT_MAX);
    EXPECT_EQ(Scored(1).score, INT_MIN);
}

// A defend order of the side aimed within the radius adds its own units in
// the part of its area beyond the radius; an attack order or one aimed
// farther away adds nothing.
TEST_F(ScoreTest, DefendOrdersAimedNearTheObjectiveAddTheirFarUnits) {
    struct Case {
        const char* name;
        int kind;
        Hex target;
        int expected;
    };
    const std::vector<Case> cases = {
        {"defend at the objective", AIOrder::kDefend, kHex, -100 + 400},
        {"defend (extreme) within reach", AIOrder::kDefendExtreme, Hex(19, 2), -100 + 400},
        {"defend beyond reach", AIOrder::kDefend, Hex(21, 2), -100},
        {"defend without target", AIOrder::kDefend, Hex(), -100},
        {"attack at the objective", AIOrder::kAttack, kHex, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->orderBook.ClearAll();
        HexRect area;
        area.Include(4, 2);
        area.Include(25, 2);
        // The brigade holds the infantry (within reach, already counted) and
        // the hussars (beyond it).
        engine->orderBook.Append(
            0, AIOrder(Record(*engine, "1.2"), c.kind, c.target, area, UnitState(), Hex(), 0));
        EXPECT_EQ(Scored(0).score, c.expected);
    }
}

// Eligible: the side opposing the entry's owner stands within reach of it,
// for whichever side is planned.
TEST_F(ScoreTest, AnObjectiveIsEligibleWhenItsOwnersEnemyStandsWithinReach) {
    struct Case {
        const char* name;
        int owner;
        Hex removed; // the hex cleared of its units, or none
        bool eligible;
    };
    const Hex french(4, 2);
    const Hex british(12, 2);
    const std::vector<Case> cases = {
        {"British, both near", 0, Hex(), true},
        {"French, both near", 1, Hex(), true},
        {"British, only British near", 0, french, false},
        {"French, only British near", 1, french, true},
        {"French, only French near", 1, british, false},
        {"nobody's", -1, Hex(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetOwner(c.owner);
        if (c.removed != Hex()) {
            ListClear(engine->stacks(c.removed.x, c.removed.y));
        }
        EXPECT_EQ(Scored(0).eligible, c.eligible);
        EXPECT_EQ(Scored(1).eligible, c.eligible);
    }
    // The hussars, 15 hexes off, are out of reach.
    SetUp();
    SetOwner(0);
    ListClear(engine->stacks(french.x, french.y));
    Place(*engine, "1.2.3", 21, 2);
    EXPECT_FALSE(Scored(0).eligible);
    Place(*engine, "1.2.3", 20, 2);
    EXPECT_TRUE(Scored(0).eligible);
}

// The list holds the hexes valued above 0, column by column; exit hexes and
// hexes without objective are left out.
TEST(ControlPrimeTest, ObjectiveListTakesHexesValuedAboveZeroByColumn) {
    auto engine = MakePlanBattle();
    engine->objectives(3, 1) = ObjectiveRecord{20, 0, 0};
    engine->objectives(3, 3) = ObjectiveRecord{-10, 1, 0};
    engine->objectives(14, 2) = ObjectiveRecord{-1, 0, 0};
    engine->RebuildObjectives(0);
    std::vector<Hex> hexes;
    for (const ObjectiveEntry& entry : engine->objectiveList) {
        hexes.push_back(entry.hex);
    }
    EXPECT_EQ(hexes, (std::vector<Hex>{Hex(3, 1), kPlanFarm, kPlanVillage, kPlanBridge}));
}

TEST(ControlPrimeTest, WeightsScaleTheOtherSidesScoresBetweenTheirExtremes) {
    auto engine = MakePlanBattle();
    engine->objectives(3, 1) = ObjectiveRecord{20, 0, 0};
    engine->RebuildObjectives(0);
    int low = INT_MAX;
    int high = INT_MIN;
    for (const ObjectiveEntry& entry : engine->objectiveList) {
        if (entry.record.owner == 0) {
            low = std::min(low, entry.score);
            high = std::max(high, entry.score);
        }
    }
    ASSERT_LT(low, high);
    for (const ObjectiveEntry& entry : engine->objectiveList) {
        SCOPED_TRACE(entry.hex.x);
        // The French entry (the farm) keeps weight 0.
        const double expected =
            entry.record.owner == 0 ? static_cast<double>(entry.score - low) / (high - low) : 0.0;
        EXPECT_DOUBLE_EQ(entry.weight, expected);
    }
    // For the British the farm is the other side's only entry: maximum and
    // minimum are equal, and it weighs 1.
    engine->RebuildObjectives(1);
    for (const ObjectiveEntry& entry : engine->objectiveList) {
        SCOPED_TRACE(entry.hex.x);
        EXPECT_EQ(entry.weight, entry.hex == kPlanFarm ? 1.0 : 0.0);
    }
}

// The walk adds the weight of every entry of the other side and takes the
// first eligible one whose running sum reaches the draw times the eligible
// total.
TEST(ControlPrimeTest, WeightedPickWalksTheOtherSidesWeightsWithOneDraw) {
    auto engine = MakeSmallBattle(4, 4);
    // British entries (force 0) are the other side's for the French.
    ListAppend(engine->objectiveList, Entry(0, 0, 0.4, false));
    ListAppend(engine->objectiveList, Entry(1, 0, 5.0, true)); // French: never taken
    ListAppend(engine->objectiveList, Entry(0, 0, 0.2, true));
    ListAppend(engine->objectiveList, Entry(0, 0, 1.0, true));
    // Total 1.2; at the second British entry the running sum is 0.6.
    struct Case {
        double low, high;
        int expected;
    };
    for (const Case& c : {Case{0.0, 0.5, 2}, Case{0.5, 1.0, 3}}) {
        SCOPED_TRACE(c.low);
        SeedDrawing(c.low, c.high);
        EXPECT_EQ(IndexOf(engine->objectiveList, engine->WeightedPick(0)), c.expected);
    }
    // All eligible weights 0: the first eligible entry of the other side.
    ListAt(engine->objectiveList, 3)->value.weight = 0.0; // 1-based
    ListAt(engine->objectiveList, 4)->value.weight = 0.0;
    SeedDrawing(0.9, 1.0);
    EXPECT_EQ(IndexOf(engine->objectiveList, engine->WeightedPick(0)), 2);
}

TEST(ControlPrimeTest, DefendPickBreaksTiesAmongTheLowestWithOneClockDraw) {
    const SystemClockAfter restore;
    auto engine = MakeSmallBattle(4, 4);
    // French entries (force 1) are the French side's own.
    ListAppend(engine->objectiveList, Entry(1, 2, 0, false)); // lower but not eligible
    ListAppend(engine->objectiveList, Entry(1, 5, 0, true));
    ListAppend(engine->objectiveList, Entry(0, 1, 0, true)); // British
    ListAppend(engine->objectiveList, Entry(1, 5, 0, true));
    ListAppend(engine->objectiveList, Entry(1, 9, 0, true));
    ListAppend(engine->objectiveList, Entry(1, 5, 0, true));
    struct Case {
        double low, high;
        int expected;
    };
    for (const Case& c : {Case{0.0, 1.0 / 3, 5}, Case{1.0 / 3, 0.5, 3}, Case{0.5, 1.0, 1}}) {
        SCOPED_TRACE(c.low);
        ASSERT_TRUE(FixClockDrawing(c.low, c.high));
        EXPECT_EQ(IndexOf(engine->objectiveList, engine->DefendPick(0)), c.expected);
    }
    // A lower score after the ties takes it whatever the draw.
    ListAppend(engine->objectiveList, Entry(1, 4, 0, true));
    ASSERT_TRUE(FixClockDrawing(0.0, 1.0 / 3));
    EXPECT_EQ(IndexOf(engine->objectiveList, engine->DefendPick(0)), 6);
}

// The fallback takes the side's own entry nearest to a hex the other side
// holds (the first on ties); both other picks fall back to it.
TEST(ControlPrimeTest, PicksFallBackToTheOwnEntryNearestTheEnemy) {
    auto engine = MakeSmallBattle(20, 4);
    Place(*engine, "3.2", 10, 1);
    Place(*engine, "1.2.2", 9, 1); // French units are no enemy of the French
    List<ObjectiveEntry>& list = engine->objectiveList;
    EXPECT_EQ(engine->FallbackPick(0), nullptr);
    EXPECT_EQ(engine->WeightedPick(0), nullptr);
    EXPECT_EQ(engine->DefendPick(0), nullptr);

    ListAppend(list, Entry(0, 0, 1.0, false, Hex(11, 1))); // British, not eligible
    ListAppend(list, Entry(1, 0, 0, false, Hex(2, 1)));
    ListAppend(list, Entry(1, 0, 0, false, Hex(16, 1)));
    ListAppend(list, Entry(1, 0, 0, false, Hex(4, 1)));
    ListAppend(list, Entry(1, 0, 0, false, Hex(14, 1))); // nearer than (16, 1)
    EXPECT_EQ(IndexOf(list, engine->FallbackPick(0)), 4);
    EXPECT_EQ(IndexOf(list, engine->WeightedPick(0)), 4);
    EXPECT_EQ(IndexOf(list, engine->DefendPick(0)), 4);
    ListAppend(list, Entry(1, 0, 0, false, Hex(6, 1))); // a tie: the first stays
    EXPECT_EQ(IndexOf(list, engine->FallbackPick(0)), 4);
    // The British own only the first entry.
    EXPECT_EQ(IndexOf(list, engine->FallbackPick(1)), 0);
}

// The French formations of the plan battle, each with whether it is below
// full strength once "2e Ligne" (1.2.2.3) is disordered.
struct Formation {
    const char* path;
    bool weak;
};
const std::vector<Formation> kFrenchFormations = {
    {"1", true},    {"1.2", true},    {"1.2.2", true},  {"1.2.3", false},
    {"1.3", false}, {"1.3.2", false}, {"1.3.3", false},
};

TEST(ControlPrimeTest, EveryFormationGetsTheKindOfItsForcesStanceWithTheWeakFlag) {
    auto engine = MakePlanBattle();
    ListAt(engine->stacks(8, 5), 0)->value.flags |= UnitFlag::Disordered;
    engine->RefreshOrders();
    engine->RebuildObjectives(0);
    for (int stance : {AIOrder::kAttack, AIOrder::kAttackExtreme}) {
        engine->nationValues[1] = stance;
        for (const Formation& formation : kFrenchFormations) {
            SCOPED_TRACE(formation.path);
            Item* record = Record(*engine, formation.path);
            const AIOrder order = engine->BuildOrder(record);
            const OrgSummary* summary = engine->orderBook.FindSummary(record);
            ASSERT_NE(summary, nullptr);
            EXPECT_EQ(order.organisation, record);
            EXPECT_EQ(order.kind, stance);
            EXPECT_TRUE(order.target == kPlanBridge || order.target == kPlanVillage);
            EXPECT_EQ(order.IsWeak(), formation.weak);
            EXPECT_EQ(order.area, summary->extent);
            EXPECT_EQ(order.commanderHex, summary->commanderHex);
            EXPECT_EQ(order.commander.item, record->Commander());
            EXPECT_EQ(order.sequence, 0);
        }
    }
    // A defending force aims at its own objective, the farm.
    for (int stance : {AIOrder::kDefend, AIOrder::kDefendExtreme}) {
        engine->nationValues[1] = stance;
        const AIOrder order = engine->BuildOrder(Record(*engine, "1.3"));
        EXPECT_EQ(order.kind, stance);
        EXPECT_EQ(order.target, kPlanFarm);
    }
    // Any other stance, or a formation without strength, gives "No Order".
    for (int stance : {static_cast<int>(AIOrder::kNoOrder), 5, -1}) {
        engine->nationValues[1] = stance;
        const AIOrder order = engine->BuildOrder(Record(*engine, "1.2.2"));
        EXPECT_EQ(order.kind, AIOrder::kNoOrder);
        EXPECT_EQ(order.target, Hex());
        EXPECT_EQ(order.area, engine->orderBook.FindSummary(Record(*engine, "1.2.2"))->extent);
        EXPECT_EQ(order.flags, 0);
    }
    engine->nationValues[1] = AIOrder::kAttack;
    ListClear(engine->stacks(6, 12));
    ListClear(engine->stacks(6, 13));
    engine->RefreshOrders();
    EXPECT_EQ(engine->BuildOrder(Record(*engine, "1.3.3")).kind, AIOrder::kNoOrder);
}

// An existing order stands, but an attack whose target the side now holds
// gives way while its force's stance allows a new order and the other side
// still owns an objective.
TEST(ControlPrimeTest, AnExistingOrderStandsUnlessItsTargetWasTaken) {
    struct Case {
        const char* name;
        int kind;
        Hex target;
        int frenchStance;  // force 1's entry, the one read
        int britishStance; // force 0's: side 0's index, which must not be read
        bool britishObjectives;
        bool kept;
    };
    const Hex french(8, 10);
    const Hex british(13, 5);
    const std::vector<Case> cases = {
        {"attack on an enemy hex", AIOrder::kAttack, british, 3, 3, true, true},
        {"attack on an empty hex", AIOrder::kAttack, kPlanBridge, 3, 3, true, true},
        {"attack on a hex taken", AIOrder::kAttack, french, 3, 3, true, false},
        {"extreme attack on a hex taken", AIOrder::kAttackExtreme, french, 4, 2, true, false},
        {"attack on a hex taken, standing fast", AIOrder::kAttack, french, 2, 3, true, true},
        {"attack on a hex taken, nothing left", AIOrder::kAttack, french, 3, 3, false, true},
        {"defend on an own hex", AIOrder::kDefend, french, 3, 3, true, true},
        {"no order", AIOrder::kNoOrder, Hex(), 3, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = MakePlanBattle();
        engine->nationValues[1] = c.frenchStance;
        engine->nationValues[0] = c.britishStance;
        if (!c.britishObjectives) {
            engine->objectives(kPlanBridge.x, kPlanBridge.y) = ObjectiveRecord{};
            engine->objectives(kPlanVillage.x, kPlanVillage.y) = ObjectiveRecord{};
        }
        Item* brigade = Record(*engine, "1.2.2");
        AIOrder existing(brigade, c.kind, c.target, HexRect(), UnitState(), Hex(), 0);
        existing.sequence = 7;
        engine->orderBook.Append(0, existing);
        engine->RefreshOrders();
        engine->RebuildObjectives(0);
        const AIOrder order = engine->BuildOrder(brigade);
        if (c.kept) {
            EXPECT_EQ(order.kind, c.kind);
            EXPECT_EQ(order.target, c.target);
            EXPECT_EQ(order.sequence, 7);
        } else {
            EXPECT_EQ(order.kind, c.frenchStance);
            EXPECT_TRUE(order.target == kPlanBridge || order.target == kPlanVillage);
            EXPECT_EQ(order.sequence, 0);
        }
    }
}

TEST(ControlPrimeTest, PrimeQueuesAnOrderForEachTopRecordOfTheSideToMove) {
    auto engine = MakePlanBattle();
    ListAppend(engine->needList, AIOrder());
    engine->mover.cacheReset = true;
    engine->Prime();
    EXPECT_FALSE(engine->mover.cacheReset);
    EXPECT_EQ(ListCount(engine->objectiveList), 3);
    ASSERT_EQ(ListCount(engine->needList), 1);
    const AIOrder& corps = ListAt(engine->needList, 0)->value;
    EXPECT_EQ(corps.organisation, Record(*engine, "1"));
    EXPECT_EQ(corps.kind, AIOrder::kAttack);
    EXPECT_TRUE(corps.target == kPlanBridge || corps.target == kPlanVillage);
    EXPECT_FALSE(corps.IsWeak());
    EXPECT_NE(engine->orderBook.FindSummary(Record(*engine, "1.2.2")), nullptr);

    testing_support::SetTurn(*engine, 1, 0);
    engine->RecomputeMaps();
    engine->Prime();
    ASSERT_EQ(ListCount(engine->needList), 1);
    const AIOrder& guards = ListAt(engine->needList, 0)->value;
    EXPECT_EQ(guards.organisation, Record(*engine, "2"));
    EXPECT_EQ(guards.kind, AIOrder::kDefend);
    EXPECT_TRUE(guards.target == kPlanBridge || guards.target == kPlanVillage);

    // Without objectives the orders keep "No Order".
    for (const Hex& hex : {kPlanBridge, kPlanVillage, kPlanFarm}) {
        engine->objectives(hex.x, hex.y) = ObjectiveRecord{};
    }
    for (int side = 0; side < 2; ++side) {
        testing_support::SetTurn(*engine, side, 0);
        engine->Prime();
        EXPECT_TRUE(engine->objectiveList.IsEmpty());
        ASSERT_EQ(ListCount(engine->needList), 1);
        EXPECT_EQ(ListAt(engine->needList, 0)->value.kind, AIOrder::kNoOrder);
        EXPECT_EQ(ListAt(engine->needList, 0)->value.target, Hex());
    }
}

// Every top-level record of the side to move, supply too, is queued in list
// order and logged; the other side's records are not.
TEST(ControlPrimeTest, PrimeQueuesAndLogsTheTopRecordsInListOrder) {
    auto engine = MakeSmallBattle(6, 4);
    testing_support::SetClock(*engine, 9, 5);
    std::vector<std::string> lines;
    SetAiLogSink([&](const std::string& line) { lines.push_back(line); });
    const int level = AiLogLevel();
    SetAiLogLevel(1);
    struct Case {
        int side;
        std::vector<std::string> paths;
        std::vector<std::string> starts;
    };
    for (const Case& c :
         {Case{0, {"1", "2"}, {"09:05 Prime: F Division", "09:05 Prime: F Supply"}},
          Case{1, {"3", "4"}, {"09:05 Prime: A Brigade", "09:05 Prime: A Supply"}}}) {
        SCOPED_TRACE(c.side);
        lines.clear();
        testing_support::SetTurn(*engine, c.side, 0);
        engine->Prime();
        std::vector<std::string> paths;
        for (const AIOrder& order : engine->needList) {
            paths.push_back(engine->orderOfBattle.ItemPath(order.organisation));
            EXPECT_EQ(order.kind, AIOrder::kNoOrder);
        }
        EXPECT_EQ(paths, c.paths);
        ASSERT_EQ(lines.size(), c.starts.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rfind(c.starts[i], 0), 0u) << lines[i];
        }
    }
    SetAiLogLevel(level);
    SetAiLogSink(nullptr);
}

} // namespace
