// The charges of an order's mounted cavalry and the crossing test, on small
// battles built in code: which targets the weighing accepts, the claims, the
// shaken chargers, and water on the way to the destination.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "src/Ai/Control.h"
#include "src/Base/MapCell.h"
#include "src/Units/UnitFlag.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::BuildRulesBattle;
using testing_support::Place;
using testing_support::SetHexside;
using testing_support::SetTerrain;
using testing_support::SetTurn;

// French (force 1, side 0), brigade 1: 1.1 leader "General Briand", 1.2
// hussars (quality 4), 1.3 hussars of quality 1, 1.4 line infantry.
// British (force 0, side 1), brigade 2: 2.1 leader "General Hale", 2.2
// "Coldstream" (700), 2.3 a foot battery (6 guns), 2.4 riflemen (skirmishers),
// 2.5 light dragoons.
const char* const kChargeOrderOfBattle = "2\n"
                                         "French B 1re Brigade\n"
                                         "\tBegin\n"
                                         "\tL 3 3 0 General Briand\n"
                                         "\tU 100 4 H S 0 0 1er Hussards\n"
                                         "\tU 100 1 H S 0 0 2e Hussards\n"
                                         "\tU 600 4 I M 0 0 1er Ligne\n"
                                         "\tEnd\n"
                                         "British B Guards Brigade\n"
                                         "\tBegin\n"
                                         "\tL 4 5 0 General Hale\n"
                                         "\tU 700 5 G M 0 0 Coldstream\n"
                                         "\tU 6 4 A C 0 0 Foot Battery\n"
                                         "\tU 300 4 S M 0 0 Rifles\n"
                                         "\tU 300 4 H S 0 0 Light Dragoons\n"
                                         "\tEnd\n";

constexpr int kSize = 12;
// The cavalry's hex; facing Up, its front reaches up the columns from 5 on.
const Hex kFrom(5, 9);

// The engine with the helpers a test looks at through it.
class ChargeEngine : public Control {
public:
    using AIMove::TooUnsteadyToCharge;
};

class AIMoveChargeTest : public ::testing::Test {
protected:
    void SetUp() override { Make(); }

    void Make() {
        engine = std::make_unique<ChargeEngine>();
        BuildRulesBattle(*engine, kSize, kSize, kChargeOrderOfBattle);
        // The maps come with the claim grid; a later recomputation keeps it.
        engine->RecomputeMaps();
        SetTurn(*engine, 0, 0);
        // Q = (60 + 120) / 2 over (30 + 90) / 2 = 1.5.
        ParameterValues& pv = engine->parameters.values;
        pv.attackLow = 60;
        pv.attackHigh = 120;
        pv.defenseLow = 30;
        pv.defenseHigh = 90;
        pv.cavalryChargeFactor = 2;
        ListClear(hexes);
    }

