/*
 * Sets up a battle for the melee tests and drives a melee as far as its declaration. The
 * constructor fixes the clock and builds the engine; a test then places units with Attacker and
 * Defender, and Declare starts the melee against the defenders and adds the whole attacking stack.
 * State gives a text to compare before and after a command, and FixCasualties takes the spread out
 * of the loss rates.
 */
#include "tests/support/MeleeBattle.h"

#include "platform/clock/Clock.h"
#include "tests/support/BattleFixtures.h"
#include "tests/support/CommandBattle.h"
#include "tests/support/SmallBattle.h"

namespace testing_support {

// The British brigade is entry 3 and the Prussian one entry 5. The Prussian brigade has no leader
// line, so its infantry is 5.1, while Coldstream, behind General Hale, is 3.2.
const char* const kMeleeOrderOfBattle = "2\n"
                                        "French B 1re Brigade\n"
                                        "\tBegin\n"
                                        "\tL 3 3 0 General Briand\n"
                                        "\tU 600 4 I M 0 0 1er Ligne\n"
                                        "\tU 600 4 V R 0 0 2e Leger\n"
                                        "\tU 400 3 L S 0 0 2e Hussards\n"
                                        "\tU 400 3 D S 0 0 5e Dragons\n"
                                        "\tU 8 4 A C 0 0 Batterie Fol\n"
                                        "\tU 600 2 G M 0 0 Grenadiers\n"
                                        "\tU 400 4 H S 0 0 1er Cuirassiers\n"
                                        "\tU 400 3 K S 0 0 Cosaques\n"
                                        "\tEnd\n"
                                        "French S 500 0 Train\n"
                                        "British B Guards Brigade\n"
                                        "\tBegin\n"
                                        "\tL 4 5 0 General Hale\n"
                                        "\tU 700 5 I M 0 0 Coldstream\n"
                                        "\tU 400 3 L S 0 0 Light Dragoons\n"
                                        "\tEnd\n"
                                        "British S 400 0 Wagons\n"
                                        "Prussian B Fusilier Brigade\n"
                                        "\tBegin\n"
                                        "\tU 600 4 I M 0 0 Fusiliers\n"
                                        "\tEnd\n";

MeleeBattle::MeleeBattle() {
    Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0));
    engine = std::make_unique<FogControl>();
    BuildRulesBattle(*engine, 8, 8, kMeleeOrderOfBattle);
    UseCommandAllowances(*engine);
    // Set after the build, so that no rule it switched on stays in force.
    engine->rules = 0;
}

MeleeBattle::~MeleeBattle() {
    Clock::UseSystemClock();
}

// Adds flag bits but cannot clear any, unlike PutUnit.
UnitState& MeleeBattle::Put(const char* path, const Hex& hex, Direction facing, std::uint32_t set) {
    UnitState& unit = Place(*engine, path, hex.x, hex.y);
    unit.facing = facing;
    unit.flags |= set;
    return unit;
}

UnitState& MeleeBattle::Attacker(const char* path, std::uint32_t set) {
    return Put(path, H, Direction::Up, set);
}

UnitState& MeleeBattle::Defender(const char* path, std::uint32_t set) {
    return Put(path, D, Direction::Down, set);
}

// Takes the stack as it is now: a unit placed later is not in the selection, and an empty hex
// gives an empty one.
UnitSelection MeleeBattle::All(const Hex& hex) const {
    UnitSelection selection(hex);
    for (int i = 1; i <= Count(hex); ++i) {
        selection.Add(i);
    }
    return selection;
}

// Place the units first. An empty text means both steps were accepted; a refusal to begin returns
// at once and adds no attackers, while a refused attack leaves the melee begun.
CharString MeleeBattle::Declare() {
    const CharString begun = engine->BeginMeleeResult(D, false);
    if (begun.Length() > 0) {
        return begun;
    }
    UnitSelection selection = All(H);
    return engine->AddAttackersResult(H, selection);
}

std::string MeleeBattle::State() {
    std::string text = SaveText(*engine);
    for (int x = 0; x < engine->Width(); ++x) {
        for (int y = 0; y < engine->Height(); ++y) {
            for (const UnitState& unit : engine->stacks(x, y)) {
                // One character per unit, column by column and in stack order: three units with
                // only the second declared add ".m.". A change in the mark alone therefore shows
                // in the text.
                text += unit.Has(UnitFlag::DeclaredMelee) ? "m" : ".";
            }
        }
    }
    return text;
}

// Equal low and high ends leave a range of one value: 50 sets all four to 50, for attack and
// defense alike.
void MeleeBattle::FixCasualties(int perThousand) {
    ParameterValues& values = engine->parameters.values;
    values.attackLow = values.attackHigh = perThousand;
    values.defenseLow = values.defenseHigh = perThousand;
}

} // namespace testing_support
