// Where a stack giving ground may go and goes, what it loses on the way, and
// the push-back of skirmishers that a retreat hex makes possible.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/addons/lib/ProcessState.h"
#include "common/addons/lib/RandomSC.h"
#include "common/addons/lib/RandomSource.h"
#include "platform/clock/Clock.h"
#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "src/util/Dice.h"
#include "src/util/HexGeometry.h"
#include "tests/support/BattleFixtures.h"
#include "tests/support/CommandBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

// Drives the retreat rules on small battles, from the test of one neighbour through the choice
// among several to the move itself with its losses, and last the push-back that a move can force.
// A typical test puts battalion 1.2 next to an enemy 4.2 and closes hexsides until one outcome is
// left. The retreat calls take the hex and the selection by reference and carry both along with
// the stack, so tests keep a copy of the starting hex where they need it later. Where nothing may
// happen, the saved text before and after is compared, which covers the whole saved battle and not
// just the units in view.
constexpr std::uint32_t Column = UnitFlag::Column;
constexpr std::uint32_t Skirmisher = UnitFlag::Skirmisher;
constexpr std::uint32_t WeakZoc = OptionalRule::WeakZoneOfControl;

class RetreatTest : public CommandTest {
protected:
    RetreatTest() {
        engine = MakeCommandBattle(12, 12);
        // The weak zone rule is on by default, so an enemy zone alone does not close a neighbour.
        // Cases that want it closed clear this bit.
        engine->rules = WeakZoc;
    }

    // A neighbour off the map fails the test, so callers must start from hexes that have one in
    // the direction asked.
    Hex Next(const Hex& hex, Direction d) const {
        Hex n;
        EXPECT_TRUE(engine->Neighbour(d, hex.x, hex.y, n));
        return n;
    }
    // Every neighbour of the hex but the ones given becomes Blocked terrain.
    void WallIn(const Hex& hex, std::vector<Direction> open = {}) {
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            bool keep = false;
            for (Direction o : open) {
                keep = keep || o == d;
            }
            const Hex n = Next(hex, d);
            // Only terrain changes. Units already in the neighbour stay, and a hexside left open
            // may still be barred by an enemy standing behind it.
            if (!keep) {
                SetTerrain(*engine, n.x, n.y, kBlocked);
            }
        }
    }
    // The whole stack of the hex, selected.
    UnitSelection All(const Hex& hex) {
        UnitSelection selection(hex);
        // Positions in a stack count from 1. The selection is taken at the time of the call, so
        // units put in the hex later are not part of it.
        for (int i = 1; i <= Count(hex.x, hex.y); ++i) {
            selection.Add(i);
        }
        return selection;
    }
    Hex Choose(const Hex& hex, bool related = true, bool pushedBack = false) {
        const UnitSelection selection = All(hex);
        return engine->ChooseRetreatHex(hex, selection.positions, selection.Size(), related,
                                        pushedBack);
    }
    // The hex is updated to where the stack ends, so after the call the caller's variable no
    // longer names the starting hex.
    CharString RetreatAll(Hex& hex, int steps = 1, bool melee = false) {
        UnitSelection selection = All(hex);
        return engine->RetreatWithReport(hex, selection, steps, melee);
    }
    // The enemy battalion in the neighbour, facing the hex.
    UnitState& EnemyFacing(const Hex& hex, Direction from) {
        const Hex n = Next(hex, from);
        UnitState& enemy = PutUnit(*engine, "4.2", n.x, n.y);
        // An enemy placed Up of the hex faces Down, which puts the hex in its zone. The returned
        // reference lets a test turn it round again.
        enemy.facing = OppositeDirection(from);
        return enemy;
    }
};

// ---------------------------------------------------------------------------
// The enterable neighbour

struct IntoCase {
    const char* name;
    bool enterable;
    // Gets the engine, the retreating hex (1.2 in line stands there) and the
    // neighbour Up of it.
    std::function<void(Control&, const Hex&, const Hex&)> setup;
    // The retreating side; the case that needs two forces on one side sets it to 1.
    int side = 0;
};