    UnitState& Put(const char* path, const Hex& hex, Direction facing, std::uint32_t set = 0) {
        UnitState& unit = Place(*engine, path, hex.x, hex.y);
        unit.facing = facing;
        unit.flags |= set;
        return unit;
    }
    UnitState& Hussars(int strength, const char* path = "1.2", const Hex& hex = kFrom) {
        UnitState& unit = Put(path, hex, Direction::Up, UnitFlag::Column);
        unit.strength = strength;
        return unit;
    }
    // The A/I values as the file would give them, the charge range changed.
    void SetChargeRange(int range) {
        std::ostringstream text;
        const int position = AIParameters::PositionOf(AIParameters::ChargeRange);
        for (int p = 1; p <= AIParameters::Count; ++p) {
            text << (p == position ? range : AIParameters::AtPosition(p).defaultValue) << "\n";
        }
        std::istringstream in(text.str());
        std::string fault;
        ASSERT_EQ(engine->aiParameters.Read(in, fault), AIParameters::Count) << fault;
        ASSERT_EQ(engine->aiParameters[AIParameters::ChargeRange], range);
    }
    // The French see every British hex but the ones listed.
    void SpotAllBut(std::initializer_list<Hex> hidden = {}) {
        for (int x = 0; x < kSize; ++x) {
            for (int y = 0; y < kSize; ++y) {
                engine->spotted[0](x, y) = 1;
            }
        }
        for (const Hex& h : hidden) {
            engine->spotted[0](h.x, h.y) = 0;
        }
    }
    AIOrder& Order(int kind) {
        AIOrder order;
        order.organisation = testing_support::Record(*engine, "1");
        order.kind = kind;
        order.commanderHex = kFrom;
        return engine->orderBook.ReplaceBack(order)->value;
    }
    bool Sweep() {
        engine->RecomputeMaps();
        engine->RebuildAreas(0);
        engine->StartFirstOrder();
        return engine->ChargeSweep(*engine->CurrentOrder(), hexes);
    }
    // The defenders' value of the hex, halved when the charge comes from
    // outside their front.
    int Defence(const Hex& hex, bool halved) {
        const int v = engine->CollectDefenders(hex);
        return halved ? v / 2 : v;
    }
    std::vector<Hex> Hexes() const {
        std::vector<Hex> out;
        for (const Hex& h : hexes) {
            out.push_back(h);
        }
        return out;
    }
    UnitState& First(const Hex& hex) { return ListAt(engine->stacks(hex.x, hex.y), 1)->value; }
    bool AnyCharging() {
        for (int x = 0; x < kSize; ++x) {
            for (int y = 0; y < kSize; ++y) {
                if (Charging(Hex(x, y))) {
                    return true;
                }
            }
        }
        return false;
    }
    bool Charging(const Hex& hex) {
        for (const UnitState& unit : engine->stacks(hex.x, hex.y)) {
            if (UnitRole::IsCavalry(unit) && unit.Has(UnitFlag::Charging)) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<ChargeEngine> engine;
    List<Hex> hexes;
};

TEST_F(AIMoveChargeTest, TheAttackMustBeatTheWeightedDefence) {
    // The Coldstream three hexes up, facing away (their value halved). The
    // weight W = B + D x 0.1 (attack) or D x 0.2, less 0.3 without support
    // or with an active unit at the start; Q = 1.5, less the same 0.3. The
    // charge doubles the hussars: it goes when 2A > max(Q, W) x V.
    const Hex target(5, 6);
    const Hex support(6, 5); // a steady neighbour of the target, unseen
    const Hex claimed(7, 7); // within 3 of the target
    struct Case {
        const char* name;
        int kind;
        bool supported;
        bool claimNear;
        bool activeHere;
        double factor;
    } const cases[] = {
        {"attack, alone", AIOrder::kAttack, false, false, false, 1.4},
        {"attack, supported", AIOrder::kAttack, true, false, false, 1.7},
        {"attack, supported, a claim near: Q holds", AIOrder::kAttack, true, true, false, 1.5},
        {"attack, supported, an active unit here", AIOrder::kAttack, true, false, true, 1.4},
        {"defend, supported", AIOrder::kDefend, true, false, false, 2.3},
        {"defend, alone", AIOrder::kDefend, false, false, false, 2.0},
        {"defend, alone, a claim near", AIOrder::kDefend, false, true, false, 1.4},
    };
    for (const Case& c : cases) {
        for (const bool stronger : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (stronger ? ", stronger" : ", weaker"));
            Make();
            Put("2.2", target, Direction::Up);
            if (c.supported) {
                Put("2.2", support, Direction::Up);
            }
            if (c.claimNear) {
                engine->claims(claimed.x, claimed.y) = Hex(0, 0);
            }
            SpotAllBut({support});
            ASSERT_EQ(HexDistance(kFrom, target), 3);
            ASSERT_EQ(HexDistance(target, support), 1);
            ASSERT_LE(HexDistance(target, claimed), 3);
            const double weighed = c.factor * Defence(target, true);
            const int strength = static_cast<int>(std::floor(weighed / 2)) + (stronger ? 1 : -1);
            Hussars(strength);
            if (c.activeHere) {
                Put("1.4", kFrom, Direction::Up, UnitFlag::Acted);
            }
            Order(c.kind);
            EXPECT_EQ(Sweep(), stronger) << engine->stepMessage.c_str();
            if (!stronger) {
                EXPECT_EQ(ListCount(engine->stacks(kFrom.x, kFrom.y)), c.activeHere ? 2 : 1);
                EXPECT_FALSE(Charging(kFrom));
                continue;
            }
            // The hussars charge up to the Coldstream and claim them.
            const Hex beside(5, 7);
            EXPECT_TRUE(Charging(beside));
            EXPECT_EQ(engine->claims(target.x, target.y), beside);
            EXPECT_EQ(Hexes(), (std::vector<Hex>{kFrom, Hex(5, 8), beside}));
            EXPECT_EQ(std::string(engine->stepMessage.View()),
                      "Moving units at (5, 9)\n    1er Hussards\nto hex at (5, 7)");
        }
    }
}

TEST_F(AIMoveChargeTest, TheRatiosCutsCarryOverToTheLaterHexes) {
    // Q = 2 here and the charge range 6. Two lone strong hexes up the column,
    // scanned first, are refused, each cutting Q by 0.3; the supported third
    // one then weighs max(1.4, 1.4) instead of max(2.0, 1.4). A claim near
    // all three keeps W at B.
    const Hex first(5, 3);
    const Hex second(5, 5);
    const Hex third(5, 7);
    const Hex support(6, 7);
    const Hex claim(6, 5);
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "with the earlier hexes" : "alone");
        Make();
        SetChargeRange(6);
        engine->parameters.values.attackHigh = 180;
        engine->claims(claim.x, claim.y) = Hex(0, 0);
        if (earlier) {
            Put("2.2", first, Direction::Down);
            Put("2.2", second, Direction::Down);
        }
        Put("2.2", third, Direction::Down).strength = 200;
        Put("2.2", support, Direction::Down);
        ASSERT_EQ(HexDistance(third, support), 1);
        SpotAllBut({support});
        for (const Hex& h : {first, second, third}) {
            ASSERT_LE(HexDistance(kFrom, h), 6);
            ASSERT_TRUE(HexInArc(kFrom, Direction::Up, h));
            ASSERT_LE(HexDistance(h, claim), 3);
            ASSERT_GT(HexDistance(h, support), h == third ? 0 : 1);
        }
        const int v = Defence(third, false);
        // 1.4 V < 2A < 2.0 V, and far below the other two.
        Hussars(static_cast<int>(std::floor(1.7 * v / 2)));
        if (earlier) {
            ASSERT_LT(2 * First(kFrom).strength, 1.1 * Defence(first, false));
            ASSERT_LT(2 * First(kFrom).strength, 1.1 * Defence(second, false));
        }
        Order(AIOrder::kAttack);
        EXPECT_EQ(Sweep(), earlier) << engine->stepMessage.c_str();
        EXPECT_EQ(AnyCharging(), earlier);
        EXPECT_EQ(engine->claims(third.x, third.y), earlier ? Hex(5, 8) : Hex());
    }
}

