// garvessa-tool autoplay: a battle played by the computer opponent on both
// sides, in the order of calls the shell makes, with every phase's status
// line and report and every action on one line.
#include <iostream>
#include <optional>
#include <string>

#include "AiTextLine.h"
#include "BattleOptions.h"
#include "ToolCommand.h"
#include "src/Ai/AIDriver.h"
#include "src/Ai/Control.h"
#include "src/Base/Phase.h"
#include "src/Units/ItemText.h"
#include "src/Units/OptionalRules.h"

namespace {

const char* const kForm = "garvessa-tool autoplay [--home DIR] SCENARIO --seed N --turns K "
                          "[--rules MASK] [--fog] [--reload]";
const char* const kAbout =
    "both sides played by the A/I (--fog: with fog of war) until K game turns have passed or "
    "the battle ends: '== ' each phase's status line, '# ' its report, the actions as 'ai step' "
    "writes them, the end text, then 'victory level N' (side 0's view); --reload saves and "
    "reloads the battle between phases";

// What the command line gave. The seed in `battle` has a default, so hasSeed records that one was
// really named; an empty `turns` likewise means --turns was not given, which differs from 0.
struct Options {
    tool::BattleOptions battle;
    std::string scenario;
    bool hasSeed = false;
    std::optional<std::uint32_t> turns;
    bool fog = false;
    bool reload = false;
};

// Writes `out` only on success, so a bad value leaves it as it was. Zero is accepted: Play then
// runs no phase and prints just the victory level.
bool TakeCount(const std::string& option, const std::string& value,
               std::optional<std::uint32_t>& out, std::string& error) {
    std::uint32_t count = 0;
    if (!tool::ParseUnsigned(value, false, count)) {
        error = option + ": '" + value + "' is not a number";
        return false;
    }
    out = count;
    return true;
}

// Reads the words from left to right: the two flags stand alone, a word without "--" is the
// scenario (a second one is a usage error), and any other option takes the next word as its value.
// `error` must be empty on entry, because it is also tested as a sign of a bad value.
bool ParseOptions(const tool::Args& args, Options& options, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--fog" || word == "--reload") {
            (word == "--fog" ? options.fog : options.reload) = true;
            continue;
        }
        if (word.rfind("--", 0) != 0) {
            if (!options.scenario.empty()) {
                error = std::string("usage: ") + kForm;
                return false;
            }
            options.scenario = word;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = word + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        if (word == "--turns") {
            if (!TakeCount(word, value, options.turns, error)) {
                return false;
            }
        } else if (!tool::TakeBattleOption(word, value, options.battle, error)) {
            error = "unknown option " + word;
            return false;
        } else if (!error.empty()) {
            // TakeBattleOption returns false only for an option it doesn't know. For "--seed x" it
            // returns true and reports the bad value through `error` alone, hence this second
            // test.
            return false;
        }
        options.hasSeed = options.hasSeed || word == "--seed";
    }
    if (options.scenario.empty() || !options.hasSeed || !options.turns) {
        error = std::string("usage: ") + kForm;
        return false;
    }
    return true;
}

// "the French Movement Phase of turn 2", "the Allies Turn (Melee) of turn 3":
// the phase named as the status line names it.
std::string PhaseText(const Control& engine) {
    const int phase = engine.CurrentPhase();
    // With the Phases rule on, the phase has a name of its own; without it TurnWord supplies the
    // word, which depends on whether melee is separate.
    const char* name = (engine.rules & OptionalRule::Phases) != 0
                           ? PhaseName(phase)
                           : TurnWord(phase, (engine.rules & OptionalRule::SeparateMelee) != 0);
    return std::string("the ") + SideName(engine.SideToMove()) + " " + name + " of turn " +
           std::to_string(engine.turn);
}

std::string StatusLine(const Control& engine) {
    CharString text;
    engine.StatusText(text);
    return std::string(text.View());
}

void PrintPhase(const Control& engine, const CharString& report) {
    std::cout << "== " << StatusLine(engine) << '\n';
    if (report.Length() > 0) {
        std::cout << ai_tool::TextLine("# ", report) << '\n';
    }
}

void PrintText(AIDriver::Text text, const CharString& message, const std::vector<Hex>& hexes) {
    std::cout << ai_tool::ActionLine(text, message, hexes) << '\n';
}

// Both sides played by the A/I; a saved battle's sides too.
void HandToTheAI(Control& engine, bool fog) {
    // A scenario that Play opened is automatic already and needs only its fog set. A saved battle
    // comes with its own modes and leaders, since the start settings don't reach a load, so a side
    // not automatic, or with chosen leaders, goes through SetAutomatic.
    for (int side = 0; side < 2; ++side) {
        if (engine.controlModes[side] != Control::kAutomatic ||
            !engine.chosenLeaders[side].IsEmpty()) {
            engine.SetAutomatic(side, fog);
        } else {
            engine.SetAIFogOfWar(side, fog);
        }
    }
}

// Flushes the standard output first, so the phases already printed are written out before the
// error message.
int Fail(const std::string& message) {
    std::cout.flush();
    return tool::Fail(message);
}

int Play(const Options& options) {
    tool::ScenarioStart start;
    for (int side = 0; side < 2; ++side) {
        start.control.modes[side] = Control::kAutomatic;
        start.control.fog[side] = options.fog;
    }
    std::string error;
    std::string opening;
    const auto engine =
        tool::OpenFixedBattle(options.battle, options.scenario, error, &opening, start);
    if (!engine) {
        return tool::Fail(error);
    }
    HandToTheAI(*engine, options.fog);
    AIDriver driver(*engine);
    driver.onText = PrintText;
    // The first phase that ran into the action cap. The battle plays on after it, and the run
    // fails only at the end, once the victory level has been printed.
    std::string capped;
    const int firstTurn = engine->turn;
    CharString report{std::string_view(opening)};
    bool ended = false;
    // Turns count from the one the battle opened on: a save at turn 5 with --turns 2 plays turns 5
    // and 6 and stops on reaching 7. The 64-bit cast keeps the comparison signed for any 32-bit
    // count.
    while (engine->turn - firstTurn < static_cast<std::int64_t>(*options.turns)) {
        PrintPhase(*engine, report);
        driver.PlayPhase();
        // Asked before Advance, while the engine still stands in the phase that PhaseText is to
        // name.
        if (driver.PhaseCapped() && capped.empty()) {
            capped = PhaseText(*engine);
        }
        if (options.reload && !driver.Reload(error)) {
            return Fail(options.scenario + ": " + PhaseText(*engine) + ": " + error);
        }
        // Advance fills `report` for the PrintPhase at the top of the next round; false means that
        // the battle is over.
        if (!driver.Advance(report)) {
            ended = true;
            break;
        }
    }
    // The end text belongs to a battle that ended by itself; a run stopped by the turn limit goes
    // straight to the victory level.
    if (ended) {
        std::cout << driver.EndBattle() << '\n';
    }
    std::cout << "victory level " << engine->Victory().campaignResult << '\n';
    if (!capped.empty()) {
        return Fail(options.scenario + ": the A/I's action cap ended " + capped);
    }
    return 0;
}

int Run(const tool::Args& args) {
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        return tool::Fail(error);
    }
    return Play(options);
}

const tool::RegisterToolCommand registration("autoplay", tool::SubcommandUsage(kForm, kAbout), Run);

} // namespace
