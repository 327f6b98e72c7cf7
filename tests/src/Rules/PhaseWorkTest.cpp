// The work of the phase now beginning: the start-of-turn procedures of a
// Movement phase in their order, and what the other phases run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/Units/OptionalRules.h"
#include "src/util/Dice.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::kRulesOrderOfBattle;
using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::SetBridge;
using testing_support::SetTurn;

class PhaseWorkTest : public testing::Test {
protected:
    PhaseWorkTest() : engine(MakeRulesBattle(8, 6, kRulesOrderOfBattle)) {}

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
    Place(*engine, "1.1", 1, 1);
    Place(*engine, "1.2", 1, 1).SetDisordered(false);
    Place(*engine, "3", 1, 2);
    Place(*engine, "1.4", 2, 1).flags |= UnitFlag::OutOfAmmunition;
    UnitState& diggers = Place(*engine, "1.3", 2, 2);
    diggers.flags |= UnitFlag::MakingBreastworks;
    SetBridge(*engine, 3, 1, Direction::Down, 120);
    UnitState& pioneers = Place(*engine, "1.5", 3, 2);
    pioneers.flags |= UnitFlag::RepairingBridge;
    Place(*engine, "1.7", 1, 3).flags |= UnitFlag::Uncrewed;
    Place(*engine, "5.2", 7, 5);
    SetRandomSeed(3, false);

    EXPECT_EQ(Run(), "***** 1 units undisordered out of 1 units checked *****\n"
                     "***** 1 units resupplied out of 1 units checked *****\n"
                     "**** Units constructed breastworks ****\n"
                     "    2e Ligne at (2, 2)\n"
                     "**** Units repaired bridges ****\n"
                     "    Tirailleurs at (3, 2)\n"
                     "Random bridge damage at (3, 1) - 2 Points\n"
                     "***** 1 batteries recrewed out of 1 units checked *****\n");
    // The procedures' hexes in their order, then those the spotting update
    // found changed; each once.
    EXPECT_EQ(Redrawn(), (std::vector<Hex>{Hex(1, 1), Hex(1, 2), Hex(2, 1), Hex(2, 2), Hex(3, 1),
                                           Hex(1, 3), Hex(3, 2), Hex(7, 5)}));
    EXPECT_EQ(engine->bridges(3, 1).strength, 120 + 12 - 2);
}

// A hex the French see that the spotting update would clear.
constexpr Hex kStale(5, 0);

struct PhaseCase {
    int phase;
    bool spotting;
};

TEST_F(PhaseWorkTest, TheOtherPhasesRunOnlyTheirOwnWork) {
    // Offensive Fire and Melee leave spotting alone; Defensive Fire updates it.
    const PhaseCase cases[] = {{1, true}, {2, false}, {3, false}};
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase);
        engine = MakeRulesBattle(8, 6, kRulesOrderOfBattle);
        engine->rules = OptionalRule::Phases;
        SetTurn(*engine, 0, c.phase);
        engine->parameters.values.breastworksChance = 100;
        Place(*engine, "1.3", 2, 2).flags |= UnitFlag::MakingBreastworks;
        Place(*engine, "1.7", 1, 3).flags |= UnitFlag::Uncrewed;
        Place(*engine, "1.2", 1, 4);
        engine->spotted[0](kStale.x, kStale.y) = 2;
        ListClear(hexes);
        EXPECT_EQ(Run(), "");
        EXPECT_EQ(engine->BreastworkSides(2, 2), DirectionSet());
        EXPECT_TRUE(ListAt(engine->stacks(1, 3), 1)->value.Has(UnitFlag::Uncrewed));
        EXPECT_EQ(engine->spotted[0](kStale.x, kStale.y) == 0, c.spotting);
        const std::vector<Hex> redrawn = Redrawn();
        EXPECT_EQ(std::count(redrawn.begin(), redrawn.end(), kStale), c.spotting ? 1 : 0);
        EXPECT_EQ(redrawn.empty(), !c.spotting);
    }
}

} // namespace
