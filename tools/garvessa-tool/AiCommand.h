#pragma once
// garvessa-tool ai: shows the computer opponent's state without a window. The
// group opens one battle (home folder, fixed clock and seed, optional rules;
// options before or after FILE) and hands it to a subcommand, which registers
// itself from its own file.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BattleOptions.h"
#include "ToolCommand.h"

class Control;

namespace ai_tool {

struct Session {
    Control& engine;
    std::string file; // empty when an optional FILE was left out
    tool::Args operands;
    // The subcommand's own options, by name ("--kind"), with their values;
    // a flag given stands with an empty value.
    std::map<std::string, std::string> options;
};

// Writes its report on the standard output; returns the exit code.
using SubcommandFn = std::function<int(Session&)>;

// How a subcommand takes FILE: a battle or scenario the group opens, or an
// optional file of its own the group leaves alone.
enum class FileUse { Battle, OptionalOwn };

struct RegisterSubcommand {
    // `operands` names what follows FILE; `about` is one line; `options` are
    // the subcommand's own options, each taking a value; `start` says how a
    // scenario FILE is started; `flags` are its own options that take none.
    RegisterSubcommand(std::string name, std::string operands, std::string about, SubcommandFn run,
                       FileUse file = FileUse::Battle, std::vector<std::string> options = {},
                       tool::ScenarioStart start = {}, std::vector<std::string> flags = {});
};

// Fails with the subcommand's usage line.
int UsageFail(const std::string& name);

} // namespace ai_tool
