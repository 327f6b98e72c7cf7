// The computer opponent's fire: the walk of the orders, the target choices
// (preference table, front neighbours, the window and its scatter), the
// resolution with the units that join it, and automatic defensive fire.
#include <gtest/gtest.h>

#include <string>

#include "common/addons/lib/RandomSource.h"
#include "platform/clock/Clock.h"
#include "src/Base/MapCell.h"
#include "src/util/Dice.h"
#include "src/util/HexGeometry.h"
#include "tests/support/FireBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

constexpr Direction Up = Direction::Up;
constexpr Direction Down = Direction::Down;

// A facing of `from` whose front holds `to`.
Direction Toward(const Hex& from, const Hex& to) {
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        if (HexInArc(from, d, to)) {
            return d;
        }
    }
    return Direction::None;
}

// The French (side 0) in their Offensive Fire Phase, brigade 1 under one
// order whose area the test sets.
class AIFireTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystemClock(); }

    AIOrderBook::Node* Order(const char* path, const HexRect& area, const Hex& target = Hex()) {
        AIOrder order;
        order.organisation = Record(*engine, path);
        order.area = area;
        order.target = target;
        return engine->orderBook.Append(0, order);
    }
    UnitState& At(const Hex& hex, int position) {
        return ListAt(engine->stacks(hex.x, hex.y), position)->value;
    }
    std::string Next() {
        Hex firing, target;
        int position = 0;
        return std::string(engine->NextFire(firing, target, position, false).View());
    }

    std::unique_ptr<Control> engine = MakeFireBattle(12, 12);
};

