// garvessa-tool rules: the options, the opening of the battle and the
// subcommand registry.
#include "RulesCommand.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include "BattleFiles.h"
#include "BattleOptions.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

// Runs one rules subcommand on one battle. Subcommands add themselves to a shared map through
// RegisterSubcommand, which also refreshes the usage text. Run looks the name up, takes the
// leading options off, opens the battle from FILE and hands the subcommand a Session, then saves
// the battle if asked.
const char* const kCommand = "rules";
const char* const kForm =
    "garvessa-tool rules SUB [--home DIR] [--rules MASK] [--seed N] [--save OUT] FILE ...";

struct Subcommand {
    std::string operands;
    std::string about;
    SubcommandFn run;
};

// The map is built on first use, so a registration object in another source file finds it ready
// whichever file's statics are initialised first.
std::map<std::string, Subcommand>& Subcommands() {
    static std::map<std::string, Subcommand> subcommands;
    return subcommands;
}

std::string SubcommandForm(const std::string& name, const Subcommand& sub) {
    return "garvessa-tool rules " + name + " [OPTIONS] FILE" +
           (sub.operands.empty() ? "" : " " + sub.operands);
}

std::string Usage() {
    std::string usage = std::string(kForm) + "\n";
    for (const auto& [name, sub] : Subcommands()) {
        usage += tool::SubcommandUsage(SubcommandForm(name, sub), sub.about);
    }
    return usage;
}

struct Options : tool::BattleOptions {
    std::string save;
};

// Takes the leading options out of `args`; false with a reason.
bool ParseOptions(tool::Args& args, Options& options, std::string& error) {
    // Stops at the first word without a leading "--", which is FILE; anything after it is left for
    // the subcommand.
    while (!args.empty() && args[0].rfind("--", 0) == 0) {
        const std::string option = args[0];
        if (args.size() < 2) {
            error = option + " needs a value";
            return false;
        }
        // Both words are copied before the erase, which shifts the later words into their places.
        const std::string value = args[1];
        args.erase(args.begin(), args.begin() + 2);
        if (option == "--save") {
            options.save = value;
        } else if (!tool::TakeBattleOption(option, value, options, error)) {
            error = "unknown option " + option;
            return false;
        }
        // A known option with an unusable value shows up only as a filled error, so error must be
        // empty on entry.
        if (!error.empty()) {
            return false;
        }
    }
    return true;
}

int Run(const tool::Args& all) {
    if (all.empty()) {
        return tool::Fail("usage: " + Usage());
    }
    const auto found = Subcommands().find(all[0]);
    if (found == Subcommands().end()) {
        return tool::Fail("unknown rules subcommand '" + all[0] +
                          "' (garvessa-tool --help lists them)");
    }
    tool::Args args(all.begin() + 1, all.end());
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        return tool::Fail(error);
    }
    if (args.empty()) {
        return UsageFail(all[0]);
    }
    std::string opening;
    auto engine = tool::OpenFixedBattle(options, args[0], error, &opening);
    if (!engine) {
        return tool::Fail(error);
    }
    // The session only refers to the engine, which the local pointer owns until Run returns.
    Session session{*engine, args[0], tool::Args(args.begin() + 1, args.end()), opening};
    const int code = found->second.run(session);
    // Saves the state the subcommand left behind, and only when it returned 0.
    if (code == 0 && !options.save.empty() && !tool::SaveBattle(*engine, options.save, error)) {
        return tool::Fail(error);
    }
    return code;
}

// Usage() lists just the subcommands registered by this moment; later ones get in through SetUsage
// below.
const tool::RegisterToolCommand registration(kCommand, Usage(), Run);

} // namespace

// A second registration under the same name replaces the first.
RegisterSubcommand::RegisterSubcommand(std::string name, std::string operands, std::string about,
                                       SubcommandFn run) {
    Subcommands()[std::move(name)] = {std::move(operands), std::move(about), std::move(run)};
    tool::SetUsage(kCommand, Usage());
}

int UsageFail(const std::string& name) {
    const auto found = Subcommands().find(name);
    if (found == Subcommands().end()) {
        return tool::Fail("usage: " + Usage());
    }
    return tool::Fail("usage: " + SubcommandForm(name, found->second));
}

} // namespace rules_tool
