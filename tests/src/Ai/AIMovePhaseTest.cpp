// Whole Movement phases of the computer opponent on random small battles:
// the phase ends within the action cap, every action is one of the step's
// texts, and no unit passes its allowance or a hex the stacking limit.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "src/Ai/Control.h"
#include "src/Units/UnitRole.h"
#include "tests/support/MoveStepTexts.h"
#include "tests/support/PlayLimits.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::IsMoveStepText;
using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetClock;
using testing_support::SetTurn;

constexpr int kSize = 10;

std::unique_ptr<Control> RandomBattle(std::mt19937& draw) {
    auto engine = MakeRulesBattle(kSize, kSize);
    engine->controlModes[0] = Control::kAutomatic;
    engine->claims.Allocate(kSize, kSize, Hex());
    SetTurn(*engine, 0, 0);
    SetClock(*engine, 10, 0);
    std::uniform_int_distribution<int> coordinate(0, kSize - 1);
    std::uniform_int_distribution<int> ownRows(kSize / 2, kSize - 1);
    std::uniform_int_distribution<int> enemyRows(0, kSize / 2 - 2);
    for (const char* path : {"1.1", "1.2.1", "1.2.2", "1.2.3", "1.2.4", "1.2.5", "1.2.6", "2"}) {
        UnitState& unit = Place(*engine, path, coordinate(draw), ownRows(draw));
        unit.facing = Direction::Up;
        if (draw() % 2 == 0 && UnitRole::IsCombatUnit(unit)) {
            unit.flags |= UnitFlag::Column;
        }
    }
    for (const char* path : {"3.1", "3.2", "4"}) {
        Place(*engine, path, coordinate(draw), enemyRows(draw)).facing = Direction::Down;
    }
    AIOrder order;
    order.organisation = Record(*engine, "1.2");
    order.kind = static_cast<int>(draw() % AIOrder::kKinds);
    order.target = Hex(coordinate(draw), enemyRows(draw));
    engine->orderBook.ReplaceBack(order);
    AIOrder division;
    division.organisation = Record(*engine, "1");
    division.kind = AIOrder::kDefend;
    division.target = order.target;
    engine->orderBook.ReplaceBack(division);
    engine->RecomputeMaps();
    engine->RebuildAreas(0);
    engine->StartFirstOrder();
    return engine;
}

TEST(AIMovePhaseTest, RandomBattlesEndTheirMovementWithinTheCap) {
    std::mt19937 draw(20261231);
    for (int battle = 0; battle < 40; ++battle) {
        SCOPED_TRACE("battle " + std::to_string(battle));
        auto engine = RandomBattle(draw);
        engine->ResetActionCount();
        engine->opportunityFireCallback = [&engine] {
            const Hex target = engine->tripTargetHex;
            while (engine->HasTripFire()) {
                engine->ResolveTripFire();
                engine->FindTripFire(target);
            }
        };
        List<Hex> hexes;
        int actions = 0;
        for (;;) {
            const std::string message(engine->NextMoveAction(hexes).View());
            if (message.empty()) {
                break;
            }
            ++actions;
            EXPECT_TRUE(IsMoveStepText(message)) << message;
            ASSERT_LT(actions, 1000) << "the phase never ends: " << message;
        }
        EXPECT_FALSE(engine->ActionCapReached());
        for (const std::string& breach : testing_support::LimitBreaches(*engine)) {
            ADD_FAILURE() << breach;
        }
    }
}

} // namespace
