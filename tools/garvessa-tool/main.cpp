#include "ToolCommand.h"

#include <algorithm>
#include <iostream>

#include "src/util/Log.h"
#include "src/util/StartUp.h"

namespace tool {

std::vector<ToolCommand>& Commands() {
    static std::vector<ToolCommand> commands;
    return commands;
}

RegisterToolCommand::RegisterToolCommand(std::string name, std::string usage, CommandFn run) {
    Commands().push_back({std::move(name), std::move(usage), std::move(run)});
}

int Fail(const std::string& message) {
    std::cerr << "garvessa-tool: " << message << '\n';
    return 1;
}

} // namespace tool

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: garvessa-tool [--verbose] COMMAND ...   (--verbose: log lines on stderr)\n";
    auto commands = tool::Commands();
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& c : commands)
        out << c.usage << (c.usage.empty() || c.usage.back() == '\n' ? "" : "\n");
}

} // namespace

int main(int argc, char** argv) {
    // The program's own start-up, without log files, so it leaves no Logs
    // folder where it runs. Its output is its result or one line of failure:
    // log lines (warnings about a file it still reads, the steps before a
    // failure) are dropped, unless --verbose shows them on standard error.
    StartUpSettings startUp;
    startUp.logStartUpLines = false;
    startUp.logToFiles = false;
    StartUp(startUp);
    tool::Args args(argv + 1, argv + argc);
    const bool verbose = !args.empty() && args[0] == "--verbose";
    if (verbose)
        args.erase(args.begin());
    SetLogLinesDropped(!verbose);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        PrintUsage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    for (const auto& c : tool::Commands()) {
        if (c.name == args[0])
            return c.run(tool::Args(args.begin() + 1, args.end()));
    }
    std::cerr << "garvessa-tool: unknown command '" << args[0] << "'\n";
    PrintUsage(std::cerr);
    return 2;
}
