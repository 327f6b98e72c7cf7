// The work of the phase now beginning: the start-of-turn procedures of a
// Movement phase in their order, and what the other phases run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "src/util/Dice.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::kRulesOrderOfBattle;
using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetBridge;
using testing_support::SetClock;
using testing_support::SetTerrain;
using testing_support::SetTurn;

class PhaseWorkTest : public testing::Test {
protected:
    // The action seeds take the week from the clock, and the chance tests
    // draw from the global streams: both fixed, so the dice repeat.
    PhaseWorkTest() : engine(MakeRulesBattle(8, 6, kRulesOrderOfBattle)) {
        Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0));
        SetRandomSeed(3, true);
        SetRandomSeed(3, false);
    }
    ~PhaseWorkTest() override { Clock::UseSystemClock(); }

    std::string Run() {
        return std::string(
            engine->NextPhase(hexes, routPath, arrivals, released, withdrawn).View());
    }

    std::vector<Hex> Redrawn() const { return std::vector<Hex>(hexes.begin(), hexes.end()); }

    std::unique_ptr<Control> engine;
    List<Hex> hexes;
    List<Hex> routPath;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
};

TEST_F(PhaseWorkTest, AMovementPhaseRunsTheProceduresInTheirOrder) {
    SetTurn(*engine, 0, 0);
    engine->rules = OptionalRule::Isolation;
    engine->parameters.values.breastworksChance = 100;
    engine->parameters.values.bridgeDamageValue = 3;
    engine->parameters.values.dayRecovery = 10;
    // General Briand has fallen: his brigade gets a colonel.
    engine->RecordLostLeader(UnitState(Record(*engine, "1.1")), 1, 1, LostLeader::Killed);
    Place(*engine, "1.2", 1, 1).SetDisordered(false);
    Place(*engine, "3", 1, 2);
    UnitState& tired = Place(*engine, "1.4", 2, 1);
    tired.flags |= UnitFlag::OutOfAmmunition;
    tired.value16 = 5;
    UnitState& diggers = Place(*engine, "1.3", 2, 2);
    diggers.flags |= UnitFlag::MakingBreastworks;
    SetBridge(*engine, 3, 1, Direction::Down, 120);
    UnitState& pioneers = Place(*engine, "1.5", 3, 2);
    pioneers.flags |= UnitFlag::RepairingBridge;
    Place(*engine, "1.7", 1, 3).flags |= UnitFlag::Uncrewed;
    Place(*engine, "1.6", 2, 5).flags |= UnitFlag::Routed;
    // Tired out and flanked: fails every morale test.
    UnitState& shaken = Place(*engine, "1.2", 6, 1);
    shaken.flags |= UnitFlag::MoraleCheck | UnitFlag::Flanked;
    shaken.value16 = 700;
    // Cut off by water all round.
    Place(*engine, "2.1", 5, 3);
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        ASSERT_TRUE(engine->Neighbour(d, 5, 3, n));
        SetTerrain(*engine, n.x, n.y, kWater);
    }
    Place(*engine, "5.2", 7, 5);
    Place(*engine, "5.3", 7, 4).flags |= UnitFlag::Charging;
    ASSERT_TRUE(engine->BeginMelee(Hex(7, 5), false));

    // Every procedure's paragraph in the order they run.
    EXPECT_EQ(Run(), "***** The following units are isolated *****\n"
                     "3e Ligne at (5, 3)\n"
                     "***** 1 units undisordered out of 1 units checked *****\n"
                     "***** 1 units rallied out of 1 units checked *****\n"
                     "***** 1 units recovered all fatigue out of 2 units checked *****\n"
                     "***** 1 units routed out of 1 units checked *****\n"
                     "1er Ligne at (6, 1)\n"
                     "***** 1 units resupplied out of 1 units checked *****\n"
                     "***** Leaders that have been replaced *****\n"
                     "General Briand with Col. Anonymous at (1, 1)\n"
                     "**** Units constructed breastworks ****\n"
                     "    2e Ligne at (2, 2)\n"
                     "**** Units repaired bridges ****\n"
                     "    Tirailleurs at (3, 2)\n"
                     "Random bridge damage at (3, 1) - 2 Points\n"
                     "***** 1 batteries recrewed out of 1 units checked *****\n");
    // The procedures' hexes in their order (the end of charges first, the
    // routed battalion's last hex after the batteries), then those the
    // spotting update found changed; each once.
    EXPECT_EQ(Redrawn(), (std::vector<Hex>{Hex(7, 4), Hex(5, 3), Hex(1, 1), Hex(2, 5), Hex(2, 1),
                                           Hex(6, 1), Hex(1, 2), Hex(2, 2), Hex(3, 1), Hex(1, 3),
                                           Hex(3, 0), Hex(3, 2), Hex(7, 5)}));
    EXPECT_EQ(engine->bridges(3, 1).strength, 120 + 12 - 2);
    // The melee declared in the last turn is gone; the charge has ended.
    EXPECT_EQ(engine->defendingHex, Hex());
    const UnitState& dragoons = ListAt(engine->stacks(7, 4), 1)->value;
    EXPECT_FALSE(dragoons.Has(UnitFlag::Charging));
    EXPECT_TRUE(dragoons.Has(UnitFlag::Disordered));
    // The routed battalion ran three hexes: the hex it left first is
    // redrawn, the others are on the rout path, and it stands in the last.
    EXPECT_EQ(std::vector<Hex>(routPath.begin(), routPath.end()),
              (std::vector<Hex>{Hex(5, 1), Hex(4, 0)}));
    EXPECT_TRUE(engine->stacks(6, 1).IsEmpty());
    ASSERT_EQ(ListCount(engine->stacks(3, 0)), 1);
    const UnitState& ran = ListAt(engine->stacks(3, 0), 1)->value;
    EXPECT_EQ(ran.item, Record(*engine, "1.2"));
    EXPECT_TRUE(ran.Has(UnitFlag::Routed));
}

