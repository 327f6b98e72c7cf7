#pragma once
// The named commands of one of our command-line tools, each registered from
// its own file by a static object, with the tool's failure line, its sorted
// usage and the dispatch of its first argument.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

using Args = std::vector<std::string>;
// Returns the process exit code; arguments exclude the command name.
using CommandFn = std::function<int(const Args&)>;

struct Command {
    std::string name;
    std::string usage; // one or more lines, each "<program> ..." form
    CommandFn run;
    // Runs before the tool sets itself up (optional).
    std::function<void(const Args&)> prepare;
};

class Registry {
public:
    explicit Registry(std::string program) : program_(std::move(program)) {}

    std::vector<Command>& Commands() { return commands_; }
    void Add(Command command) { commands_.push_back(std::move(command)); }
    // The command named by the first argument; null when none is.
    const Command* Find(const Args& args) const;

    // Prints "<program>: <message>" on the standard error stream; returns 1.
    int Fail(const std::string& message) const;
    void PrintUsage(std::ostream& out) const;
    // Runs the command the arguments name; --help lists every form, and no
    // command or an unknown one prints the usage on standard error (exit 2).
    int Run(const Args& args) const;

private:
    std::string program_;
    std::vector<Command> commands_;
};

// Takes a leading --verbose off the arguments; true when there was one.
bool TakeVerbose(Args& args);

} // namespace cli
