// Whole Movement phases of the computer opponent on random small battles:
// the phase ends within the action cap, every action is one of the step's
// texts, no unit passes its allowance or a hex the stacking limit, and a
// battle built twice plays the same both times.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "src/Ai/Control.h"
#include "src/Units/UnitRole.h"
#include "tests/support/HeapSpacers.h"
#include "tests/support/MoveStepTexts.h"
#include "tests/support/PlayLimits.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::IsMoveStepText;
using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetClock;
using testing_support::SetTurn;

// Both sides are drawn from this size: own units on rows 5 to 9 and enemies on rows 0 to 3, so row
// 4 starts empty and no hex holds both sides.
constexpr int kSize = 10;

// Everything random comes from the caller's generator, which moves on with each battle. The same
// generator state gives the same battle, and one more draw in here would change that battle and
// those after it.
std::unique_ptr<Control> RandomBattle(std::mt19937& draw) {
    auto engine = MakeRulesBattle(kSize, kSize);
    engine->controlModes[0] = Control::kAutomatic;
    engine->claims.Allocate(kSize, kSize, Hex());
    SetTurn(*engine, 0, 0);
    SetClock(*engine, 10, 0);
    std::uniform_int_distribution<int> coordinate(0, kSize - 1);
    std::uniform_int_distribution<int> ownRows(kSize / 2, kSize - 1);
    std::uniform_int_distribution<int> enemyRows(0, kSize / 2 - 2);
    for (const char* path : {"1.1", "1.2.1", "1.2.2", "1.2.3", "1.2.4", "1.2.5", "1.2.6", "2"}) {
        UnitState& unit = Place(*engine, path, coordinate(draw), ownRows(draw));
        unit.facing = Direction::Up;
        // The draw stands first in the condition, so it is made for leaders too. The later draws
        // therefore do not depend on what kind of unit this is.
        if (draw() % 2 == 0 && UnitRole::IsCombatUnit(unit)) {
            unit.flags |= UnitFlag::Column;
        }
    }
    for (const char* path : {"3.1", "3.2", "4"}) {
        Place(*engine, path, coordinate(draw), enemyRows(draw)).facing = Direction::Down;
    }
    AIOrder order;
    order.organisation = Record(*engine, "1.2");
    order.kind = static_cast<int>(draw() % AIOrder::kKinds);
    order.target = Hex(coordinate(draw), enemyRows(draw));
    engine->orderBook.ReplaceBack(order);
    // The division above the brigade gets an order of its own with the same target, so the phase
    // has two levels of command to work through.
    AIOrder division;
    division.organisation = Record(*engine, "1");
    division.kind = AIOrder::kDefend;
    division.target = order.target;
    engine->orderBook.ReplaceBack(division);
    // The maps and areas depend on where the units stand, and starting the first order needs the
    // book filled, so these calls come last.
    engine->RecomputeMaps();
    engine->RebuildAreas(0);
    engine->StartFirstOrder();
    return engine;
}

// The movement of one phase: its action texts, what opportunity fire
// disordered, and where every unit ended and how it stands.
struct PhasePlay {
    std::vector<std::string> messages;
    std::vector<testing_support::FireDisorder> fireDisorders;
    std::string units;
};

void PlayPhase(Control& engine, PhasePlay& play) {
    engine.ResetActionCount();
    // The callback keeps references to the engine and to play after this function returns, so no
    // further movement may be played on the engine once play is gone.
    engine.opportunityFireCallback = [&engine, &play] {
        testing_support::NoteFireDisorders(
            engine,
            [&engine] {
                // Copied before the loop, so each new search asks about the hex that set off the
                // fire, whatever the engine's own field holds by then.
                const Hex target = engine.tripTargetHex;
                while (engine.HasTripFire()) {
                    engine.ResolveTripFire();
                    engine.FindTripFire(target);
                }
            },
            play.fireDisorders);
    };
    List<Hex> hexes;
    for (;;) {
        std::string message(engine.NextMoveAction(hexes).View());
        // An empty text is how the engine says that the phase is over. The limit of 1000 keeps an
        // endless phase from hanging the test, and the caller treats reaching it as a failure.
        if (message.empty() || play.messages.size() >= 1000) {
            break;
        }
        play.messages.push_back(std::move(message));
    }
    std::ostringstream units;
    // Units are written in map order and then stack order, with no addresses, so two battles give
    // the same text exactly when their units stand and read alike.
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            for (const UnitState& unit : engine.stacks(x, y)) {
                units << x << ' ' << y << ' ';
                UnitStateText(unit, units, engine.orderOfBattle);
                units << '\n';
            }
        }
    }
    play.units = units.str();
}

// The clock seeds the rules' own draws (opportunity fire, some ties): each
// test plays under fixed moments, so a run repeats exactly.
class AIMovePhaseTest : public testing::Test {
protected:
    // The fixed clock is shared by the whole program, so it is put back here, which also happens
    // when an ASSERT leaves the test early.
    void TearDown() override { Clock::UseSystemClock(); }

    static void FixClock(int millisecond) {
        Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0, 0, millisecond));
    }
};

TEST_F(AIMovePhaseTest, RandomBattlesEndTheirMovementWithinTheCap) {
    // Moments whose draws differ: opportunity fire hits other units.
    for (const int millisecond : {0, 400, 999}) {
        FixClock(millisecond);
        // Seeded anew for each moment, so the same 40 battles are played under all three clocks
        // and only the draws taken from the clock differ.
        std::mt19937 draw(20261231);
        for (int battle = 0; battle < 40; ++battle) {
            SCOPED_TRACE("clock " + std::to_string(millisecond) + " ms, battle " +
                         std::to_string(battle));
            auto engine = RandomBattle(draw);
            PhasePlay play;
            PlayPhase(*engine, play);
            ASSERT_LT(play.messages.size(), 1000u)
                << "the phase never ends: " << play.messages.back();
            for (const std::string& message : play.messages) {
                EXPECT_TRUE(IsMoveStepText(message)) << message;
            }
            EXPECT_FALSE(engine->ActionCapReached());
            for (const std::string& breach :
                 testing_support::LimitBreaches(*engine, play.fireDisorders)) {
                ADD_FAILURE() << breach;
            }
        }
    }
}

TEST_F(AIMovePhaseTest, ABattlePlaysTheSameWhereverItsUnitsLieInMemory) {
    FixClock(400);
    std::mt19937 draw(7);
    for (int battle = 0; battle < 12; ++battle) {
        SCOPED_TRACE("battle " + std::to_string(battle));
        // The generator is copied before the first battle uses it, so both battles are built from
        // the same draws. The original moves on, and the next round gets a new battle.
        std::mt19937 again = draw;
        auto first = RandomBattle(draw);
        // Kept alive while the second battle is built, so that its units land at other addresses
        // than they otherwise would. A choice that depended on pointer order could then show up as
        // a difference.
        const auto spacers = testing_support::HeapSpacers();
        auto second = RandomBattle(again);
        PhasePlay one;
        PhasePlay two;
        PlayPhase(*first, one);
        PlayPhase(*second, two);
        EXPECT_EQ(one.messages, two.messages);
        EXPECT_EQ(one.units, two.units);
    }
}

} // namespace
