/*
 * Parses the options shared by the commands that play without a window and builds an engine whose
 * runs repeat. The order carries the result: home folder, clock and seeds are set before the
 * engine exists, the caller's hook runs before the file is opened, and the rules word is set last.
 * Clock, seeds and home folder are set through global calls, not held in the engine.
 */
#include "BattleOptions.h"

#include <filesystem>

#include "BattleFiles.h"
#include "platform/clock/Clock.h"
#include "src/Ai/Control.h"
#include "src/util/Dice.h"
#include "src/util/Files.h"

namespace tool {

bool ParseUnsigned(const std::string& text, bool allowHex, std::uint32_t& out) {
    int base = 10;
    std::string digits = text;
    if (allowHex && (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0)) {
        base = 16;
        digits = text.substr(2);
    }
    // Ten digits at most, not counting "0x" but counting leading zeros. Even ten hex digits need
    // only 40 bits, so the 64-bit sum can't overflow before the range check.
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
    // 4294967295 passes and 4294967296 is refused; `out` is written only after this.
    if (value > 0xFFFFFFFFu) {
        return false;
    }
    out = static_cast<std::uint32_t>(value);
    return true;
}

bool TakeBattleOption(const std::string& option, const std::string& value, BattleOptions& options,
                      std::string& error) {
    if (option == "--home") {
        options.home = value;
    } else if (option == "--rules") {
        if (!ParseUnsigned(value, true, options.rules)) {
            error = "--rules: '" + value + "' is not a mask (0x hex or decimal)";
        }
        // Set even when the mask was bad, so a caller must look at `error` before using the
        // options.
        options.hasRules = true;
    } else if (option == "--seed") {
        if (!ParseUnsigned(value, false, options.seed)) {
            error = "--seed: '" + value + "' is not a number";
        }
    } else {
        return false;
    }
    return true;
}

std::unique_ptr<Control> MakeFixedEngine(const BattleOptions& options, const std::string& file) {
    Args home;
    // Put in the form of command-line words, so that ChooseHome applies its usual rule.
    if (!options.home.empty()) {
        home = {"--home", options.home};
    }
    if (file.empty() && home.empty()) {
        SetHomeDirectory(std::filesystem::current_path().string());
    } else {
        ChooseHome(home, file);
    }
    Clock::Fix(Clock::MakeLocalTime(2000, 6, 1, 12, 0));
    // Both variants of the generator get the same seed, before the engine is made.
    SetRandomSeed(options.seed, true);
    SetRandomSeed(options.seed, false);
    return std::make_unique<Control>();
}

std::unique_ptr<Control> OpenFixedBattle(const BattleOptions& options, const std::string& file,
                                         std::string& error, std::string* opening,
                                         const ScenarioStart& start) {
    auto engine = MakeFixedEngine(options, file);
    if (start.before) {
        start.before(*engine);
    }
    if (!OpenBattle(*engine, file, error, opening, start.control)) {
        return nullptr;
    }
    // After the opening, so the word given here replaces the rules the battle was opened with.
    if (options.hasRules) {
        engine->SetRules(options.rules);
    }
    return engine;
}

} // namespace tool