TEST_F(AIFireTest, PreferenceClassesCoveredAndNot) {
    const Hex open{5, 4};
    const Hex wood{6, 4};
    SetTerrain(*engine, wood.x, wood.y, kForest);
    struct Case {
        const char* path;
        std::uint32_t flags;
        int distance;
        int open;
        int covered;
    };
    const Case cases[] = {
        {"3.5", UnitFlag::Charging | UnitFlag::Column, 1, 1, 1},
        {"3.3", UnitFlag::DeclaredMelee, 2, 2, 2},
        {"3.5", UnitFlag::Column, 2, 3, 5}, // mounted cavalry at either distance
        {"3.6", 0, 1, 3, 5},                // unlimbered guns next to the firer
        {"3.6", 0, 2, 6, 9},                // farther they are artillery
        {"3.6", UnitFlag::Column, 1, 6, 9}, // limbered
        {"3.3", UnitFlag::Column, 1, 4, 7}, // infantry in column
        {"3.3", 0, 2, 5, 8},                // deployed infantry
        {"3.5", 0, 1, 5, 8},                // dismounted cavalry
        {"3.3", UnitFlag::Square, 1, 5, 8}, // a square is deployed
        {"3.7", UnitFlag::Skirmisher, 1, 11, 12},
        {"3.7", UnitFlag::Skirmisher, 2, 0, 0},
        {"3.7", UnitFlag::Skirmisher | UnitFlag::DeclaredMelee, 1, 11, 12},
        {"3.1", 0, 1, 0, 0}, // leaders and supply are never candidates
        {"4", 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        for (const Hex& hex : {open, wood}) {
            ListClear(engine->stacks(hex.x, hex.y));
            UnitState& unit = PutFacing(*engine, c.path, hex.x, hex.y, Down);
            unit.flags = c.flags; // cavalry is placed mounted
            EXPECT_EQ(engine->PreferenceOf(unit, hex, c.distance), hex == open ? c.open : c.covered)
                << c.path << " flags " << c.flags << " at " << c.distance
                << (hex == open ? " open" : " covered");
        }
    }
    // Skirmishers strong enough to screen their hex make its other units
    // candidates at any distance.
    ListClear(engine->stacks(open.x, open.y));
    PutFacing(*engine, "3.3", open.x, open.y, Down, UnitFlag::Skirmisher);
    const UnitState& routed = PutFacing(*engine, "3.4", open.x, open.y, Down, UnitFlag::Routed);
    EXPECT_EQ(engine->PreferenceOf(routed, open, 2), 7);
    EXPECT_EQ(engine->PreferenceOf(At(open, 1), open, 2), 7);
}

TEST_F(AIFireTest, PreferencePickTakesTheLowestClassFirstFound) {
    const Hex from{5, 6};
    UnitState& firer = PutFacing(*engine, "1.2", from.x, from.y, Up);
    PutFacing(*engine, "3.4", 5, 5, Down); // deployed, class 5 next to it
    Hex target;
    ASSERT_TRUE(engine->PreferencePick(firer, 1, from, target));
    EXPECT_EQ(target, Hex(5, 5));
    // Mounted cavalry two hexes off (class 3) beats it, seen past an empty hex.
    Hex step, twoAway;
    ASSERT_TRUE(engine->Neighbour(Direction::UpRight, from.x, from.y, step));
    ASSERT_TRUE(engine->Neighbour(Direction::UpRight, step.x, step.y, twoAway));
    PutFacing(*engine, "3.5", twoAway.x, twoAway.y, Down, UnitFlag::Column);
    ASSERT_TRUE(engine->PreferencePick(firer, 1, from, target));
    EXPECT_EQ(target, twoAway);
    // Behind the line at (5, 5) it cannot be seen: the pick fails rather
    // than fall back on the next best.
    ListClear(engine->stacks(twoAway.x, twoAway.y));
    PutFacing(*engine, "3.5", 5, 4, Down, UnitFlag::Column);
    EXPECT_FALSE(engine->PreferencePick(firer, 1, from, target));
    EXPECT_EQ(engine->BlockingHex(), Hex());
    // Behind the unit's front nothing counts.
    ListClear(engine->stacks(5, 5));
    ListClear(engine->stacks(5, 4));
    PutFacing(*engine, "3.5", 5, 8, Up, UnitFlag::Column);
    EXPECT_FALSE(engine->PreferencePick(firer, 1, from, target));
    // A skirmisher fires all round.
    firer.flags |= UnitFlag::Skirmisher;
    ASSERT_TRUE(engine->PreferencePick(firer, 1, from, target));
    EXPECT_EQ(target, Hex(5, 8));
}

TEST_F(AIFireTest, FrontNeighboursAreTheFacingAndTheNextClockwise) {
    const Hex from{5, 6};
    UnitState& firer = PutFacing(*engine, "1.2", from.x, from.y, Up);
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex enemy;
        ASSERT_TRUE(engine->Neighbour(d, from.x, from.y, enemy));
        ListClear(engine->stacks(enemy.x, enemy.y));
        PutFacing(*engine, "3.4", enemy.x, enemy.y, OppositeDirection(d));
        Hex target;
        const bool front = d == Direction::Up || d == Direction::UpRight;
        EXPECT_EQ(engine->FrontNeighbourPick(firer, 1, from, target), front) << HexDirectionName(d);
        if (front) {
            EXPECT_EQ(target, enemy);
        }
        ListClear(engine->stacks(enemy.x, enemy.y));
    }
    PutFacing(*engine, "3.4", 5, 5, Down);
    firer.facing = Direction(Direction::Up | Direction::UpRight);
    Hex target;
    EXPECT_FALSE(engine->FrontNeighbourPick(firer, 1, from, target));
}

