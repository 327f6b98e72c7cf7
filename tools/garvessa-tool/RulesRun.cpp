// garvessa-tool rules run: a script of verbs, one a line, on the battle.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "RulesCommand.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

// A function's static, so that the map exists by the time the first RegisterVerb object of any
// source file adds to it.
std::map<std::string, VerbFn>& Verbs() {
    static std::map<std::string, VerbFn> verbs;
    return verbs;
}

// Each line is run as soon as it is read, so verbs before a bad line have already acted on the
// battle and printed their results. A refused verb does not stop the script; Malformed does.
int RunScript(std::istream& script, const std::string& name, RunState& state) {
    std::string line;
    int number = 0;
    for (;;) {
        // Blank and comment lines are counted too, so the numbers match the lines of the file.
        ++number;
        try {
            if (!ReadScriptLine(script, line)) {
                break;
            }
        } catch (const Malformed& e) {
            std::cout.flush();
            return tool::Fail("line " + std::to_string(number) + ": " + e.what());
        }
        const tool::Args words = ScriptWords(line);
        // The empty test must come first, as words[0] does not exist on a blank line.
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        const VerbFn* verb = FindVerb(words[0]);
        try {
            if (verb == nullptr) {
                throw Malformed("unknown verb '" + words[0] + "'");
            }
            const VerbResult result = (*verb)(state, tool::Args(words.begin() + 1, words.end()));
            PrintResult(number, result);
        } catch (const Malformed& e) {
            std::cout.flush();
            return tool::Fail("line " + std::to_string(number) + ": " + e.what());
        }
    }
    // The loop ends alike at the end of the input and on a read error; bad() tells the two apart.
    if (script.bad()) {
        std::cout.flush();
        return tool::Fail(name + ": cannot be read");
    }
    return 0;
}

int Run(Session& session) {
    if (session.operands.size() != 1) {
        return UsageFail("run");
    }
    RunState state{session.engine, UnitSelection()};
    const std::string& name = session.operands[0];
    if (name == "-") {
        return RunScript(std::cin, "the standard input", state);
    }
    std::error_code error;
    std::ifstream script(name, std::ios::binary);
    if (!script || std::filesystem::is_directory(name, error)) {
        return tool::Fail(name + ": cannot be opened");
    }
    return RunScript(script, name, state);
}

const RegisterSubcommand
    registration("run", "SCRIPT", "runs the script's verbs (\"-\" reads the standard input)", Run);

} // namespace

// Splits at any white space, so the carriage return of a CRLF line, kept by the binary open, falls
// away here: "place 1 4 7\r" gives four clean words.
tool::Args ScriptWords(const std::string& line) {
    std::istringstream in(line);
    tool::Args words;
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

void PrintResult(int number, const VerbResult& result) {
    const std::string status = !result.status.empty() ? result.status
                               : result.ok            ? "ok"
                                                      : "refused";
    std::cout << number << ' ' << status << '\n';
    std::istringstream text(result.text);
    std::string line;
    while (std::getline(text, line)) {
        std::cout << "  | " << line << '\n';
    }
}

// Longer script lines are refused rather than read whole.
constexpr std::size_t kMaxLine = 10240;

// False means the input is used up. A blank line returns true with an empty string, and a last
// line without a newline is still delivered.
bool ReadScriptLine(std::istream& script, std::string& line) {
    line.clear();
    for (int c = script.get(); c != std::char_traits<char>::eof(); c = script.get()) {
        if (c == '\n') {
            return true;
        }
        // Tested before the character is added: a line of exactly 10240 characters passes, and the
        // next one throws.
        if (line.size() == kMaxLine) {
            throw Malformed("longer than " + std::to_string(kMaxLine) + " characters");
        }
        line.push_back(static_cast<char>(c));
    }
    return !line.empty();
}

RegisterVerb::RegisterVerb(std::string name, VerbFn run) {
    Verbs()[std::move(name)] = std::move(run);
}

// The pointer leads into the registry itself and stays valid when more verbs are added, as
// std::map keeps its elements in place.
const VerbFn* FindVerb(const std::string& name) {
    const auto found = Verbs().find(name);
    return found == Verbs().end() ? nullptr : &found->second;
}

} // namespace rules_tool