TEST_F(RetreatTest, EachRefusalOfANeighbourInTurn) {
    const Hex from(4, 4);
    const Hex to(4, 3);
    const std::vector<IntoCase> cases = {
        {"an empty Clear hex", true, [](Control&, const Hex&, const Hex&) {}},
        {"an enemy formed unit", false,
         [](Control& e, const Hex&, const Hex& n) { PutUnit(e, "4.2", n.x, n.y); }},
        {"enemy skirmishers", true,
         [](Control& e, const Hex&, const Hex& n) { PutUnit(e, "4.2", n.x, n.y, Skirmisher); }},
        {"enemy skirmishers under No Retreat Overruns", false,
         [](Control& e, const Hex&, const Hex& n) {
             // The hex is the one just shown to be open, so the option alone closes it.
             e.rules |= OptionalRule::NoRetreatOverruns;
             PutUnit(e, "4.2", n.x, n.y, Skirmisher);
         }},
        {"enemy leaders and supply under No Retreat Overruns", true,
         [](Control& e, const Hex&, const Hex& n) {
             // The same option leaves a hex open when only a leader and a supply unit stand there.
             e.rules |= OptionalRule::NoRetreatOverruns;
             PutUnit(e, "4.1", n.x, n.y);
             PutUnit(e, "5", n.x, n.y);
         }},
        {"enemy leaders and supply, the retreat all skirmishers", false,
         [](Control& e, const Hex& h, const Hex& n) {
             // Position 1 is battalion 1.2, placed before the setup runs. With it as skirmishers
             // the stack has no formed unit, and even leaders and supply then bar the way.
             ListAt(e.stacks(h.x, h.y), 1)->value.flags |= Skirmisher;
             PutUnit(e, "4.1", n.x, n.y);
             PutUnit(e, "5", n.x, n.y);
         }},
        {"enemy skirmishers in a Chateau", false,
         [](Control& e, const Hex&, const Hex& n) {
             SetTerrain(e, n.x, n.y, kChateau);
             PutUnit(e, "4.2", n.x, n.y, Skirmisher);
         }},
        {"an enemy zone of control", false,
         [](Control& e, const Hex&, const Hex& n) {
             // The enemy stands at (4,2) facing Down, so its zone covers (4,3) while that hex
             // itself stays empty. Clearing the weak zone bit gives the zone its full effect.
             e.rules &= ~WeakZoc;
             PutUnit(e, "4.2", n.x, n.y - 1).facing = Direction::Down;
         }},
        {"an enemy zone of control under the weak zone rule", true,
         [](Control& e, const Hex&, const Hex& n) {
             PutUnit(e, "4.2", n.x, n.y - 1).facing = Direction::Down;
         }},
        {"an own hex in an enemy zone of control", true,
         [](Control& e, const Hex&, const Hex& n) {
             // The zone is as strong as in the refused case above; the friendly battalion in the
             // hex is what opens it.
             e.rules &= ~WeakZoc;
             PutUnit(e, "1.3", n.x, n.y);
             PutUnit(e, "4.2", n.x, n.y - 1).facing = Direction::Down;
         }},
        // Only the second side has more than one force.
        {"an own hex of another nation", false,
         [](Control& e, const Hex& h, const Hex& n) {
             // The first side's battalion is removed and an enemy one retreats instead. Its supply
             // unit is then given another force number, so the two share a side but not a nation.
             ListClear(e.stacks(h.x, h.y));
             PutUnit(e, "4.2", h.x, h.y);
             Record(e, "5")->force = 2;
             PutUnit(e, "5", n.x, n.y);
         },
         1},
        {"a hexside too high to cross", false,
         [](Control& e, const Hex& h, const Hex&) {
             SetHexside(e, h.x, h.y, Direction::Up, kHigh);
         }},
        {"Blocked terrain", false,
         [](Control& e, const Hex&, const Hex& n) { SetTerrain(e, n.x, n.y, kBlocked); }},
        {"Water", false,
         [](Control& e, const Hex&, const Hex& n) { SetTerrain(e, n.x, n.y, kWater); }},
        {"Water, frozen", true,
         [](Control& e, const Hex&, const Hex& n) {
             SetTerrain(e, n.x, n.y, kWater);
             // The terrain is still Water; the season alone makes it passable.
             e.season = Count::kFrozenSeason;
         }},
        {"leaving Water", false,
         [](Control& e, const Hex& h, const Hex&) { SetTerrain(e, h.x, h.y, kWater); }},
        {"a road across a creek, not in column", false,
         [](Control& e, const Hex& h, const Hex&) {
             SetHexside(e, h.x, h.y, Direction::Up, kCreek);
             SetHexside(e, h.x, h.y, Direction::Up, kRoad);
         }},
        {"a road across a creek in column", true,
         [](Control& e, const Hex& h, const Hex&) {
             // The hexside is the one refused above; only the column flag differs.
             SetHexside(e, h.x, h.y, Direction::Up, kCreek);
             SetHexside(e, h.x, h.y, Direction::Up, kRoad);
             ListAt(e.stacks(h.x, h.y), 1)->value.flags |= Column;
         }},
        {"mounted cavalry into a Chateau", false,
         [](Control& e, const Hex& h, const Hex& n) {
             // The cavalry joins the infantry already in the hex. Infantry alone may enter a
             // Chateau, as the next case shows, so one unit that cannot enter bars the whole
             // selection.
             PutUnit(e, "1.7", h.x, h.y, Column);
             SetTerrain(e, n.x, n.y, kChateau);
         }},
        {"infantry into a Chateau", true,
         [](Control& e, const Hex&, const Hex& n) { SetTerrain(e, n.x, n.y, kChateau); }},
        {"artillery into Marsh", false,
         [](Control& e, const Hex& h, const Hex& n) {
             PutUnit(e, "1.9", h.x, h.y, Column);
             SetTerrain(e, n.x, n.y, kMarsh);
         }},
        {"artillery into a Chateau", false,
         [](Control& e, const Hex& h, const Hex& n) {
             PutUnit(e, "1.9", h.x, h.y, Column);
             SetTerrain(e, n.x, n.y, kChateau);
         }},
        {"more men than a hex holds", false,
         [](Control& e, const Hex&, const Hex& n) {
             PutUnit(e, "1.3", n.x, n.y);
             // The limit is 1500 men: 600 retreating, 600 in the first battalion and 301 here make
             // 1501. The next case has 300 and just fits.
             PutUnit(e, "1.4", n.x, n.y).strength = 301;
         }},
        {"as many men as a hex holds", true,
         [](Control& e, const Hex&, const Hex& n) {
             PutUnit(e, "1.3", n.x, n.y);
             PutUnit(e, "1.4", n.x, n.y).strength = 300;
         }},
        {"more counters than an attack may stack", false,
         [](Control& e, const Hex&, const Hex& n) {
             e.parameters.values.attackStackLimit = 1;
             // Ten men keep the stack far below the limit on men, so only the limit on counters
             // can refuse.
             PutUnit(e, "1.3", n.x, n.y).strength = 10;
         }},
    };
    for (const IntoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new battle, because the setups change terrain, rules and strengths that
        // would otherwise carry over.
        engine = MakeCommandBattle(12, 12);
        engine->rules = WeakZoc;
        PutUnit(*engine, "1.2", from.x, from.y);
        c.setup(*engine, from, to);
        // The selection is made after the setup, which may have added units to the stack or
        // replaced it.
        const UnitSelection selection = All(from);
        EXPECT_EQ(engine->CanRetreatInto(from, to, selection, c.side), c.enterable);
    }
}