// A skirmisher (no front arc for its fire) at the centre of the window sees
// one enemy two hexes off in each of four places; the facing decides which
// half of the window is searched.
TEST_F(AIFireTest, WindowAtTheFiringHexSearchesTheFrontHalf) {
    const Hex from{5, 5};
    const Hex above{5, 3}, below{5, 7}, right{7, 5}, left{3, 5};
    struct Case {
        int facing;
        bool above, below, right, left;
    };
    const Case cases[] = {
        {Direction::Up, true, false, true, true},
        {Direction::Down, false, true, true, true},
        {Direction::UpRight, true, true, true, false},
        {Direction::DownRight, true, true, true, false},
        {Direction::UpLeft, true, true, false, true},
        {Direction::DownLeft, true, true, false, true},
        {Direction::None, false, false, false, false},
        {Direction::Up | Direction::Down, false, false, false, false},
    };
    for (const Case& c : cases) {
        const std::pair<Hex, bool> probes[] = {
            {above, c.above}, {below, c.below}, {right, c.right}, {left, c.left}};
        for (const auto& [hex, found] : probes) {
            ListClear(engine->stacks(from.x, from.y));
            ListClear(engine->stacks(hex.x, hex.y));
            UnitState& firer = PutFacing(*engine, "1.4", from.x, from.y, Direction(c.facing),
                                         UnitFlag::Skirmisher);
            PutFacing(*engine, "3.4", hex.x, hex.y, Up);
            Hex target;
            EXPECT_EQ(engine->WindowSearch(firer, 1, from, from, 5, target), found)
                << "facing " << c.facing << " enemy at " << hex.x << "," << hex.y;
            if (found) {
                EXPECT_EQ(target, hex);
            }
            ListClear(engine->stacks(hex.x, hex.y));
        }
    }
    // Around another hex the whole square counts, behind the firer too; the
    // highest value wins, the first column on ties.
    ListClear(engine->stacks(from.x, from.y));
    UnitState& firer = PutFacing(*engine, "1.4", from.x, from.y, Up, UnitFlag::Skirmisher);
    PutFacing(*engine, "3.7", 4, 7, Up);
    PutFacing(*engine, "3.3", 6, 7, Up);
    ASSERT_EQ(engine->TargetValue(firer, from, Hex(4, 7)),
              engine->TargetValue(firer, from, Hex(6, 7)));
    Hex target;
    ASSERT_TRUE(engine->WindowSearch(firer, 1, from, Hex(5, 8), 3, target));
    EXPECT_EQ(target, Hex(4, 7));
    ListClear(engine->stacks(6, 7));
    PutFacing(*engine, "3.3", 5, 6, Up);
    ASSERT_GT(engine->TargetValue(firer, from, Hex(5, 6)),
              engine->TargetValue(firer, from, Hex(4, 7)));
    ASSERT_TRUE(engine->WindowSearch(firer, 1, from, Hex(5, 8), 3, target));
    EXPECT_EQ(target, Hex(5, 6));
}

// Howitzers behind a wood fire at an enemy they cannot see because a French
// battalion watches it; the shot is scattered by two rolls of the global
// generator.
TEST_F(AIFireTest, HexWithoutLineOfSightIsScatteredTwice) {
    const Hex from{5, 9};
    const Hex hidden{5, 4};
    SetTerrain(*engine, 5, 7, kForest);
    SetTerrain(*engine, 4, 7, kForest);
    SetTerrain(*engine, 6, 7, kForest);
    PutFacing(*engine, "1.8", from.x, from.y, Up);
    PutFacing(*engine, "1.2", 3, 4, Up); // the spotter, outside the order's area
    PutFacing(*engine, "3.4", hidden.x, hidden.y, Down);
    ASSERT_FALSE(engine->IsInLineOfSight(from, hidden));
    engine->orderBook.current = Order("1", HexRect{5, 5, 9, 9});
    engine->StartScan();

    for (std::uint32_t seed : {7u, 12u, 99u}) {
        SetRandomSeed(seed, false);
        Hex expected = hidden;
        for (int i = 0; i < 2; ++i) {
            Hex next;
            if (engine->Neighbour(Direction::FromIndex(RollDie(6, false) - 1), expected.x,
                                  expected.y, next)) {
                expected = next;
            }
        }
        SetRandomSeed(seed, false);
        engine->StartScan();
        Hex firing, target;
        int position = 0;
        const std::string message(engine->NextFire(firing, target, position, false).View());
        EXPECT_EQ(firing, from);
        EXPECT_EQ(target, expected) << "seed " << seed;
        EXPECT_EQ(position, 1);
        EXPECT_EQ(message.rfind("Firing unit at (5, 9)\n    Obusiers\nTarget unit at (", 0), 0u)
            << message;
    }
    // Without the watching battalion the unseen hex is worth nothing.
    ListClear(engine->stacks(3, 4));
    engine->StartScan();
    EXPECT_EQ(Next(), "");
}

// The fire lands where the hex was chosen or scattered to: its likeliest loss
// is the target unit even when the firer would not have picked that unit
// for itself, or the fire would hit no one.
TEST_F(AIFireTest, TheTargetUnitIsTakenFromEveryNonLeaderOfTheHex) {
    const Hex from{5, 6};
    const Hex hex{5, 4};
    const UnitState& firer = PutFacing(*engine, "1.2", from.x, from.y, Up);
    struct Case {
        const char* path;
        std::uint32_t flags;
    };
    const Case cases[] = {
        {"3.7", UnitFlag::Skirmisher}, // skirmishers two hexes off a musket
        {"3.6", UnitFlag::Uncrewed},   // guns without their crews
    };
    for (const Case& c : cases) {
        ListClear(engine->stacks(hex.x, hex.y));
        PutFacing(*engine, "3.1", hex.x, hex.y, Down);
        PutFacing(*engine, c.path, hex.x, hex.y, Down, c.flags);
        ASSERT_FALSE(engine->MayEngage(firer, At(hex, 2), 2)) << c.path;
        EXPECT_EQ(engine->ChooseTargetUnit(firer, 1, from, hex), 1) << c.path;
    }
}

