#pragma once
// Subcommand groups of garvessa-tool ("map", "oob", "params", "battle", ...).
// Each group lives in its own file and registers itself with a static
// RegisterToolCommand, so adding a group never touches main.cpp.
#include <functional>
#include <string>
#include <vector>

namespace tool {

using Args = std::vector<std::string>;
// Returns the process exit code; arguments exclude the group name.
using CommandFn = std::function<int(const Args&)>;

struct ToolCommand {
    std::string name;
    std::string usage; // one or more lines, each "garvessa-tool ..." form
    CommandFn run;
};

std::vector<ToolCommand>& Commands();

struct RegisterToolCommand {
    RegisterToolCommand(std::string name, std::string usage, CommandFn run);
};

// Prints "garvessa-tool: <message>" on the standard error stream; returns 1.
int Fail(const std::string& message);

} // namespace tool