// ---------------------------------------------------------------------------
// Choosing the hex

TEST_F(RetreatTest, NoHexWhenTheNearestEnemyIsSevenOrMoreAway) {
    const Hex hex(2, 5);
    PutUnit(*engine, "1.2", hex.x, hex.y);
    // From column 2 to column 9 is seven hexes, just out of range; the enemy in column 8 below is
    // at six. An empty Hex() is the answer for no retreat.
    PutUnit(*engine, "4.2", 9, 5);
    EXPECT_EQ(Choose(hex), Hex());
    ListClear(engine->stacks(9, 5));
    PutUnit(*engine, "4.2", 8, 5);
    const Hex to = Choose(hex);
    EXPECT_TRUE(engine->InBounds(to.x, to.y)) << "six hexes away";
}

TEST_F(RetreatTest, AwayFromTheEnemyIntoTheOnlyOpenHexside) {
    const Hex hex(5, 5);
    PutUnit(*engine, "1.2", hex.x, hex.y);
    EnemyFacing(hex, Direction::Up);
    // Up-Right is left open on purpose: it can be entered but touches the enemy's hex, while Down
    // lies two hexes from it.
    WallIn(hex, {Direction::Down, Direction::UpRight});
    EXPECT_EQ(Choose(hex), Next(hex, Direction::Down)) << "Up-Right stays next to the enemy";
}

TEST_F(RetreatTest, TheRearOfTheStackWhenEveryHexStaysNextToTheEnemy) {
    const Hex hex(5, 5);
    PutUnit(*engine, "1.2", hex.x, hex.y).facing = Direction::Up;
    EnemyFacing(hex, Direction::Up);
    // Enemies around make every neighbour adjacent to one.
    PutUnit(*engine, "4.2", 5, 7).facing = Direction::Up;
    PutUnit(*engine, "4.2", 3, 5);
    PutUnit(*engine, "4.2", 7, 5);
    // For a stack facing Up the rear is the opposite direction and the next one clockwise, so Down
    // and Down-Left.
    const DirectionSet rear = engine->AllowedRetreatDirections(All(hex));
    EXPECT_EQ(rear.Value(), Direction::Down | Direction::DownLeft);
    const Hex to = Choose(hex);
    // The clock is not fixed here, so the test takes either rear hex rather than depend on a draw
    // between them.
    EXPECT_TRUE(to == Next(hex, Direction::Down) || to == Next(hex, Direction::DownLeft))
        << to.x << " " << to.y;
}

