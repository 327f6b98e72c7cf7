// The driver of a battle the computer opponent plays: the step kind by phase
// and rules word, the report loop of opportunity fire and its divisor, the
// action cap ending a phase while play goes on, and the end of the battle.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "src/Ai/AIDriver.h"
#include "src/Ai/Control.h"
#include "src/Units/OptionalRules.h"
#include "tests/generator/BattleGenerator.h"
#include "tests/support/AiHome.h"
#include "tests/support/FireBattle.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::AiDataText;
using testing_support::AiHome;
using testing_support::MakeFireBattle;
using testing_support::PutFacing;
using testing_support::SetTurn;
using Kind = AIDriver::StepKind;

struct Texts {
    std::vector<AIDriver::Text> kinds;
    std::vector<std::string> texts;
    void Take(AIDriver& driver) {
        driver.onText = [this](AIDriver::Text kind, const CharString& text,
                               const std::vector<Hex>&) {
            kinds.push_back(kind);
            texts.emplace_back(text.View());
        };
    }
};

// A scenario of tests/data/ai started as the new-battle dialog starts it,
// both sides played by the A/I.
std::unique_ptr<Control> StartScenario(const std::string& relative) {
    std::istringstream in(AiDataText(relative));
    std::string error;
    auto engine = battle_generator::StartAutomatic(in, error);
    EXPECT_NE(engine, nullptr) << error;
    return engine;
}

TEST(AIDriverTest, TheStepKindFollowsThePhaseAndTheRulesWord) {
    struct Case {
        std::uint32_t rules;
        int phase;
        Kind kind;
    };
    constexpr std::uint32_t Phases = OptionalRule::Phases;
    const Case cases[] = {
        {Phases, 0, Kind::Movement}, {Phases, 1, Kind::Fire}, {Phases, 2, Kind::Fire},
        {Phases, 3, Kind::Melee},    {0, 0, Kind::Movement},  {0, 1, Kind::Movement},
        {0, 2, Kind::Movement},      {0, 3, Kind::Melee},
    };
    auto engine = MakeFireBattle();
    for (const Case& c : cases) {
        engine->rules = c.rules;
        engine->phase = c.phase;
        EXPECT_EQ(AIDriver::StepKindOf(*engine), c.kind)
            << "rules " << c.rules << " phase " << c.phase;
    }
}

// The French have stepped into T next to the British of H, who face them;
// a unit in a declared melee draws fire from a neighbour for certain.
TEST(AIDriverTest, TheReportLoopLeavesTheDivisorAtOneHoweverItEnds) {
    struct Case {
        const char* name;
        std::uint32_t rules; // set after the fire was found
    };
    const Case cases[] = {
        {"no second fire is found", 0},
        // The target no longer draws fire: the search returns before it
        // would reset the divisor itself.
        {"the target draws no more fire", OptionalRule::Phases},
    };
    const Hex T(5, 6), H(5, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = MakeFireBattle(12, 12);
        SetTurn(*engine, 0, 0);
        PutFacing(*engine, "1.2", T.x, T.y, Direction::Up, UnitFlag::DeclaredMelee).strength = 600;
        PutFacing(*engine, "3.3", H.x, H.y, Direction::Down);
        AIDriver driver(*engine);
        Texts seen;
        seen.Take(driver);
        ASSERT_TRUE(engine->FindTripFire(T));
        ASSERT_EQ(engine->tripDivisor, 3);
        engine->rules |= c.rules;
        driver.ReportOpportunityFire();
        ASSERT_EQ(seen.kinds.size(), 1u);
        EXPECT_EQ(seen.kinds[0], AIDriver::Text::OpportunityFire);
        EXPECT_FALSE(engine->HasTripFire());
        EXPECT_EQ(engine->tripDivisor, 1) << "a later move would fire less often";
    }
}