TEST_F(AIMoveChargeTest, SkirmishersTwoHexesAwayAreChargedUnderAnAttackOrder) {
    // Whatever their strength, skirmishers alone two hexes away outside a
    // Chateau are taken by an attack order.
    struct Case {
        const char* name;
        int kind;
        Hex at;
        int terrain;
        bool charges;
    } const cases[] = {
        {"attack", AIOrder::kAttack, Hex(5, 7), kClear, true},
        {"defend", AIOrder::kDefend, Hex(5, 7), kClear, false},
        {"three hexes away", AIOrder::kAttack, Hex(5, 6), kClear, false},
        {"in a Chateau", AIOrder::kAttack, Hex(5, 7), kChateau, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        SetTerrain(*engine, c.at.x, c.at.y, c.terrain);
        UnitState& rifles = Put("2.4", c.at, Direction::Down);
        rifles.strength = 5000;
        ASSERT_TRUE(UnitRole::IsSkirmisher(rifles));
        SpotAllBut();
        Hussars(110);
        Order(c.kind);
        EXPECT_EQ(Sweep(), c.charges) << engine->stepMessage.c_str();
        EXPECT_EQ(ListCount(engine->stacks(kFrom.x, kFrom.y)), c.charges ? 0 : 1);
    }
}

TEST_F(AIMoveChargeTest, AClaimedHexIsNeverChosen) {
    // Two lone batteries up the column; the nearer is the cheaper ride until
    // another stack has claimed it. A charge keeps to its facing, so the
    // farther one, behind the nearer, has no charge path: with the nearer
    // claimed nothing is charged.
    const Hex nearer(5, 6);
    const Hex farther(5, 5);
    const Hex beside(5, 7);
    const Hex other(0, 0);
    struct Case {
        const char* name;
        std::vector<Hex> claimedHexes;
        bool charges;
        Hex nearerClaim;
    } const cases[] = {
        {"none claimed", {}, true, beside},
        {"the nearer claimed", {nearer}, false, other},
        {"both claimed", {nearer, farther}, false, other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        Put("2.3", nearer, Direction::Up);
        Put("2.3", farther, Direction::Up);
        SpotAllBut();
        for (const Hex& h : c.claimedHexes) {
            engine->claims(h.x, h.y) = other;
        }
        Hussars(400);
        Order(AIOrder::kAttack);
        EXPECT_EQ(Sweep(), c.charges);
        EXPECT_EQ(ListCount(engine->stacks(kFrom.x, kFrom.y)), c.charges ? 0 : 1);
        EXPECT_EQ(engine->claims(nearer.x, nearer.y), c.nearerClaim);
        EXPECT_EQ(engine->claims(farther.x, farther.y), c.claimedHexes.size() > 1 ? other : Hex());
    }
}

TEST_F(AIMoveChargeTest, ShakenChargersCallTheChargeOffBeforeAnyMove) {
    // Hussars of no morale (quality 1, flanked, short of ammunition, no
    // leader) under the battery's guns fail the charge's threat check for
    // certain and fall into disorder: the charge is called off in its hex.
    Put("2.3", Hex(5, 6), Direction::Down);
    SpotAllBut();
    for (int i = 0; i < 2; ++i) {
        Hussars(200, "1.3").flags |= UnitFlag::Flanked | UnitFlag::AmmunitionMark;
    }
    Order(AIOrder::kAttack);
    EXPECT_FALSE(Sweep());
    EXPECT_EQ(ListCount(engine->stacks(kFrom.x, kFrom.y)), 2);
    for (const UnitState& unit : engine->stacks(kFrom.x, kFrom.y)) {
        EXPECT_TRUE(unit.Has(UnitFlag::Disordered));
    }
    EXPECT_FALSE(engine->chargeSweepPending);
    // What the declaration changed goes with the next hex list.
    ASSERT_EQ(ListCount(engine->unreportedHexes), 1);
    EXPECT_EQ(engine->unreportedHexes.begin().operator*(), kFrom);
}

TEST_F(AIMoveChargeTest, MoreThanAQuarterShakenIsTooMany) {
    struct Case {
        int steady;
        int shaken;
        int leaders;
        bool tooMany;
    } const cases[] = {
        {4, 0, 0, false}, {3, 1, 0, false}, {2, 2, 0, true},
        {6, 2, 0, false}, {5, 2, 2, true},  {0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.steady) + " steady, " + std::to_string(c.shaken) +
                     " shaken, " + std::to_string(c.leaders) + " leaders");
        Make();
        UnitSelection selection(kFrom);
        int position = 0;
        for (int i = 0; i < c.leaders; ++i) {
            Put("1.1", kFrom, Direction::Up);
            selection.Add(++position);
        }
        for (int i = 0; i < c.steady + c.shaken; ++i) {
            UnitState& hussars = Hussars(100);
            if (i >= c.steady) {
                hussars.SetDisordered(false);
            }
            selection.Add(++position);
        }
        EXPECT_EQ(engine->TooUnsteadyToCharge(selection), c.tooMany);
    }
}

TEST_F(AIMoveChargeTest, TwoChargersDisorderedOnTheFirstHexAreBothDropped) {
    // Rough ground in front disorders both hussars on the first hex; both
    // leave the charge, which stops there.
    for (int x = 3; x <= 8; ++x) {
        SetTerrain(*engine, x, 8, kRough);
    }
    Put("2.3", Hex(5, 5), Direction::Up);
    SpotAllBut();
    Hussars(300);
    Hussars(300);
    Order(AIOrder::kAttack);
    ASSERT_TRUE(Sweep()) << engine->stepMessage.c_str();
    const std::vector<Hex> list = Hexes();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], kFrom);
    const Hex first = list[1];
    EXPECT_EQ(HexDistance(kFrom, first), 1);
    EXPECT_EQ(ListCount(engine->stacks(first.x, first.y)), 2);
    for (const UnitState& unit : engine->stacks(first.x, first.y)) {
        EXPECT_TRUE(unit.Has(UnitFlag::Disordered));
    }
    EXPECT_EQ(engine->claims(5, 5), Hex()) << "not beside its target";
}

