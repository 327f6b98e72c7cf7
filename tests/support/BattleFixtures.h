#pragma once
// Battle files for tests: a test home holding the tiny battlefield of
// tests/data/battle (Maps/Tiny.map, OOBs/Tiny.oob, Scenarios/Tiny.scn and the
// old and malformed files of Saves/), and loading and saving through the
// engine's chains.
#include <memory>
#include <string>

#include "src/Ai/Control.h"
#include "tests/support/TestHome.h"

namespace testing_support {

// A TestHome with the tiny battlefield copied into it.
class BattleHome : public TestHome {
public:
    BattleHome();
};

// tests/data/battle/<relative> in the source tree, as text.
std::string BattleDataText(const std::string& relative);

// Loads a battle text through the load chain.
bool LoadText(Control& engine, const std::string& text, bool currentFormat = true);
// The battle as the save chain writes it.
std::string SaveText(Control& engine);

// The text with the first occurrence of `from` replaced by `to` (which must
// be there: a fatal test failure otherwise).
std::string Replaced(const std::string& text, const std::string& from, const std::string& to);

} // namespace testing_support
