/*
 * Copies the tiny battlefield into a test home and passes battles between strings and the engine
 * through in-memory streams. Each stream is given the classic locale, so numbers are read and
 * written alike whatever the global locale is. Loading returns the engine's result for the caller
 * to check, whereas a failed write is recorded as a test failure here.
 */
#include "tests/support/BattleFixtures.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <locale>
#include <memory>
#include <sstream>

namespace testing_support {

namespace {

std::filesystem::path BattleData() {
    return std::filesystem::path(GARVESSA_SOURCE_DIR) / "tests" / "data" / "battle";
}

} // namespace

BattleHome::BattleHome() {
    std::filesystem::copy(BattleData(), Path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

std::string BattleDataText(const std::string& relative) {
    // Binary mode keeps the line ends exactly as they are stored.
    std::ifstream in(BattleData() / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool LoadText(Control& engine, const std::string& text, bool currentFormat) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    return engine.Load(in, currentFormat);
}

bool LoadScenarioText(Control& engine, const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    return engine.ReadScenario(in);
}

std::string ScenarioText(Control& engine) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // A failure is recorded but does not stop the test; the caller gets whatever was written so
    // far.
    EXPECT_TRUE(engine.WriteBattleFile(out));
    return out.str();
}

std::string SavedFromScenario(const std::string& scenario) {
    auto engine = std::make_unique<Control>();
    EXPECT_TRUE(LoadScenarioText(*engine, scenario)) << engine->loadError;
    return SaveText(*engine);
}

std::string SaveText(Control& engine) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    EXPECT_TRUE(engine.Save(out));
    return out.str();
}

std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "the text holds no \"" << from << "\"";
        return text;
    }
    // Only the first occurrence changes: replacing "1" by "2" in "1 1" gives "2 1". When nothing
    // matches, the failure is recorded and the text is returned unchanged.
    std::string out = text;
    out.replace(at, from.size(), to);
    return out;
}

} // namespace testing_support
