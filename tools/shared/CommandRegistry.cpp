/*
 * Looks the first argument up among the registered commands and runs the match with the remaining
 * arguments, returning its exit code. TakeVerbose has to strip its flag before Run sees the
 * arguments, because Run would look a leading --verbose up as a command name.
 */
#include "tools/shared/CommandRegistry.h"

#include <algorithm>
#include <iostream>

namespace cli {

const Command* Registry::Find(const Args& args) const {
    for (const Command& c : commands_) {
        // When two commands share a name, the one registered first is found.
        if (!args.empty() && c.name == args[0])
            return &c;
    }
    return nullptr;
}

int Registry::Fail(const std::string& message) const {
    std::cerr << program_ << ": " << message << '\n';
    return 1;
}

void Registry::PrintUsage(std::ostream& out) const {
    out << "usage: " << program_ << " [--verbose] COMMAND ...   (--verbose: log lines on stderr)\n";
    // Sorts a copy, so the method stays const and the registration order Find searches is kept.
    auto commands = commands_;
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& c : commands)
        out << c.usage << (c.usage.empty() || c.usage.back() == '\n' ? "" : "\n");
}

int Registry::Run(const Args& args) const {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        PrintUsage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    if (const Command* c = Find(args))
        return c->run(Args(args.begin() + 1, args.end()));
    std::cerr << program_ << ": unknown command '" << args[0] << "'\n";
    PrintUsage(std::cerr);
    return 2;
}

bool TakeVerbose(Args& args) {
    const bool verbose = !args.empty() && args[0] == "--verbose";
    if (verbose)
        args.erase(args.begin());
    return verbose;
}

} // namespace cli