TEST(AIDriverTest, TheCapEndsAPhaseWithItsLogLineAndPlayGoesOn) {
    AiHome home;
    auto engine = StartScenario("Scenarios/melee.scn");
    engine->actionCap = 1;
    AIDriver driver(*engine);
    Texts seen;
    seen.Take(driver);
    EXPECT_EQ(driver.PlayPhase(), 1) << "the French melee, then the cap";
    EXPECT_TRUE(driver.PhaseCapped());
    EXPECT_FALSE(engine->aiRunning) << "the A/I is done with the phase";
    const std::string errors = home.Read("Logs/error.log");
    EXPECT_NE(errors.find("A/I action cap of 1 reached in the Melee Phase of turn"),
              std::string::npos)
        << errors;
    CharString report;
    ASSERT_TRUE(driver.Advance(report));
    EXPECT_EQ(engine->SideToMove(), 1);
    EXPECT_FALSE(driver.PhaseCapped()) << "each phase counts its own actions";
    driver.PlayPhase();
    EXPECT_FALSE(seen.texts.empty());
}

TEST(AIDriverTest, ThePlanningAndTheFlagOfAnAIPhase) {
    AiHome home;
    auto engine = StartScenario("Scenarios/melee.scn");
    ASSERT_FALSE(engine->needList.IsEmpty()) << "planned at the start, worked by the driver";
    AIDriver driver(*engine);
    driver.StartPhase();
    EXPECT_TRUE(engine->needList.IsEmpty());
    EXPECT_TRUE(engine->aiRunning);
    while (driver.Tick()) {
    }
    EXPECT_FALSE(engine->aiRunning);
    EXPECT_FALSE(driver.PhaseCapped());
}

TEST(AIDriverTest, TheEndOfTheBattleHandsBothSidesBack) {
    struct Case {
        int turn;
        int lastTurn;
        const char* text;
    };
    const Case cases[] = {
        {3, 8, "Conclusion of scenario reached"},
        {8, 8, "Time limit of scenario reached"},
    };
    for (const Case& c : cases) {
        AiHome home;
        auto engine = StartScenario("Scenarios/melee.scn");
        engine->SetAutomatic(1, true);
        engine->turn = c.turn;
        engine->lastTurn = c.lastTurn;
        AIDriver driver(*engine);
        EXPECT_EQ(driver.EndBattle(), c.text);
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(engine->controlModes[side], Control::kManual);
            EXPECT_EQ(engine->fogOfWar[side], 0);
        }
    }
}

TEST(AIDriverTest, NoPhaseIsLeftAfterTheLastOfTheLastTurn) {
    AiHome home;
    auto engine = StartScenario("Scenarios/melee.scn");
    engine->turn = engine->lastTurn;
    engine->side = 1;
    engine->phase = 3;
    engine->rules |= OptionalRule::Phases;
    AIDriver driver(*engine);
    CharString report("untouched");
    EXPECT_FALSE(driver.Advance(report));
    EXPECT_EQ(std::string(report.View()), "untouched");
}

// A load refreshes the orders from the units on the map, so the battle is
// compared as one load leaves it; the clock seeds the fire of the phase, so
// it is played under moments whose draws differ.
TEST(AIDriverTest, AReloadKeepsTheBattleAndItsSessionFlag) {
    for (const int millisecond : {0, 250, 500, 999}) {
        SCOPED_TRACE(millisecond);
        Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0, 0, millisecond));
        AiHome home;
        auto engine = StartScenario("Scenarios/melee.scn");
        AIDriver driver(*engine);
        driver.PlayPhase();
        std::string error;
        ASSERT_TRUE(driver.Reload(error)) << error;
        std::ostringstream before;
        ASSERT_TRUE(engine->Save(before));
        engine->aiRunning = true;
        ASSERT_TRUE(driver.Reload(error)) << error;
        EXPECT_TRUE(engine->aiRunning);
        std::ostringstream after;
        ASSERT_TRUE(engine->Save(after));
        EXPECT_EQ(after.str(), before.str());
    }
    Clock::UseSystemClock();
}

} // namespace