// Heading for the brigade, into an empty hex only; else the general way,
// which prefers an empty hex no farther from friends.
TEST_F(RetreatTest, TowardRelatedUnitsThroughEmptyHexesOnly) {
    const Hex hex(5, 5);
    PutUnit(*engine, "1.2", hex.x, hex.y);
    EnemyFacing(hex, Direction::Up);
    PutUnit(*engine, "1.3", 1, 5);
    // The related battalion is in column 1, so Down-Left leads both toward it and away from the
    // enemy.
    EXPECT_EQ(Choose(hex), Next(hex, Direction::DownLeft));
    const Hex downLeft = Next(hex, Direction::DownLeft);
    // A friendly supply unit does not block the hex, but it is no longer empty, which is enough to
    // give up the course toward the brigade.
    PutUnit(*engine, "2", downLeft.x, downLeft.y);
    EXPECT_EQ(Choose(hex), Next(hex, Direction::Down));
}

TEST_F(RetreatTest, RearDirectionsSkipSquaresAndSkirmishersAndTurnWithTheRouted) {
    const Hex hex(5, 5);
    PutUnit(*engine, "1.2", hex.x, hex.y, UnitFlag::Square).facing = Direction::Up;
    PutUnit(*engine, "1.3", hex.x, hex.y, Skirmisher).facing = Direction::Up;
    // All six direction bits are set: when no unit in the stack has a rear to offer, the retreat
    // is not limited at all.
    EXPECT_EQ(engine->AllowedRetreatDirections(All(hex)).Value(), 0x3F) << "none gives one";
    // A routed unit runs the way it faces: Down-Right gives that direction and the next clockwise,
    // Down. It is the only unit in the stack with a say, so its directions are the result.
    PutUnit(*engine, "1.4", hex.x, hex.y, UnitFlag::Routed).facing = Direction::DownRight;
    EXPECT_EQ(engine->AllowedRetreatDirections(All(hex)).Value(),
              Direction::DownRight | Direction::Down);
}

// Three neighbours with one score: the pick rule's K-th, for a draw fixed by the clock.
TEST(RetreatTie, EqualHexesFollowThePickRuleWithTheCallsDraw) {
    struct Draw {
        double low, high;
        Direction expected;
    };
    // The candidates come in the order Down-Right, Down, Down-Left, and the K-th replaces the pick
    // when the one draw is below 1/K. A draw of 0.4 is below 1/2, so Down replaces Down-Right, but
    // not below 1/3, so Down-Left does not replace Down. A draw of 0.2 passes both tests and ends
    // on Down-Left.
    const std::vector<Draw> draws = {{0.5, 1.0, Direction::DownRight},
                                     {1.0 / 3, 0.5, Direction::Down},
                                     {0.0, 1.0 / 3, Direction::DownLeft}};
    for (const Draw& draw : draws) {
        SCOPED_TRACE(HexDirectionName(draw.expected));
        int ms = 0;
        double x = 0;
        // A random source made under a fixed clock repeats its first draw, so the loop looks for a
        // millisecond whose draw falls in the wanted band. The engine's call then meets the same
        // draw.
        for (; ms < 1000; ++ms) {
            Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0, 0, ms));
            RandomSource probe;
            x = probe.next();
            if (x >= draw.low && x < draw.high) {
                break;
            }
        }
        ASSERT_LT(ms, 1000) << "no millisecond gives such a draw";
        std::unique_ptr<Control> e = MakeCommandBattle(21, 21);
        Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0, 0, ms));
        e->rules = WeakZoc;
        // The middle of a 21 by 21 map has ten hexes on every side, so no map edge favours one of
        // the three neighbours.
        const Hex hex(10, 10);
        PutUnit(*e, "1.2", hex.x, hex.y);
        Hex up;
        ASSERT_TRUE(e->Neighbour(Direction::Up, hex.x, hex.y, up));
        PutUnit(*e, "4.2", up.x, up.y).facing = Direction::Down;
        UnitSelection selection(hex);
        selection.Add(1);
        Hex expected;
        ASSERT_TRUE(e->Neighbour(draw.expected, hex.x, hex.y, expected));
        EXPECT_EQ(e->ChooseRetreatHex(hex, selection.positions, 1, true, false), expected)
            << "draw " << x;
    }
    // The fixed time would otherwise stay in force for the tests that follow.
    Clock::UseSystemClock();
}