// A unit that has acted looks for a target by the window search alone; at
// night there is none (an enemy next to it is still seen).
TEST_F(AIFireTest, NoWindowSearchAtNight) {
    const Hex from{5, 6};
    struct Case {
        int hour;
        bool acted;
        bool fires;
    };
    const Case cases[] = {{1, true, false}, {1, false, true}, {12, true, true}};
    for (const Case& c : cases) {
        ListClear(engine->stacks(from.x, from.y));
        ListClear(engine->stacks(5, 5));
        // Skirmishers, who never stay for a melee.
        PutFacing(*engine, "1.4", from.x, from.y, Up,
                  UnitFlag::Skirmisher | (c.acted ? UnitFlag::Acted : 0));
        PutFacing(*engine, "3.4", 5, 5, Down);
        engine->orderBook.ClearSide(0);
        Order("1", HexRect{5, 5, 6, 6});
        SetClock(*engine, c.hour, 0);
        ASSERT_EQ(engine->IsNight(), c.hour == 1);
        engine->StartFirstOrder();
        EXPECT_EQ(Next(), c.fires ? "Firing unit at (5, 6)\n    Voltigeurs\nTarget unit at (5, "
                                    "5)\n    Royals"
                                  : "")
            << "hour " << c.hour << (c.acted ? " acted" : "");
    }
}

// Each order's area is walked to its end before the next; with every order
// done the offensive search starts again at the first, the defensive one
// leaves none.
TEST_F(AIFireTest, NextFireWalksEveryOrderToTheEmptyText) {
    PutFacing(*engine, "1.2", 1, 10, Up);
    PutFacing(*engine, "1.3", 8, 6, Up);
    PutFacing(*engine, "3.4", 8, 4, Down);
    AIOrderBook::Node* first = Order("1", HexRect{1, 2, 9, 10});
    Order("2", HexRect{0, 0, 0, 0});
    Order("1", HexRect{7, 9, 5, 7});
    engine->StartFirstOrder();
    ASSERT_EQ(engine->orderBook.current, first);

    Hex firing, target;
    int position = 0;
    const std::string message(engine->NextFire(firing, target, position, false).View());
    EXPECT_EQ(message, "Firing unit at (8, 6)\n    2e Ligne\nTarget unit at (8, 4)\n    Royals");
    EXPECT_EQ(firing, Hex(8, 6));
    EXPECT_EQ(target, Hex(8, 4));
    EXPECT_EQ(engine->firingHex, firing) << "published to the rules layer";
    EXPECT_EQ(engine->targetUnit.item, Record(*engine, "3.4"));
    EXPECT_EQ(engine->fireTargetNumber, 1);
    Hex f, t;
    const std::string report(engine->ResolveFire(f, t).View());
    EXPECT_EQ(f, Hex(8, 6));
    EXPECT_FALSE(report.empty());
    EXPECT_TRUE(At(Hex(8, 6), 1).Has(UnitFlag::Fired));

    EXPECT_EQ(Next(), "");
    EXPECT_EQ(engine->orderBook.current, first) << "back to the first order";
    EXPECT_EQ(engine->cursor, Hex(1, 9));

    SetTurn(*engine, 0, 1);
    engine->StartFirstOrder();
    EXPECT_EQ(Next(), "");
    EXPECT_EQ(engine->orderBook.current, nullptr) << "the defensive search ends the walk";
}

