// garvessa-tool rules: the options, the opening of the battle and the
// subcommand registry.
#include "RulesCommand.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include "BattleFiles.h"
#include "platform/clock/Clock.h"
#include "src/Ai/Control.h"
#include "src/util/Dice.h"

namespace rules_tool {

namespace {

const char* const kCommand = "rules";
const char* const kForm =
    "garvessa-tool rules SUB [--home DIR] [--rules MASK] [--seed N] [--save OUT] FILE ...";

struct Subcommand {
    std::string operands;
    std::string about;
    SubcommandFn run;
};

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
        usage +=
            SubcommandForm(name, sub) + "\n                                  " + sub.about + "\n";
    }
    return usage;
}

// The group's usage grows as subcommands register, in whatever order the
// files' registrations run.
void RefreshUsage() {
    for (tool::ToolCommand& command : tool::Commands()) {
        if (command.name == kCommand) {
            command.usage = Usage();
        }
    }
}

struct Options {
    std::string home;
    bool hasRules = false;
    std::uint32_t rules = 0;
    std::uint32_t seed = 1;
    std::string save;
};

bool ParseUnsigned(const std::string& text, bool allowHex, std::uint32_t& out) {
    int base = 10;
    std::string digits = text;
    if (allowHex && (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0)) {
        base = 16;
        digits = text.substr(2);
    }
    if (digits.empty() || digits.size() > 10) {
        return false;
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            return false;
        }
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    }
    if (value > 0xFFFFFFFFu) {
        return false;
    }
    out = static_cast<std::uint32_t>(value);
    return true;
}

// Takes the leading options out of `args`; false with a reason.
bool ParseOptions(tool::Args& args, Options& options, std::string& error) {
    while (!args.empty() && args[0].rfind("--", 0) == 0) {
        const std::string option = args[0];
        if (args.size() < 2) {
            error = option + " needs a value";
            return false;
        }
        const std::string value = args[1];
        args.erase(args.begin(), args.begin() + 2);
        if (option == "--home") {
            options.home = value;
        } else if (option == "--save") {
            options.save = value;
        } else if (option == "--rules") {
            if (!ParseUnsigned(value, true, options.rules)) {
                error = "--rules: '" + value + "' is not a mask (0x hex or decimal)";
                return false;
            }
            options.hasRules = true;
        } else if (option == "--seed") {
            if (!ParseUnsigned(value, false, options.seed)) {
                error = "--seed: '" + value + "' is not a number";
                return false;
            }
        } else {
            error = "unknown option " + option;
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
    tool::Args home;
    if (!options.home.empty()) {
        home = {"--home", options.home};
    }
    tool::ChooseHome(home, args[0]);

    // One fixed instant and fixed seeds, so that a run repeats exactly.
    Clock::Fix(Clock::MakeLocalTime(2000, 6, 1, 12, 0));
    SetRandomSeed(options.seed, true);
    SetRandomSeed(options.seed, false);
    auto engine = std::make_unique<Control>();
    std::string opening;
    if (!tool::OpenBattle(*engine, args[0], error, &opening)) {
        return tool::Fail(error);
    }
    if (options.hasRules) {
        engine->SetRules(options.rules);
    }
    Session session{*engine, args[0], tool::Args(args.begin() + 1, args.end()), opening};
    const int code = found->second.run(session);
    if (code == 0 && !options.save.empty() && !tool::SaveBattle(*engine, options.save, error)) {
        return tool::Fail(error);
    }
    return code;
}

const tool::RegisterToolCommand registration(kCommand, Usage(), Run);

} // namespace

RegisterSubcommand::RegisterSubcommand(std::string name, std::string operands, std::string about,
                                       SubcommandFn run) {
    Subcommands()[std::move(name)] = {std::move(operands), std::move(about), std::move(run)};
    RefreshUsage();
}

int UsageFail(const std::string& name) {
    const auto found = Subcommands().find(name);
    if (found == Subcommands().end()) {
        return tool::Fail("usage: " + Usage());
    }
    return tool::Fail("usage: " + SubcommandForm(name, found->second));
}

} // namespace rules_tool