TEST_F(RetreatTest, TheStrongerNeighbourhoodWins) {
    const Hex hex(8, 5);
    PutUnit(*engine, "1.2", hex.x, hex.y);
    // The lower left hex is in column 7, six from the friends in column 1. The lower right one in
    // column 9 is eight away, too far for them to count.
    EnemyFacing(hex, Direction::Up);
    // Friends within reach of the lower left hex only pull the retreat that way.
    PutUnit(*engine, "1.3", 1, 6);
    EXPECT_EQ(engine->BestScoredNeighbour(hex, 0,
                                          DirectionSet(Direction::DownRight | Direction::DownLeft)),
              Next(hex, Direction::DownLeft));
    // With no direction allowed there is nothing to score, and the result is the empty hex.
    EXPECT_EQ(engine->BestScoredNeighbour(hex, 0, DirectionSet()), Hex());
}

TEST_F(RetreatTest, HugeStrengthsInTheNeighbourhoodStillPullTheRetreat) {
    const Hex hex(8, 5);
    PutUnit(*engine, "1.2", hex.x, hex.y);
    EnemyFacing(hex, Direction::Up);
    // Two strengths at the top of the int range overflow an int when added. A sum that wrapped to
    // a negative number would push the retreat away from its friends.
    PutUnit(*engine, "1.3", 1, 6).strength = std::numeric_limits<int>::max();
    PutUnit(*engine, "1.6", 1, 6).strength = std::numeric_limits<int>::max();
    EXPECT_EQ(engine->BestScoredNeighbour(hex, 0,
                                          DirectionSet(Direction::DownRight | Direction::DownLeft)),
              Next(hex, Direction::DownLeft));
}

TEST_F(RetreatTest, CentreOfRelatedUnitsByMode) {
    const Hex hex(5, 5);
    PutUnit(*engine, "1.2", 5, 3);
    PutUnit(*engine, "1.3", 7, 5);
    PutUnit(*engine, "1.4", hex.x, hex.y); // the hex itself never counts
    const Item* brigade = Record(*engine, "1");
    // The centre is the average of the two counted hexes, (5,3) and (7,5): column (5 + 7) / 2 = 6
    // and row (3 + 5) / 2 = 4.
    EXPECT_EQ(engine->CentreOfRelatedUnits(hex, 7, brigade, 0), Hex(6, 4));
    // Both friends are two hexes away, so a range of 1 finds none.
    EXPECT_EQ(engine->CentreOfRelatedUnits(hex, 1, brigade, 0), Hex());
    // Mode 1 looks upwards: the brigade's units, not those of a battalion.
    EXPECT_EQ(engine->CentreOfRelatedUnits(hex, 7, Record(*engine, "1.3"), 0), Hex(7, 5));
    EXPECT_EQ(engine->CentreOfRelatedUnits(hex, 7, Record(*engine, "1.3"), 1), Hex(6, 4));
    EXPECT_EQ(engine->CentreOfRelatedUnits(hex, 7, nullptr, 0), Hex());
}

TEST_F(RetreatTest, PushedBackSkirmishersHeadForTheirParent) {
    const Hex hex(4, 4);
    PutUnit(*engine, "4.2", hex.x, hex.y, Skirmisher | Column | UnitFlag::TripFired);
    // The parent stands three hexes above, which makes Up, (4,3), the way to go.
    PutUnit(*engine, "4.2", 4, 1, UnitFlag::DetachmentParent);
    PutUnit(*engine, "1.2", 4, 5).facing = Direction::Up;
    UnitSelection selection = All(hex);
    Hex at = hex;
    ASSERT_TRUE(engine->PushBackStep(at, selection));
    EXPECT_EQ(at, Hex(4, 3));
    // The selection must follow the units to their new hex, or a further step would act on the hex
    // they have left.
    EXPECT_EQ(selection.hex, at);
    EXPECT_EQ(Count(4, 4), 0);
    const UnitState& moved = Unit(4, 3, 1);
    EXPECT_NE(moved.flags2 & UnitFlag::PushedBack2, 0u);
    EXPECT_FALSE(moved.Has(UnitFlag::TripFired)) << "it may fire again";
}

TEST_F(RetreatTest, PushBackStepFailsWithoutAHex) {
    const Hex hex(4, 4);
    PutUnit(*engine, "4.2", hex.x, hex.y, Skirmisher | Column);
    PutUnit(*engine, "1.2", 4, 5).facing = Direction::Up;
    // The one neighbour left open holds the formed enemy, so the skirmishers have nowhere to go.
    WallIn(hex, {Direction::Down});
    const std::string before = SaveText(*engine);
    UnitSelection selection = All(hex);
    Hex at = hex;
    EXPECT_FALSE(engine->PushBackStep(at, selection));
    EXPECT_EQ(at, hex);
    EXPECT_EQ(SaveText(*engine), before);
}

// ---------------------------------------------------------------------------
// The retreat

