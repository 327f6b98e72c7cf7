// garvessa-tool ai: the options, the opening of the battle and the
// subcommand registry.
#include "AiCommand.h"

#include <algorithm>
#include <memory>

#include "BattleOptions.h"
#include "src/Ai/Control.h"

namespace ai_tool {

namespace {

const char* const kCommand = "ai";
const char* const kForm = "garvessa-tool ai SUB [--home DIR] [--rules MASK] [--seed N] FILE ...";

// RegisterSubcommand fills this with a brace list in field order, so a field that is moved or
// inserted has to be matched there.
struct Subcommand {
    std::string operands;
    std::string about;
    SubcommandFn run;
    FileUse file = FileUse::Battle;
    std::vector<std::string> options;
    tool::ScenarioStart start;
    std::vector<std::string> flags;
};

bool Names(const std::vector<std::string>& names, const std::string& word) {
    return std::find(names.begin(), names.end(), word) != names.end();
}

// A static inside a function, because subcommands register from static objects in other files,
// whose order of construction is not fixed. The map exists by the first use, whichever comes
// first.
std::map<std::string, Subcommand>& Subcommands() {
    static std::map<std::string, Subcommand> subcommands;
    return subcommands;
}

// Builds the synopsis from the registered parts. A subcommand s with option --a, flag --b and
// operands "X Y" reads "garvessa-tool ai s [OPTIONS] FILE [--a VALUE] [--b] X Y".
std::string SubcommandForm(const std::string& name, const Subcommand& sub) {
    std::string form = "garvessa-tool ai " + name + " [OPTIONS] ";
    form += sub.file == FileUse::Battle ? "FILE" : "[FILE]";
    for (const std::string& option : sub.options) {
        form += " [" + option + " VALUE]";
    }
    for (const std::string& flag : sub.flags) {
        form += " [" + flag + "]";
    }
    return form + (sub.operands.empty() ? "" : " " + sub.operands);
}

std::string Usage() {
    std::string usage = std::string(kForm) + "\n";
    for (const auto& [name, sub] : Subcommands()) {
        usage += tool::SubcommandUsage(SubcommandForm(name, sub), sub.about);
    }
    return usage;
}

struct Parsed {
    tool::BattleOptions battle;
    std::map<std::string, std::string> own;
    tool::Args words; // FILE and the operands
};

// Options may stand anywhere after SUB; every one but the flags takes a value.
bool ParseArguments(const tool::Args& args, const Subcommand& sub, Parsed& parsed,
                    std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Only "--" marks an option, so a word such as "-1" is kept as FILE or an operand.
        if (word.rfind("--", 0) != 0) {
            parsed.words.push_back(word);
            continue;
        }
        // Flags are tested before a value is taken; otherwise a flag would swallow the word after
        // it.
        if (Names(sub.flags, word)) {
            parsed.own[word] = std::string();
            continue;
        }
        if (i + 1 >= args.size()) {
            error = word + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        // The subcommand's own names are tried first, so they win over a battle option of the same
        // name. An option given twice keeps its last value.
        if (Names(sub.options, word)) {
            parsed.own[word] = value;
        } else if (!tool::TakeBattleOption(word, value, parsed.battle, error)) {
            error = "unknown option " + word;
            return false;
        }
        // A battle option can be recognised and still leave a message in `error`; that also stops
        // the parse.
        if (!error.empty()) {
            return false;
        }
    }
    return true;
}

int Run(const tool::Args& all) {
    if (all.empty()) {
        return tool::Fail("usage: " + std::string(kForm) + " (garvessa-tool --help lists SUB)");
    }
    const auto found = Subcommands().find(all[0]);
    if (found == Subcommands().end()) {
        return tool::Fail("unknown ai subcommand '" + all[0] +
                          "' (garvessa-tool --help lists them)");
    }
    const Subcommand& sub = found->second;
    Parsed parsed;
    std::string error;
    if (!ParseArguments(tool::Args(all.begin() + 1, all.end()), sub, parsed, error)) {
        return tool::Fail(error);
    }
    // Only a subcommand that works on a battle insists on FILE; for the others an empty name is
    // passed on.
    if (parsed.words.empty() && sub.file == FileUse::Battle) {
        return UsageFail(all[0]);
    }
    const std::string file = parsed.words.empty() ? std::string() : parsed.words[0];
    std::unique_ptr<Control> engine;
    if (sub.file == FileUse::Battle) {
        engine = tool::OpenFixedBattle(parsed.battle, file, error, nullptr, sub.start);
    } else {
        engine = tool::MakeFixedEngine(parsed.battle, file);
    }
    if (!engine) {
        return tool::Fail(error);
    }
    // The first word is FILE and the rest are operands: "a.btl 3 4" gives the file "a.btl" and the
    // operands "3" and "4". The session only refers to the engine, so it must not be kept after
    // `run` returns.
    Session session{*engine, file,
                    parsed.words.empty() ? tool::Args()
                                         : tool::Args(parsed.words.begin() + 1, parsed.words.end()),
                    parsed.own};
    return sub.run(session);
}

// The usage text built here holds just the subcommands registered so far. Later ones bring it up
// to date from their own constructor.
const tool::RegisterToolCommand registration(kCommand, Usage(), Run);

} // namespace

RegisterSubcommand::RegisterSubcommand(std::string name, std::string operands, std::string about,
                                       SubcommandFn run, FileUse file,
                                       std::vector<std::string> options, tool::ScenarioStart start,
                                       std::vector<std::string> flags) {
    // Registering a name again replaces the earlier entry.
    Subcommands()[std::move(name)] = {std::move(operands), std::move(about), std::move(run),  file,
                                      std::move(options),  std::move(start), std::move(flags)};
    tool::SetUsage(kCommand, Usage());
}

// An unregistered name gets the usage of the whole group instead of one line.
int UsageFail(const std::string& name) {
    const auto found = Subcommands().find(name);
    if (found == Subcommands().end()) {
        return tool::Fail("usage: " + Usage());
    }
    return tool::Fail("usage: " + SubcommandForm(name, found->second));
}

} // namespace ai_tool
