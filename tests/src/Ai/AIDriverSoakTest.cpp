// A small generated battle played by the A/I on both sides for a few turns
// through the driver: no phase reaches the action cap, after every action no
// hex is over the stacking limit and no unit over its allowance, and neither
// a save and load between phases nor another layout of the engine in memory
// changes the play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/Ai/AIDriver.h"
#include "src/Ai/Control.h"
#include "tests/generator/BattleGenerator.h"
#include "tests/support/BundledData.h"
#include "tests/support/HeapSpacers.h"
#include "tests/support/PlayLimits.h"
#include "tests/support/TestHome.h"

namespace {

constexpr int kTurns = 3;

battle_generator::Shape SmallShape(std::uint32_t rules, std::uint32_t seed = 5) {
    battle_generator::Shape shape;
    shape.width = 24;
    shape.height = 20;
    shape.unitsPerSide = 24;
    shape.seed = seed;
    shape.rules = rules;
    return shape;
}

// Every text the driver gave in kTurns game turns, each phase's report
// included; with `reload` the battle is saved and read back between phases.
std::vector<std::string> Play(Control& engine, bool reload) {
    AIDriver driver(engine);
    std::vector<std::string> texts;
    driver.onText = [&texts](AIDriver::Text, const CharString& text, const std::vector<Hex>& at) {
        std::string line(text.View());
        for (const Hex& hex : at) {
            line += " " + std::to_string(hex.x) + "," + std::to_string(hex.y);
        }
        texts.push_back(line);
    };
    const int firstTurn = engine.turn;
    CharString report;
    do {
        texts.emplace_back(report.View());
        driver.PlayPhase();
        std::string error;
        if (reload && !driver.Reload(error)) {
            ADD_FAILURE() << error;
            break;
        }
    } while (driver.Advance(report) && engine.turn - firstTurn < kTurns);
    return texts;
}

TEST(AIDriverSoakTest, ASmallGeneratedBattlePlaysWithinItsLimits) {
    struct Case {
        const char* name;
        std::uint32_t rules;
        std::uint32_t seed;
    };
    // On seed 3 opportunity fire disorders units that have moved; on seed 1
    // units that moved are changed by the fire and melee phases after.
    const Case cases[] = {
        {"turns with a melee phase", 0x572198a, 5},
        {"by phases", 0x572199a, 5},
        {"turns with a melee phase, seed 3", 0x572198a, 3},
        {"by phases, seed 1", 0x572199a, 1},
    };
    int actions = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestHome home;
        const battle_generator::Shape shape = SmallShape(c.rules, c.seed);
        battle_generator::WriteHome(home.Path(), testing_support::BundledFile(""), shape);
        std::string error;
        const auto engine = battle_generator::StartBattle(home.Path(), shape.seed, error);
        ASSERT_NE(engine, nullptr) << error;
        AIDriver driver(*engine);
        // A unit that the opportunity fire its step drew disorders keeps the
        // allowance it moved under.
        std::vector<testing_support::FireDisorder> fireDisorders;
        engine->opportunityFireCallback = [&] {
            testing_support::NoteFireDisorders(
                *engine, [&driver] { driver.ReportOpportunityFire(); }, fireDisorders);
        };
        const int firstTurn = engine->turn;
        CharString report;
        do {
            driver.StartPhase();
            // Only a move spends allowance: what a later fire or melee does to a
            // unit's formation or order changes its allowance, not what it spent.
            const bool moves = AIDriver::StepKindOf(*engine) == AIDriver::StepKind::Movement;
            while (driver.Tick()) {
                ++actions;
                for (const std::string& breach :
                     testing_support::LimitBreaches(*engine, fireDisorders)) {
                    if (moves || breach.rfind("allowance ", 0) != 0) {
                        ADD_FAILURE() << breach << " after action " << actions << ", phase "
                                      << engine->CurrentPhase();
                    }
                }
            }
            EXPECT_FALSE(driver.PhaseCapped())
                << "turn " << engine->turn << " side " << engine->SideToMove() << " phase "
                << engine->CurrentPhase();
        } while (driver.Advance(report) && engine->turn - firstTurn < kTurns);
    }
    EXPECT_GT(actions, 0) << "a soak that never acts checks nothing";
}

TEST(AIDriverSoakTest, NeitherAReloadNorAnotherPlaceInMemoryChangesTheGeneratedBattlesPlay) {
    for (const std::uint32_t rules : {0x572198au, 0x572199au}) {
        SCOPED_TRACE(rules);
        testing_support::TestHome home;
        const battle_generator::Shape shape = SmallShape(rules);
        battle_generator::WriteHome(home.Path(), testing_support::BundledFile(""), shape);
        // Played as it is, with a reload between phases, and once more as it
        // is with its engine built elsewhere in memory.
        std::vector<std::string> runs[3];
        std::vector<std::unique_ptr<char[]>> spacers;
        for (int run = 0; run < 3; ++run) {
            if (run == 2) {
                spacers = testing_support::HeapSpacers();
            }
            std::string error;
            const auto engine = battle_generator::StartBattle(home.Path(), shape.seed, error);
            ASSERT_NE(engine, nullptr) << error;
            runs[run] = Play(*engine, run == 1);
        }
        EXPECT_GT(runs[0].size(), static_cast<std::size_t>(kTurns)) << "phases were played";
        EXPECT_EQ(runs[1], runs[0]);
        EXPECT_EQ(runs[2], runs[0]);
    }
}

} // namespace