TEST_F(RetreatTest, RetreatMovesTheStackAwayStepByStep) {
    Hex hex(5, 5);
    PutUnit(*engine, "1.1", hex.x, hex.y);
    PutUnit(*engine, "1.2", hex.x, hex.y);
    EnemyFacing(hex, Direction::Up);
    // The enemy's hex is worked out before the retreat, since the call overwrites the starting
    // hex.
    const Hex enemy = Next(hex, Direction::Up);
    EXPECT_EQ(RetreatAll(hex, 2), "");
    // The stack starts next to the enemy, at distance 1, and each of the two steps must add one.
    EXPECT_EQ(HexDistance(hex, enemy), 3);
    EXPECT_EQ(Count(5, 5), 0);
    EXPECT_EQ(Count(hex.x, hex.y), 2);
}

TEST_F(RetreatTest, GunsThatCannotLeaveAreEliminatedFirst) {
    Hex hex(5, 5);
    PutUnit(*engine, "1.2", hex.x, hex.y);
    // With the column flag taken off, the guns cannot move. They are removed before a hex is
    // chosen, so they do not hold back the battalion.
    PutUnit(*engine, "1.9", hex.x, hex.y, 0, Column); // unlimbered
    EnemyFacing(hex, Direction::Up);
    engine->ammunition[1] = 10;
    EXPECT_EQ(RetreatAll(hex),
              "Units that could not leave hex and were eliminated:\nBatterie Fol\n");
    // Losing the battery also costs its side ammunition, by the amount set in the parameters.
    EXPECT_EQ(engine->ammunition[1], 10 - engine->parameters.values.ammoLoss[1]);
    EXPECT_NE(hex, Hex(5, 5));
    EXPECT_EQ(Count(5, 5), 0);
    EXPECT_EQ(ListCount(engine->eliminated), 1);
}

TEST_F(RetreatTest, BoxedInWithinAnEnemyZoneTheUnitsAreEliminated) {
    Hex hex(5, 5);
    PutUnit(*engine, "1.1", hex.x, hex.y);
    PutUnit(*engine, "1.2", hex.x, hex.y);
    EnemyFacing(hex, Direction::Up);
    // The only hexside not walled leads into the enemy's own hex, and the enemy faces the stack,
    // so it is both shut in and in a zone.
    WallIn(hex, {Direction::Up});
    EXPECT_EQ(RetreatAll(hex), "Units that could not retreat out of ZOC and were eliminated:\n"
                               "General Briand\n1er Ligne\n");
    EXPECT_EQ(Count(5, 5), 0);
    EXPECT_EQ(ListCount(engine->lostLeaders), 1);
    // A leader lost this way goes on the list of lost leaders as well as into the report.
    EXPECT_EQ(ListAt(engine->lostLeaders, 1)->value.kind, 2) << "captured";
}

TEST_F(RetreatTest, BoxedInOutsideAnEnemyZoneTheUnitsStay) {
    Hex hex(5, 5);
    PutUnit(*engine, "1.2", hex.x, hex.y);
    // The walls are those of the test before; only the enemy's facing differs, and without a zone
    // on the stack being shut in costs nothing.
    EnemyFacing(hex, Direction::Up).facing = Direction::Up; // its back to the stack
    WallIn(hex, {Direction::Up});
    const std::string before = SaveText(*engine);
    EXPECT_EQ(RetreatAll(hex), "");
    EXPECT_EQ(hex, Hex(5, 5));
    EXPECT_EQ(SaveText(*engine), before);
}

TEST_F(RetreatTest, AMeleeRetreatIsSparedUnderNoMeleeEliminations) {
    Hex hex(5, 5);
    PutUnit(*engine, "1.2", hex.x, hex.y);
    EnemyFacing(hex, Direction::Up);
    WallIn(hex, {Direction::Up});
    // Partial retreats are on as well, so the option has to spare single men and not only whole
    // units.
    engine->rules |= OptionalRule::NoMeleeEliminations | OptionalRule::PartialRetreats;
    EXPECT_EQ(RetreatAll(hex, 1, true), "");
    EXPECT_EQ(Unit(5, 5, 1).strength, 600) << "no man taken either";
    // The first call moved nothing, so the same stack and walls serve again and only the option
    // differs.
    engine->rules &= ~OptionalRule::NoMeleeEliminations;
    EXPECT_NE(RetreatAll(hex, 1, true), "");
    EXPECT_EQ(Count(5, 5), 0);
}

