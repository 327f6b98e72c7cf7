// A small generated battle played by the A/I on both sides for a few turns
// through the driver: no phase reaches the action cap, and after every
// action no hex is over the stacking limit and no unit over its allowance.
#include <gtest/gtest.h>

#include <string>

#include "src/Ai/AIDriver.h"
#include "src/Ai/Control.h"
#include "tests/generator/BattleGenerator.h"
#include "tests/support/BundledData.h"
#include "tests/support/PlayLimits.h"
#include "tests/support/TestHome.h"

namespace {

constexpr int kTurns = 3;

TEST(AIDriverSoakTest, ASmallGeneratedBattlePlaysWithinItsLimits) {
    struct Case {
        const char* name;
        std::uint32_t rules;
    };
    const Case cases[] = {
        {"turns with a melee phase", 0x572198a},
        {"by phases", 0x572199a},
    };
    int actions = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestHome home;
        battle_generator::Shape shape;
        shape.width = 24;
        shape.height = 20;
        shape.unitsPerSide = 24;
        shape.seed = 5;
        shape.rules = c.rules;
        battle_generator::WriteHome(home.Path(), testing_support::BundledFile(""), shape);
        std::string error;
        const auto engine = battle_generator::StartBattle(home.Path(), shape.seed, error);
        ASSERT_NE(engine, nullptr) << error;
        AIDriver driver(*engine);
        const int firstTurn = engine->turn;
        CharString report;
        do {
            driver.StartPhase();
            while (driver.Tick()) {
                ++actions;
                for (const std::string& breach : testing_support::LimitBreaches(*engine)) {
                    ADD_FAILURE() << breach << " after action " << actions;
                }
            }
            EXPECT_FALSE(driver.PhaseCapped())
                << "turn " << engine->turn << " side " << engine->SideToMove() << " phase "
                << engine->CurrentPhase();
        } while (driver.Advance(report) && engine->turn - firstTurn < kTurns);
    }
    EXPECT_GT(actions, 0) << "a soak that never acts checks nothing";
}

} // namespace
