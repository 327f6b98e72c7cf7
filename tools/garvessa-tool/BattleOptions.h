#pragma once
// The options of the tool groups that play a battle without a window (the
// home folder, the optional-rules word, the seed) and the opening of that
// battle with a fixed clock, so that a run repeats exactly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "src/Ai/SideControl.h"

class Control;

namespace tool {

struct BattleOptions {
    std::string home;
    bool hasRules = false;
    std::uint32_t rules = 0;
    std::uint32_t seed = 1;
};

// Decimal digits, or with `allowHex` also 0x and hex digits; at most 32 bits.
bool ParseUnsigned(const std::string& text, bool allowHex, std::uint32_t& out);

// Takes --home, --rules or --seed with its value: false when `option` is none
// of them; `error` gets the reason a value is bad.
bool TakeBattleOption(const std::string& option, const std::string& value, BattleOptions& options,
                      std::string& error);

// Sets the home folder for FILE (the working directory when there is no
// FILE and no --home), fixes the clock and seeds, and makes the
// engine (which reads its data under that home).
std::unique_ptr<Control> MakeFixedEngine(const BattleOptions& options, const std::string& file);

// How a scenario is started: who plays each side, and what is done to the
// new engine before (a tool that shows the start's log lines sets them up).
struct ScenarioStart {
    SideControl control;
    std::function<void(Control&)> before;
};

// MakeFixedEngine, then FILE opened as a scenario or a battle and the rules
// word set; null with a one-line reason. `opening` as for OpenBattle.
std::unique_ptr<Control> OpenFixedBattle(const BattleOptions& options, const std::string& file,
                                         std::string& error, std::string* opening = nullptr,
                                         const ScenarioStart& start = {});

} // namespace tool