TEST_F(RetreatTest, PartialRetreatsTakeMenUntilTheStackFits) {
    Hex hex(5, 5);
    PutUnit(*engine, "1.2", hex.x, hex.y);
    PutUnit(*engine, "1.3", hex.x, hex.y).strength = 100;
    EnemyFacing(hex, Direction::Up);
    WallIn(hex, {Direction::Up, Direction::Down});
    const Hex down = Next(hex, Direction::Down);
    // With 600 and 100 men retreating, 802 here make 1502 against a limit of 1500.
    PutUnit(*engine, "1.4", down.x, down.y).strength = 802; // two men too many
    engine->rules |= OptionalRule::PartialRetreats;
    EXPECT_EQ(RetreatAll(hex), "2 lost due to overstacking or ZOC\n\n");
    EXPECT_EQ(hex, down);
    EXPECT_EQ(Count(down.x, down.y), 3);
    // Chance decides which battalion gives each man, so only the total is fixed: 700 - 2 = 698.
    // The two follow the battalion already in the hex, at positions 2 and 3.
    EXPECT_EQ(Unit(down.x, down.y, 2).strength + Unit(down.x, down.y, 3).strength, 698);
    // The losses are recorded at the hex the stack left, not at the one it reached.
    EXPECT_EQ(engine->CasualtiesAt(5, 5, 1), 2);
}

TEST_F(RetreatTest, PartialRetreatsStopWhenNoCombatUnitIsLeft) {
    Hex hex(5, 5);
    PutUnit(*engine, "1.1", hex.x, hex.y);
    PutUnit(*engine, "1.2", hex.x, hex.y).strength = 3;
    PutUnit(*engine, "1.7", hex.x, hex.y, Column).strength = 2;
    EnemyFacing(hex, Direction::Up);
    WallIn(hex, {Direction::Up});
    engine->rules |= OptionalRule::PartialRetreats;
    // The men went one by one; the leader left alone is taken in the zone.
    EXPECT_EQ(RetreatAll(hex),
              "Units that could not retreat out of ZOC and were eliminated:\nGeneral Briand\n"
              "5 lost due to overstacking or ZOC\n\n");
    EXPECT_EQ(Count(5, 5), 0);
    EXPECT_EQ(ListCount(engine->eliminated), 2);
}

