#pragma once
// Commands of garvessa-shot ("map", ...), the tool that draws the program's
// pictures without a window. Each lives in its own file and registers itself
// with a static RegisterShotCommand.
#include <functional>
#include <string>
#include <vector>

namespace shot {

using Args = std::vector<std::string>;
// Returns the process exit code; arguments exclude the command name.
using CommandFn = std::function<int(const Args&)>;

struct ShotCommand {
    std::string name;
    std::string usage; // one or more "garvessa-shot ..." lines
    CommandFn run;
};

std::vector<ShotCommand>& Commands();

struct RegisterShotCommand {
    RegisterShotCommand(std::string name, std::string usage, CommandFn run);
};

// Prints "garvessa-shot: <message>" on the standard error stream; returns 1.
int Fail(const std::string& message);

} // namespace shot
