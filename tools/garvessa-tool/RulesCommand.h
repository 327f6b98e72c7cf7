#pragma once
// garvessa-tool rules: plays a battle without a window. The group opens one
// battle (options, home folder, fixed clock and seeds, optional rules) and
// hands it to a subcommand; `run` reads a script of verbs. Subcommands and
// verbs register themselves from their own files, as the tool's groups do.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "ToolCommand.h"
#include "src/Base/Hex.h"
#include "src/Units/UnitSelection.h"

class Control;
class Forces;
class UnitState;

namespace rules_tool {

// The opened battle and the operands after FILE.
struct Session {
    Control& engine;
    std::string file;
    tool::Args operands;
    std::string opening; // a new battle's opening report; empty for a load
};

// Writes its report on the standard output; returns the exit code.
using SubcommandFn = std::function<int(Session&)>;

struct RegisterSubcommand {
    // `operands` names what follows FILE ("X Y"); `about` is one line.
    RegisterSubcommand(std::string name, std::string operands, std::string about, SubcommandFn run);
};

// Fails with the subcommand's usage line.
int UsageFail(const std::string& name);

// A subcommand whose operands are one hex, X Y: the report runs on it.
SubcommandFn HexReport(const std::string& name,
                       std::function<void(const Control&, const Hex&)> report);

// Input that cannot be used: a bad number, a hex off the map, a position
// past its stack. The message is the reason.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int ParseNumber(const std::string& word);
Hex ParseHex(const Forces& engine, const std::string& x, const std::string& y);
// A 1-based position of the hex's stack.
int ParsePosition(const Forces& engine, const Hex& hex, const std::string& word);

// "leader", "infantry", "cavalry", "artillery", "horse-artillery", "supply",
// "ship" or "other".
const char* KindName(const UnitState& unit);

// What the verbs of one script share.
struct RunState {
    Control& engine;
    UnitSelection selection;
};

struct VerbResult {
    VerbResult(bool done = true, std::string lines = {}, std::string word = {})
        : ok(done), text(std::move(lines)), status(std::move(word)) {}

    bool ok;
    std::string text;   // printed line by line under the result
    std::string status; // printed instead of "ok" or "refused" when set
};

// "N ok" or "N refused" (or the status), then each line of the text under it.
void PrintResult(int number, const VerbResult& result);
// The blank-separated words of a script line.
tool::Args ScriptWords(const std::string& line);
// One line of a script without its end; false at the end of the script.
// Throws Malformed for a line too long to be a verb.
bool ReadScriptLine(std::istream& script, std::string& line);

// `words` are the words after the verb; malformed words throw Malformed.
using VerbFn = std::function<VerbResult(RunState&, const tool::Args& words)>;

struct RegisterVerb {
    RegisterVerb(std::string name, VerbFn run);
};

// The verb of that name; null when none.
const VerbFn* FindVerb(const std::string& name);

} // namespace rules_tool
