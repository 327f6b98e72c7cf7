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

// Loads a saved battle's text, A/I state and all, through the load chain.
bool LoadText(Control& engine, const std::string& text, bool currentFormat = true);
// Reads a scenario's text as the tools read a ".scn": the battle up to its
// A/I scripts, without the A/I state.
bool LoadScenarioText(Control& engine, const std::string& text);
// The battle as the save chain writes it.
std::string SaveText(Control& engine);
// The battle as a scenario holds it: up to its A/I scripts.
std::string ScenarioText(Control& engine);
// The scenario's battle saved as a fresh engine saves it: with the A/I state
// of a battle that nobody has played yet.
std::string SavedFromScenario(const std::string& scenario);

// The text with the first occurrence of `from` replaced by `to` (which must
// be there: a fatal test failure otherwise).
std::string Replaced(const std::string& text, const std::string& from, const std::string& to);

} // namespace testing_support