// A hex the French see that the spotting update would clear.
constexpr Hex kStale(5, 0);

struct PhaseCase {
    int phase;
    bool spotting;
    const char* report;
};

TEST_F(PhaseWorkTest, TheOtherPhasesRunOnlyTheirOwnWork) {
    // Offensive Fire checks disorder and leaves spotting alone; Melee does
    // nothing; Defensive Fire updates spotting.
    const PhaseCase cases[] = {
        {1, true, ""},
        {2, false, "***** 1 units disordered out of 1 units checked *****\n"},
        {3, false, ""}};
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase);
        engine = MakeRulesBattle(8, 6, kRulesOrderOfBattle);
        engine->rules = OptionalRule::Phases;
        SetTurn(*engine, 0, c.phase);
        engine->parameters.values.breastworksChance = 100;
        Place(*engine, "1.3", 2, 2).flags |= UnitFlag::MakingBreastworks;
        Place(*engine, "1.7", 1, 3).flags |= UnitFlag::Uncrewed;
        Place(*engine, "1.2", 1, 4);
        // Tired out and flanked: fails the disorder check whatever the die.
        UnitState& shaken = Place(*engine, "1.2", 6, 1);
        shaken.flags |= UnitFlag::MoraleCheck | UnitFlag::Flanked;
        shaken.value16 = 600;
        engine->spotted[0](kStale.x, kStale.y) = 2;
        ListClear(hexes);
        EXPECT_EQ(Run(), c.report);
        EXPECT_EQ(engine->BreastworkSides(2, 2), DirectionSet());
        EXPECT_TRUE(ListAt(engine->stacks(1, 3), 1)->value.Has(UnitFlag::Uncrewed));
        EXPECT_EQ(engine->spotted[0](kStale.x, kStale.y) == 0, c.spotting);
        const bool checked = c.phase == 2;
        EXPECT_EQ(shaken.Has(UnitFlag::Disordered), checked);
        EXPECT_EQ(shaken.Has(UnitFlag::MoraleCheck), !checked);
        const std::vector<Hex> redrawn = Redrawn();
        EXPECT_EQ(std::count(redrawn.begin(), redrawn.end(), kStale), c.spotting ? 1 : 0);
        if (!c.spotting) {
            EXPECT_EQ(std::count(redrawn.begin(), redrawn.end(), Hex(6, 1)), checked ? 1 : 0);
        }
        EXPECT_EQ(redrawn.empty(), !c.spotting && !checked);
    }
}

struct AdvanceCase {
    int hour;
    int minutes; // the turn length the clock steps by
};

TEST_F(PhaseWorkTest, AGameTurnStepsTheClockByTheDayOrTheNightLength) {
    engine->parameters.values.dayTurn = 20;
    engine->parameters.values.nightTurn = 60;
    engine->rules = 0;
    engine->lastTurn = 5;
    Place(*engine, "1.2", 1, 1);
    Place(*engine, "5.2", 6, 4);
    // Dusk is still day; from its end to dawn the night length holds.
    const AdvanceCase cases[] = {{12, 20}, {20, 20}, {23, 60}, {3, 60}};
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.hour << ":00");
        SetClock(*engine, c.hour, 0);
        SetTurn(*engine, 1, 0);
        engine->turn = 2;
        engine->scanCursor = Hex(1, 1);
        ASSERT_TRUE(engine->AdvancePhase());
        EXPECT_EQ(engine->scanCursor, Hex());
        EXPECT_EQ(engine->side, 0);
        EXPECT_EQ(engine->turn, 3);
        EXPECT_EQ(engine->hour * 60 + engine->minute, (c.hour * 60 + c.minutes) % (24 * 60));
    }
    // The second side's last player turn ends the battle, nothing changed.
    SetTurn(*engine, 1, 0);
    engine->turn = 5;
    engine->scanCursor = Hex(1, 1);
    EXPECT_FALSE(engine->AdvancePhase());
    EXPECT_EQ(engine->turn, 5);
    EXPECT_EQ(engine->side, 1);
}

} // namespace