// A lone unit gives its men in one go, with the stream's draws passed over
// as if taken one by one.
TEST_F(RetreatTest, PartialRetreatsOfAHugeUnitEndWithoutAManByManLoop) {
    struct Case {
        int strength;
        int roomTaken; // stack points of the own hex behind
        const char* report;
        int left;
    };
    const std::vector<Case> cases = {
        {2000000000, 0,
         "Units that could not retreat out of ZOC and were eliminated:\n1er Ligne\n"
         "2000000000 lost due to overstacking or ZOC\n\n",
         0},
        {100000, 0,
         "Units that could not retreat out of ZOC and were eliminated:\n1er Ligne\n"
         "100000 lost due to overstacking or ZOC\n\n",
         0},
        {1000000, 1000, "999500 lost due to overstacking or ZOC\n\n", 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        engine = MakeCommandBattle(12, 12);
        engine->rules = WeakZoc | OptionalRule::PartialRetreats;
        Hex hex(5, 5);
        PutUnit(*engine, "1.2", hex.x, hex.y).strength = c.strength;
        EnemyFacing(hex, Direction::Up);
        if (c.roomTaken > 0) {
            WallIn(hex, {Direction::Up, Direction::Down});
            const Hex down = Next(hex, Direction::Down);
            PutUnit(*engine, "1.3", down.x, down.y).strength = c.roomTaken;
        } else {
            WallIn(hex, {Direction::Up});
        }
        // A known seed on the stream the losses draw from lets the check below compare where that
        // stream ends.
        SetRandomSeed(12345, false);
        EXPECT_EQ(RetreatAll(hex), c.report);
        EXPECT_EQ(engine->CasualtiesAt(5, 5, 1), c.strength - c.left);
        if (c.left > 0) {
            // The battalion already in the hex keeps position 1, so the arrivals are at 2.
            EXPECT_EQ(Unit(hex.x, hex.y, 2).strength, c.left);
        }
        // Taking all men at once must leave the stream where 100000 single draws would, or later
        // dice would differ. The smallest case is used because the comparison really does draw one
        // by one.
        if (c.strength == 100000) {
            RandomSC oneByOne(12345);
            for (int i = 0; i < c.strength; ++i) {
                oneByOne.next();
            }
            EXPECT_EQ(GetProcessState().randomSC.Seed(), oneByOne.Seed());
        }
    }
}

TEST_F(RetreatTest, PartialRetreatsTakeNoManFromAUnitWithoutMen) {
    Hex hex(5, 5);
    // With two units at zero there is no man to take, and the losses must still come to an end.
    // Both are then eliminated whole, with no line of men lost.
    PutUnit(*engine, "1.2", hex.x, hex.y).strength = 0;
    PutUnit(*engine, "1.2", hex.x, hex.y).strength = 0;
    EnemyFacing(hex, Direction::Up);
    WallIn(hex, {Direction::Up});
    engine->rules |= OptionalRule::PartialRetreats;
    EXPECT_EQ(RetreatAll(hex), "Units that could not retreat out of ZOC and were eliminated:\n"
                               "1er Ligne\n1er Ligne\n");
    EXPECT_EQ(engine->CasualtiesAt(5, 5, 1), 0);
    EXPECT_EQ(Count(5, 5), 0);
}

TEST_F(RetreatTest, OffTheMapNothingRetreats) {
    PutUnit(*engine, "1.2", 0, 0);
    // The map runs from 0 to 11 both ways, so 12 is just past the edge. The negative hexes test
    // the other end.
    for (const Hex& off : {Hex(-1, -1), Hex(12, 3), Hex(3, 12), Hex(-5, 0)}) {
        SCOPED_TRACE(std::to_string(off.x) + " " + std::to_string(off.y));
        UnitSelection selection(off);
        selection.Add(1);
        Hex at = off;
        EXPECT_EQ(engine->RetreatWithReport(at, selection, 1, false), "");
        EXPECT_FALSE(engine->PushBackStep(at, selection));
        EXPECT_EQ(at, off);
        EXPECT_EQ(engine->BestScoredNeighbour(off, 0, DirectionSet(0x3F)), Hex());
        EXPECT_EQ(engine->CentreOfRelatedUnits(off, 7, Record(*engine, "1"), 0), Hex());
    }
    // The unit in the corner is untouched, so an off-map hex is not pulled in to the nearest one
    // on the map.
    EXPECT_EQ(Count(0, 0), 1);
}

TEST_F(RetreatTest, RetreatIntoLeadersAndSupplyCapturesThem) {
    Hex hex(5, 5);
    PutUnit(*engine, "1.2", hex.x, hex.y);
    EnemyFacing(hex, Direction::Up);
    WallIn(hex, {Direction::Up, Direction::Down});
    const Hex down = Next(hex, Direction::Down);
    PutUnit(*engine, "4.1", down.x, down.y);
    PutUnit(*engine, "5", down.x, down.y);
    // Even with overruns barred, a hex holding only a leader and supply may be entered, as in the
    // table of neighbours above.
    engine->rules |= OptionalRule::NoRetreatOverruns;
    EXPECT_EQ(RetreatAll(hex), "");
    EXPECT_EQ(hex, down);
    EXPECT_EQ(ListCount(engine->lostLeaders), 1) << "the enemy leader is captured";
    // The battalion and the captured wagons make two; the enemy leader has left the map.
    ASSERT_EQ(Count(down.x, down.y), 2);
    EXPECT_EQ(engine->SideOfHex(down.x, down.y), 0);
    // The captured supply takes on the record of the side that took it, so it is no longer the
    // enemy's unit 5.
    EXPECT_EQ(Unit(down.x, down.y, 1).item, Record(*engine, "2")) << "the wagons change hands";
}

// ---------------------------------------------------------------------------
// Push-back on a move

TEST_F(RetreatTest, FormedTroopsMayPushBackSkirmishersThatHaveAHex) {
    const Hex from(4, 5);
    const Hex to(4, 4);
    PutUnit(*engine, "1.2", from.x, from.y).facing = Direction::Up;
    PutUnit(*engine, "4.2", to.x, to.y, Skirmisher | Column);
    const UnitSelection selection = Selection(from.x, from.y, {1});
    const std::string before = SaveText(*engine);
    // This call only answers whether the move could be made with a push-back. It moves nobody, and
    // any mark it sets on the moving units must be gone again afterwards.
    EXPECT_TRUE(engine->MoveWithPushBack(from, to, selection)) << engine->LastMessage().c_str();
    EXPECT_EQ(SaveText(*engine), before) << "the checks change nothing";
    EXPECT_EQ(Unit(from.x, from.y, 1).flags2 & UnitFlag::MovingMark2, 0u);
    // The move gets its own copy, because the original selection is needed again for the last
    // check.
    UnitSelection moving = selection;
    // An automatic move refuses to push back even where the check above allows it, and leaves the
    // battle as it was.
    EXPECT_EQ(engine->MoveUnitsResult(from, moving, to, report),
              "Cannot push back skirmishers with auto moves");
    EXPECT_EQ(SaveText(*engine), before);

    // The skirmishers' one open hexside leads to the battalion that is pushing them. With no hex
    // to fall back to, the move is refused.
    WallIn(to, {Direction::Down});
    EXPECT_FALSE(engine->MoveWithPushBack(from, to, selection));
    EXPECT_EQ(engine->LastMessage(), "Cannot overrun or pushback enemy units in destination hex");
}

} // namespace