// With a target the order's surroundings come first (the window around the
// target, of half the battery's range), then the window at the firing hex.
TEST(AIFireOrderTest, OrderTargetFirstThenTheWindowAtTheCursor) {
    std::unique_ptr<Control> engine = MakeFireBattle(30, 30);
    const Hex from{15, 20};
    PutFacing(*engine, "1.6", from.x, from.y, Up);
    PutFacing(*engine, "3.4", 15, 11, Down); // nine away, near the target
    PutFacing(*engine, "3.3", 16, 17, Down); // three away, far from it
    AIOrder order;
    order.organisation = Record(*engine, "1");
    order.area = HexRect{15, 15, 20, 20};
    order.target = Hex(15, 6);
    engine->orderBook.current = engine->orderBook.Append(0, order);
    engine->StartScan();
    Hex firing, target;
    int position = 0;
    engine->NextFire(firing, target, position, false);
    EXPECT_EQ(target, Hex(15, 11));
    ListClear(engine->stacks(15, 11));
    engine->StartScan();
    engine->NextFire(firing, target, position, false);
    EXPECT_EQ(target, Hex(16, 17));
    Clock::UseSystemClock();
}

// A battalion that would win a melee next to it holds its fire for the Melee
// Phase (no declaration stays behind); in defensive fire there is no such
// question, and skirmishers never stay.
TEST_F(AIFireTest, OffensiveSearchKeepsUnitsThatWouldMelee) {
    const Hex from{5, 6};
    struct Case {
        int phase;
        std::uint32_t flags;
        bool fires;
    };
    const Case cases[] = {{2, 0, false}, {1, 0, true}, {2, UnitFlag::Skirmisher, true}};
    for (const Case& c : cases) {
        ListClear(engine->stacks(from.x, from.y));
        ListClear(engine->stacks(5, 5));
        PutFacing(*engine, "1.2", from.x, from.y, Up, c.flags);
        PutFacing(*engine, "4", 5, 5, Down); // wagons alone: nothing defends them
        engine->headerWords[2] = 2;          // side 0 may fire at supply
        SetTurn(*engine, 0, c.phase);
        engine->orderBook.ClearSide(0);
        Order("1", HexRect{5, 5, 6, 6});
        engine->StartFirstOrder();
        EXPECT_EQ(Next().empty(), !c.fires) << "phase " << c.phase << " flags " << c.flags;
        for (const UnitState& unit : engine->stacks(from.x, from.y)) {
            EXPECT_FALSE(unit.Has(UnitFlag::DeclaredMelee));
        }
    }
}

TEST_F(AIFireTest, FogOfWarLeavesTheNamesOut) {
    PutFacing(*engine, "1.2", 5, 6, Up);
    PutFacing(*engine, "3.4", 5, 4, Down);
    engine->SetAutomatic(0, true);
    engine->orderBook.ClearSide(0);
    engine->orderBook.current = Order("1", HexRect{5, 5, 6, 6});
    engine->StartScan();
    EXPECT_EQ(Next(), "Firing unit at (5, 6)\nTarget unit at (5, 4)\n");
}

// Small companies, so that a stack of them all stands in the front.
const char* const kCompaniesOrderOfBattle = "2\n"
                                            "French B 1re Brigade\n"
                                            "\tBegin\n"
                                            "\tL 3 3 0 General Briand\n"
                                            "\tU 60 4 I M 0 0 1re Compagnie\n"
                                            "\tU 60 4 I M 0 0 2e Compagnie\n"
                                            "\tU 60 4 V R 0 0 Voltigeurs\n"
                                            "\tEnd\n"
                                            "French B 2e Brigade\n"
                                            "\tBegin\n"
                                            "\tU 60 4 I M 0 0 3e Compagnie\n"
                                            "\tU 60 4 V R 0 0 Chasseurs\n"
                                            "\tU 60 4 V R 0 0 Tirailleurs\n"
                                            "\tEnd\n"
                                            "British B Guards Brigade\n"
                                            "\tBegin\n"
                                            "\tU 500 4 I M 0 0 Royals\n"
                                            "\tEnd\n";

