#pragma once
// Subcommand groups of garvessa-tool ("map", "oob", "params", "battle", ...).
// Each group lives in its own file and registers itself with a static
// RegisterToolCommand, so adding a group never touches main.cpp.
#include "tools/shared/CommandRegistry.h"

namespace tool {

using Args = cli::Args;
using CommandFn = cli::CommandFn;
using ToolCommand = cli::Command;

cli::Registry& Registry();
inline std::vector<ToolCommand>& Commands() {
    return Registry().Commands();
}

struct RegisterToolCommand {
    RegisterToolCommand(std::string name, std::string usage, CommandFn run) {
        Registry().Add({std::move(name), std::move(usage), std::move(run), {}});
    }
};

// A group's usage grows as its subcommands register, in whatever order the
// files' registrations run: each registration sets it again.
inline void SetUsage(const std::string& name, const std::string& usage) {
    for (ToolCommand& command : Commands()) {
        if (command.name == name) {
            command.usage = usage;
        }
    }
}

// One subcommand's lines in its group's usage: its form, then what it does.
inline std::string SubcommandUsage(const std::string& form, const std::string& about) {
    return form + "\n                                  " + about + "\n";
}

// Prints "garvessa-tool: <message>" on the standard error stream; returns 1.
inline int Fail(const std::string& message) {
    return Registry().Fail(message);
}

} // namespace tool