TEST_F(AIMoveChargeTest, MountedCavalryIsRiddenAtWithoutACharge) {
    // Mounted dragoons two hexes up are no charge target: the hussars go at
    // them without charging, and their strength counts once. W = 1.4 + 0.2,
    // Q = 1.5, both less 0.3 for the lone target: A must beat 1.3 V.
    const Hex target(5, 7);
    for (const bool stronger : {true, false}) {
        SCOPED_TRACE(stronger ? "stronger" : "weaker");
        Make();
        Put("2.5", target, Direction::Down, UnitFlag::Column);
        SpotAllBut();
        const int v = Defence(target, false);
        ASSERT_GT(v, 0);
        const int weighed = static_cast<int>(std::floor(1.3 * v));
        // Doubled, the weaker hussars would pass.
        Hussars(stronger ? weighed + 1 : weighed - 1);
        Order(AIOrder::kAttack);
        EXPECT_EQ(Sweep(), stronger) << engine->stepMessage.c_str();
        EXPECT_FALSE(AnyCharging());
        EXPECT_EQ(engine->claims(target.x, target.y), stronger ? Hex(5, 8) : Hex());
    }
}

TEST_F(AIMoveChargeTest, AChargeRidesOnlyAtTargetsAlongItsFacing) {
    // A charging unit may not turn, so a battery in the front arc but off
    // the line straight ahead is no charge target: nothing is declared and
    // nothing moves. Straight ahead, the same battery is charged.
    struct Case {
        const char* name;
        Hex battery;
        int hussars;
        bool charges;
    } const cases[] = {
        {"off the line, one squadron", Hex(7, 7), 1, false},
        {"off the line, two squadrons", Hex(7, 7), 2, false},
        {"farther off the line", Hex(8, 6), 1, false},
        {"straight ahead", Hex(5, 6), 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        ASSERT_TRUE(HexInArc(kFrom, Direction::Up, c.battery));
        ASSERT_GT(HexDistance(kFrom, c.battery), 1);
        ASSERT_LE(HexDistance(kFrom, c.battery), 4);
        Put("2.3", c.battery, Direction::Down);
        SpotAllBut();
        for (int i = 0; i < c.hussars; ++i) {
            Hussars(400);
        }
        Order(AIOrder::kAttack);
        EXPECT_EQ(Sweep(), c.charges) << engine->stepMessage.c_str();
        EXPECT_EQ(AnyCharging(), c.charges);
        EXPECT_EQ(ListCount(engine->stacks(kFrom.x, kFrom.y)), c.charges ? 0 : c.hussars);
        for (const UnitState& unit : engine->stacks(kFrom.x, kFrom.y)) {
            EXPECT_FALSE(unit.Has(UnitFlag::Disordered));
        }
        if (c.charges) {
            EXPECT_EQ(engine->claims(c.battery.x, c.battery.y), Hex(5, 7));
        }
    }
}

TEST_F(AIMoveChargeTest, TheSweepPassesHexesWithoutCavalryOrOutOfReach) {
    // Cavalry farther than the charge range from the enemy, or dismounted,
    // tries nothing; the sweep then ends its pass and starts the scan again.
    struct Case {
        const char* name;
        Hex enemy;
        bool mounted;
    } const cases[] = {
        {"out of reach", Hex(5, 4), true},
        {"dismounted", Hex(5, 6), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        Put("2.3", c.enemy, Direction::Up);
        SpotAllBut();
        UnitState& hussars = Hussars(400);
        if (!c.mounted) {
            hussars.flags &= ~UnitFlag::Column;
        }
        Order(AIOrder::kAttack);
        EXPECT_FALSE(Sweep());
        EXPECT_FALSE(engine->chargeSweepPending);
        EXPECT_NE(engine->cursor, Hex()) << "the scan starts again";
        EXPECT_EQ(ListCount(engine->stacks(kFrom.x, kFrom.y)), 1);
    }
}

// A river across row 5 with one ford; a creek with a road over it.
class AIMoveCrossingTest : public AIMoveChargeTest {
protected:
    void River(int fordColumn) {
        for (int x = 0; x < kSize; ++x) {
            SetTerrain(*engine, x, 5, kWater);
        }
        SetHexside(*engine, fordColumn, 5, Direction::Up, kPath);
        SetHexside(*engine, fordColumn, 5, Direction::Down, kPath);
    }
};

TEST_F(AIMoveCrossingTest, WaterOrACreekWithinTheLimitSetsTheCrossing) {
    struct Case {
        const char* name;
        int fordColumn; // -1: no river
        bool creek;
        Hex start;
        Hex goal;
        int limit;
        bool frozen;
        int flags;
        bool crosses;
    } const cases[] = {
        {"a ford on the way", 5, false, Hex(5, 7), Hex(5, 2), 7, false, 0, true},
        {"the goal beyond the limit", 5, false, Hex(5, 7), Hex(5, 2), 4, false, 0, false},
        {"the ford far aside", 10, false, Hex(2, 7), Hex(2, 3), 4, false, 0, false},
        {"frozen", 5, false, Hex(5, 7), Hex(5, 2), 7, true, 0, false},
        {"no water", -1, false, Hex(5, 7), Hex(5, 2), 7, false, 0, false},
        {"a road over a creek", -1, true, Hex(5, 7), Hex(5, 2), 7, false, 0, true},
        {"already crossing", 5, false, Hex(5, 7), Hex(5, 2), 7, false, AIOrder::kCrossing, false},
        {"at the goal", 5, false, Hex(5, 7), Hex(5, 7), 7, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        if (c.fordColumn >= 0) {
            River(c.fordColumn);
        }
        if (c.creek) {
            for (int y = 2; y < 8; ++y) {
                SetHexside(*engine, 5, y, Direction::Up, kRoad);
            }
            SetHexside(*engine, 5, 5, Direction::Up, kCreek);
        }
        if (c.frozen) {
            engine->season = Count::kFrozenSeason;
        }
        AIOrder order;
        order.flags = c.flags;
        EXPECT_EQ(engine->CrossingTest(c.start, c.goal, order, c.limit), c.crosses);
    }
}

TEST_F(AIMoveCrossingTest, TheOrderStepSetsTheCrossingBit) {
    // The brigade's commander at the ford's foot, its target across.
    River(5);
    Put("1.1", Hex(5, 7), Direction::Up);
    Put("1.4", Hex(5, 7), Direction::Up);
    Put("2.2", Hex(5, 1), Direction::Down);
    AIOrder& order = Order(AIOrder::kAttack);
    order.commanderHex = Hex(5, 7);
    order.target = Hex(5, 2);
    engine->RecomputeMaps();
    engine->RebuildAreas(0);
    engine->StartFirstOrder();
    engine->OrderStep(*engine->CurrentOrder(), hexes);
    EXPECT_NE(engine->CurrentOrder()->flags & AIOrder::kCrossing, 0);
}

} // namespace