// The chosen unit fires with the units of its hex that share its formation
// or, when it is a detachment, are detachments of its kind; each must be able
// to fire at the target.
TEST(AIFireResolveTest, CoFiringUnitsOfTheFormationOrLikeDetachments) {
    Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0));
    std::unique_ptr<Control> engine = MakeRulesBattle(10, 10, kCompaniesOrderOfBattle);
    SetTurn(*engine, 0, 2);
    engine->ammunition[0] = engine->ammunition[1] = 300;
    const Hex from{4, 6};
    const Hex at{4, 5};
    struct Case {
        int chosen;
        const char* fired; // positions 1-6
    };
    const Case cases[] = {
        {1, "111000"}, // a company: its brigade's other company and voltigeurs
        {3, "111010"}, // voltigeurs: their brigade and the other brigade's skirmishers
    };
    for (const Case& c : cases) {
        ListClear(engine->stacks(from.x, from.y));
        ListClear(engine->stacks(at.x, at.y));
        PutFacing(*engine, "1.2", from.x, from.y, Up);
        PutFacing(*engine, "1.3", from.x, from.y, Up);
        PutFacing(*engine, "1.4", from.x, from.y, Up, UnitFlag::Skirmisher);
        PutFacing(*engine, "2.1", from.x, from.y, Up);
        PutFacing(*engine, "2.2", from.x, from.y, Up, UnitFlag::Skirmisher);
        PutFacing(*engine, "2.3", from.x, from.y, Up, UnitFlag::Skirmisher | UnitFlag::Fired);
        PutFacing(*engine, "3.1", at.x, at.y, Down);
        engine->fireFromHex = from;
        engine->fireAtHex = at;
        engine->fireFromPosition = c.chosen;
        engine->fireTargetNumber = 1;
        Hex f, t;
        EXPECT_NE(engine->ResolveFire(f, t).Length(), 0);
        EXPECT_EQ(f, from);
        EXPECT_EQ(t, at);
        std::string fired;
        for (int p = 1; p <= 6; ++p) {
            const UnitState& unit = ListAt(engine->stacks(from.x, from.y), p)->value;
            fired += unit.Has(UnitFlag::Fired) && p < 6 ? '1' : '0';
        }
        EXPECT_EQ(fired, c.fired) << "chosen " << c.chosen;
        EXPECT_EQ(engine->ResolveFire(f, t).Length(), 0) << "resolved once";
    }
    Clock::UseSystemClock();
}

TEST_F(AIFireTest, AutoFireTakesTheNearestUnfiredUnit) {
    const Hex target{5, 3};
    PutFacing(*engine, "3.4", target.x, target.y, Down);
    PutFacing(*engine, "1.2", 5, 6, Up);                        // three away
    PutFacing(*engine, "1.3", 7, 3, Toward(Hex(7, 3), target)); // two away
    Hex hex;
    int position = 0;
    EXPECT_EQ(std::string(engine->AutoFire(hex, position, target).View()),
              "Auto-fire from 2e Ligne at (7, 3)\n");
    EXPECT_EQ(hex, Hex(7, 3));
    EXPECT_EQ(position, 1);
    At(Hex(7, 3), 1).flags |= UnitFlag::Fired;
    EXPECT_EQ(std::string(engine->AutoFire(hex, position, target).View()),
              "Auto-fire from 1er Ligne at (5, 6)\n");
    At(Hex(5, 6), 1).flags |= UnitFlag::Fired;
    EXPECT_EQ(std::string(engine->AutoFire(hex, position, target).View()), "");
    EXPECT_EQ(hex, Hex());
    EXPECT_EQ(engine->BlockingHex(), Hex());
}

// Two equally near units: the pick seeded by the cursor and the clock,
// the first found counting as candidate 1.
TEST_F(AIFireTest, AutoFireAmongEqualsRepeatsForTheSameStateAndDate) {
    const Hex target{5, 3};
    PutFacing(*engine, "3.4", target.x, target.y, Down);
    PutFacing(*engine, "1.2", 4, 5, Toward(Hex(4, 5), target));
    PutFacing(*engine, "1.3", 6, 5, Toward(Hex(6, 5), target));
    ASSERT_EQ(HexDistance(Hex(4, 5), target), HexDistance(Hex(6, 5), target));
    for (int minute : {0, 20, 40}) {
        SetClock(*engine, 12, minute);
        RandomSource pick(engine->RandomSeed());
        pick.SetCounter(2);
        const Hex expected = pick.Pick() ? Hex(6, 5) : Hex(4, 5);
        Hex first, second;
        int position = 0;
        const CharString a = engine->AutoFire(first, position, target);
        const CharString b = engine->AutoFire(second, position, target);
        EXPECT_EQ(first, expected) << "minute " << minute;
        EXPECT_EQ(second, first);
        EXPECT_EQ(a, b);
    }
}

} // namespace
