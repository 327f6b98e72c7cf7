// A new battle in its steps (squadrons, weather, ammunition, the opening
// report) and a load, on the tiny battlefield and on our scenarios.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "src/util/Files.h"
#include "tests/support/BattleFixtures.h"
#include "tests/support/BundledData.h"

using namespace testing_support;

namespace {

class NewBattleTest : public testing::Test {
protected:
    NewBattleTest() {
        // Squadrons for more than 300 hussars.
        std::filesystem::create_directories(home.Path() / "Data");
        std::ofstream(home.Path() / "Data" / "Tiny.par")
            << "Version = 12\nSquadron Threshold = 600\n";
    }

    // The tiny scenario with a parameter file, its battery scheduled in
    // place of the skirmishers, and `ammunition` as the French ammunition.
    static std::string Scenario(const std::string& ammunition) {
        std::string text = BattleDataText("Scenarios/Tiny.scn");
        text = Replaced(text, "Tiny.oob\n\n", "Tiny.oob\nTiny.par\n");
        text = Replaced(text, "1 1.2.4 2 2 8 0 0 262144 0 1 3\n", "");
        text = Replaced(text, "    1.2.5 2 2 300 0 0 8650752 0", "    1.2.4 2 2 8 0 0 262144 0");
        text = Replaced(text, "200 200\n", "200 " + ammunition + "\n");
        return text;
    }

    bool NewBattle(const std::string& text) {
        std::istringstream in(text);
        return engine->NewBattle(in, report, hexes, arrivals, released, withdrawn);
    }

    std::vector<int> Strengths(const List<UnitState>& units) {
        std::vector<int> strengths;
        for (const UnitState& unit : units) {
            strengths.push_back(unit.strength);
        }
        return strengths;
    }

    BattleHome home;
    std::unique_ptr<Control> engine = std::make_unique<Control>();
    CharString report;
    List<Hex> hexes;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
};

TEST_F(NewBattleTest, SplitsSquadronsSetsTheWeatherAndTakesTheBatteriesAmmunition) {
    ASSERT_TRUE(NewBattle(Scenario("200"))) << engine->loadError;
    // 400 hussars, 800 stack points: squadrons of 100 until 600 points.
    EXPECT_EQ(Strengths(engine->stacks(1, 2)), (std::vector<int>{300, 100}));
    // The file's weather 1 gives way to the (empty) list's.
    EXPECT_EQ(engine->weather, 0);
    // One scheduled battery of the French force (1) at 8 a battery.
    EXPECT_EQ(engine->ammunition[1], 192);
    EXPECT_EQ(engine->ammunition[0], 200);
}

TEST_F(NewBattleTest, AmmunitionNeverFallsBelowNothing) {
    // The least value a file may give must not wrap round either.
    for (const char* ammunition : {"5", "0", "-2147483648"}) {
        SCOPED_TRACE(ammunition);
        engine = std::make_unique<Control>();
        ASSERT_TRUE(NewBattle(Scenario(ammunition))) << engine->loadError;
        EXPECT_EQ(engine->ammunition[1], 0);
    }
}

TEST_F(NewBattleTest, TheOpeningReportIsTheSchedulesReports) {
    ASSERT_TRUE(NewBattle(Scenario("200"))) << engine->loadError;
    // The same scenario through the bottom of the chain gives the same
    // schedule texts.
    auto plain = std::make_unique<Control>();
    std::istringstream in(Scenario("200"));
    ASSERT_TRUE(plain->LoadScenario(in));
    List<Arrival> a;
    List<int> r, w;
    List<Hex> h;
    CharString expected = plain->ReinforcementReport(a);
    expected += plain->ReleaseReport(r, h);
    expected += plain->WithdrawalReport(w, h);
    EXPECT_EQ(report, expected);
    EXPECT_FALSE(report.IsBlank());
}

TEST_F(NewBattleTest, AFailedReadReturnsFalseBeforeAnyStep) {
    EXPECT_FALSE(NewBattle("14\nbroken"));
    EXPECT_EQ(engine->weather, 0);
    EXPECT_EQ(engine->scanCursor, Hex());
}

TEST_F(NewBattleTest, ALoadSplitsAfterTheRead) {
    ASSERT_TRUE(LoadText(*engine, SavedFromScenario(Scenario("200")))) << engine->loadError;
    EXPECT_EQ(Strengths(engine->stacks(1, 2)), (std::vector<int>{300, 100}));
    // Split once: a save and load keeps the squadrons as they are.
    const std::string saved = SaveText(*engine);
    auto again = std::make_unique<Control>();
    ASSERT_TRUE(LoadText(*again, saved)) << again->loadError;
    EXPECT_EQ(Strengths(again->stacks(1, 2)), (std::vector<int>{300, 100}));
}

class BundledNewBattleTest : public testing::TestWithParam<const char*> {};

TEST_P(BundledNewBattleTest, OpensInFairWeatherThatMayChange) {
    TestHome home;
    SetHomeDirectory(BundledFile("").string());
    std::ifstream file(BundledFile("Scenarios") / GetParam(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    auto engine = std::make_unique<Control>();
    std::istringstream in(text.str());
    CharString report;
    List<Hex> hexes;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    ASSERT_TRUE(engine->NewBattle(in, report, hexes, arrivals, released, withdrawn))
        << engine->loadError;
    EXPECT_EQ(engine->weather, 1);
    EXPECT_EQ(engine->parameters.WeatherName(1), "Fair");
    // Some later record begins before the battle's last turn.
    Date end = *engine;
    const int minutes = (engine->lastTurn - engine->turn) * engine->parameters.values.dayTurn;
    end.hour += minutes / 60;
    end.minute += minutes % 60;
    bool changes = false;
    for (int n = 2; n <= static_cast<int>(engine->parameters.weather.size()); ++n) {
        changes = changes || engine->parameters.WeatherStart(n) <= end;
    }
    EXPECT_TRUE(changes);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, BundledNewBattleTest,
                         testing::Values("VellCrossing.scn", "Aldmoor.scn", "Tolbury.scn",
                                         "Halvering.scn"));

} // namespace
