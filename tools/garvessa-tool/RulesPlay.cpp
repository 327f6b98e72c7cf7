// garvessa-tool rules play: the battle to its end with both sides under
// manual control. Idle players place what arrives and give no orders; a
// script gives the verbs of chosen phases.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <tuple>
#include <vector>

#include "RulesCommand.h"
#include "RulesPhase.h"
#include "RulesVerbs.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

// A battle file may name a last turn that never comes in practice.
constexpr int kMaxPlayedTurns = 1000;

using PhaseKey = std::tuple<int, int, int>; // turn, side, phase

// The number is the line's place in the script file, kept for the printed results and for error
// messages when the verb runs much later.
struct ScriptLine {
    int number = 0;
    tool::Args words;
};

using PlayScript = std::map<PhaseKey, std::vector<ScriptLine>>;

// "@ TURN SIDE PHASE" opens the verbs of that phase.
PlayScript ReadPlayScript(std::istream& in) {
    // The whole script is read before the first phase is played, so an unknown verb or a bad
    // heading stops the run before anything is printed. Operands of the verbs are not checked
    // here; they fail only when their phase runs.
    PlayScript script;
    // Points into the map's value for the open heading. Later insertions leave it valid, since
    // std::map does not move its elements.
    std::vector<ScriptLine>* current = nullptr;
    std::string line;
    for (int number = 1;; ++number) {
        try {
            if (!ReadScriptLine(in, line)) {
                break;
            }
            tool::Args words = ScriptWords(line);
            if (words.empty() || words[0][0] == '#') {
                continue;
            }
            if (words[0] == "@") {
                if (words.size() != 4) {
                    throw Malformed("@ needs TURN SIDE PHASE");
                }
                // A heading given twice finds the same entry: the verbs under a second "@ 3 0 2"
                // are added after those of the first and run with them.
                current =
                    &script[{ParseNumber(words[1]), ParseNumber(words[2]), ParseNumber(words[3])}];
                continue;
            }
            if (current == nullptr) {
                throw Malformed("a verb before the first @ line");
            }
            // The verb next is refused because Play advances the phases itself; a script that did
            // so too would skip the heading, report and placing of a phase.
            if (words[0] == "next" || FindVerb(words[0]) == nullptr) {
                throw Malformed("unknown verb '" + words[0] + "'");
            }
            current->push_back({number, std::move(words)});
        } catch (const Malformed& e) {
            throw Malformed("line " + std::to_string(number) + ": " + e.what());
        }
    }
    if (in.bad()) {
        throw Malformed("cannot be read");
    }
    return script;
}

void RunPhaseVerbs(RunState& state, const PlayScript& script) {
    const Control& engine = state.engine;
    // The key is looked up once, with the turn, side and phase as they stand before the verbs run.
    // Headings for phases the battle never reaches are passed over without a message.
    const auto found = script.find({engine.turn, engine.side, engine.phase});
    if (found == script.end()) {
        return;
    }
    for (const ScriptLine& line : found->second) {
        try {
            // FindVerb cannot give null here, as ReadPlayScript lets only registered verbs into
            // the script. A refused result is printed and the next verb still runs; only Malformed
            // stops the battle.
            const VerbFn& verb = *FindVerb(line.words[0]);
            PrintResult(line.number,
                        verb(state, tool::Args(line.words.begin() + 1, line.words.end())));
        } catch (const Malformed& e) {
            throw Malformed("line " + std::to_string(line.number) + ": " + e.what());
        }
    }
}

// The phase's heading and report, its verbs, then the idle placing of
// whatever still waits.
void BeginPhase(RunState& state, const PlayScript& script, const CharString& report) {
    std::cout << "phase: " << StatusLine(state.engine) << '\n' << Lines(report);
    RunPhaseVerbs(state, script);
    // Runs after the verbs, so a script gets the first chance to place its groups. Each pass takes
    // the first group off the list, placed or dropped, which lets the loop end.
    while (state.engine.HasArrivalsToPlace()) {
        std::cout << PlaceFirstGroupNearby(state.engine);
    }
}

PlayScript OpenScript(const std::string& name) {
    std::error_code error;
    std::ifstream in(name, std::ios::binary);
    // On some platforms a directory opens as a stream and fails only when read, hence the separate
    // test. The error_code form keeps that test from throwing.
    if (!in || std::filesystem::is_directory(name, error)) {
        throw Malformed("cannot be opened");
    }
    return ReadPlayScript(in);
}

int Play(Session& session) {
    if (session.operands.size() > 1) {
        return UsageFail("play");
    }
    Control& engine = session.engine;
    // Both sides are played by hand, whatever a saved battle says.
    engine.controlModes[0] = engine.controlModes[1] = 0;
    PlayScript script;
    RunState state{engine, UnitSelection()};
    try {
        if (!session.operands.empty()) {
            script = OpenScript(session.operands[0]);
        }
        // The phase the battle opens in was not entered through AdvancePhase, so its report is the
        // session's opening text and PhaseWork is not called for it.
        BeginPhase(state, script, CharString(std::string_view(session.opening)));
        const int firstTurn = engine.turn;
        while (engine.AdvancePhase()) {
            // Counted from the turn the battle was opened at: one opened at turn 5 is still played
            // in turn 1004 and given up on reaching turn 1005.
            if (engine.turn - firstTurn >= kMaxPlayedTurns) {
                std::cout.flush();
                return tool::Fail(session.file + ": the battle has not ended after " +
                                  std::to_string(kMaxPlayedTurns) + " turns");
            }
            state.selection = UnitSelection();
            BeginPhase(state, script, PhaseWork(engine));
        }
    } catch (const Malformed& e) {
        std::cout.flush();
        const std::string where = session.operands.empty() ? session.file : session.operands[0];
        return tool::Fail(where + ": " + e.what());
    }
    // Reached only when AdvancePhase has returned false, so the result is that of an ended battle.
    const VictoryLevel victory = engine.Victory();
    std::cout << "victory points: " << victory.points << '\n'
              << "score: " << victory.score << '\n'
              << "result: " << VictoryLevelText(victory.side, victory.level).c_str() << '\n';
    return 0;
}

const RegisterSubcommand registration(
    "play", "[SCRIPT]",
    "plays the battle to its end; SCRIPT gives \"@ TURN SIDE PHASE\" lines, each followed by "
    "the verbs of that phase",
    Play);

} // namespace

} // namespace rules_tool
