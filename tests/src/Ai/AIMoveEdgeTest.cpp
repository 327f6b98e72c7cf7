// Movement phases of the computer opponent on battles a hostile file could
// hold: stacks far beyond the stacking limit, units on the map's edge and
// corners, orders with nothing in their area. Each phase must end within the
// action cap, every call must stay on the map, and once the empty text has
// come back further calls find nothing more to do.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "src/Ai/Control.h"
#include "src/Units/UnitRole.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetClock;
using testing_support::SetTurn;

// Both map sides use this, so kSize - 1 is the last column and the last row. Several cases also
// use plain coordinates as far as row 5, which must stay on the map if the size changes.
constexpr int kSize = 16;

// One entry puts count copies of the same record on one hex: {"1.2.2", 130, Hex(0, 0), ...} calls
// Place 130 times for (0, 0).
struct Stack {
    const char* path;
    int count;
    Hex hex;
    Direction facing;
    // Applied to combat units alone, so setting it for a leader's entry has no effect.
    bool column;
    // Or'ed into the flags of each unit of the entry, whether or not it is a combat unit. Entries
    // that leave it out add nothing.
    std::uint32_t flags = 0;
};

struct Case {
    const char* name;
    std::vector<Stack> stacks;
    const char* orderPath; // nullptr: no order
    // Read only when orderPath is set, so the cases without an order pass an empty Hex().
    Hex target;
    int hour;
};

const Direction kUp(Direction::Up);
const Direction kDown(Direction::Down);

// The order of steps matters: units and the order go in first, then the maps, the areas and the
// first order are worked out from them. A unit placed after RecomputeMaps would not be in the maps
// the phase starts with.
std::unique_ptr<Control> Battle(const Case& c) {
    auto engine = MakeRulesBattle(kSize, kSize);
    engine->controlModes[0] = Control::kAutomatic;
    engine->claims.Allocate(kSize, kSize, Hex());
    SetTurn(*engine, 0, 0);
    SetClock(*engine, c.hour, 0);
    for (const Stack& stack : c.stacks) {
        for (int i = 0; i < stack.count; ++i) {
            UnitState& unit = Place(*engine, stack.path, stack.hex.x, stack.hex.y);
            unit.facing = stack.facing;
            if (stack.column && UnitRole::IsCombatUnit(unit)) {
                unit.flags |= UnitFlag::Column;
            }
            unit.flags |= stack.flags;
        }
    }
    if (c.orderPath != nullptr) {
        AIOrder order;
        order.organisation = Record(*engine, c.orderPath);
        order.kind = AIOrder::kAttack;
        order.target = c.target;
        engine->orderBook.ReplaceBack(order);
    }
    engine->RecomputeMaps();
    engine->RebuildAreas(0);
    engine->StartFirstOrder();
    engine->ResetActionCount();
    // The capture binds to the Control itself, not to the local unique_ptr, which is gone once the
    // function returns. The target hex is copied before the loop, so each new search asks about
    // the same hex, and the loop ends when a search leaves no trip fire.
    engine->opportunityFireCallback = [&engine = *engine] {
        const Hex target = engine.tripTargetHex;
        while (engine.HasTripFire()) {
            engine.ResolveTripFire();
            engine.FindTripFire(target);
        }
    };
    return engine;
}

TEST(AIMoveEdgeTest, HostileBattlesEndTheirMovementAndThenStayDone) {
    const std::vector<Case> cases = {
        {"a stack of 130 at a corner, the enemy next to it",
         {{"1.2.2", 130, Hex(0, 0), kUp, true},
          {"1.2.1", 1, Hex(0, 0), kUp, false},
          {"3.2", 1, Hex(1, 1), kDown, false}},
         "1.2",
         Hex(1, 1),
         10},
        {"a stack of 130 guns and riders on the far edge",
         {{"1.2.4", 65, Hex(kSize - 1, kSize - 1), kDown, true},
          {"1.2.3", 65, Hex(kSize - 1, kSize - 1), kDown, false},
          {"3.2", 1, Hex(kSize - 1, 0), kDown, false}},
         "1.2",
         Hex(kSize - 1, 0),
         10},
        {"a huge stack by night",
         {{"1.2.2", 130, Hex(0, kSize - 1), kUp, false}, {"3.2", 2, Hex(0, 0), kDown, false}},
         "1.2",
         Hex(0, 0),
         23},
        {"a routed stack of 130 in a corner, the enemy two away",
         {{"1.2.2", 130, Hex(0, 0), kUp, false, UnitFlag::Routed},
          {"1.2.1", 1, Hex(0, 0), kUp, false},
          {"3.2", 1, Hex(2, 1), kDown, false}},
         "1.2",
         Hex(2, 1),
         10},
        {"130 riders on the edge within charge range",
         {{"1.2.3", 130, Hex(0, 5), kUp, false}, {"3.2", 1, Hex(2, 5), kDown, false}},
         "1.2",
         Hex(2, 5),
         10},
        {"guns far behind under an attack order, their leader away",
         {{"1.2.4", 130, Hex(0, kSize - 1), kUp, false},
          {"1.2.1", 1, Hex(kSize - 1, kSize - 1), kUp, false},
          {"1.2.2", 1, Hex(kSize - 1, kSize - 1), kUp, false},
          {"3.2", 1, Hex(kSize / 2, 0), kDown, false}},
         "1.2",
         Hex(kSize / 2, 0),
         10},
        {"wagons next to the enemy in a corner",
         {{"2", 130, Hex(0, 0), kUp, false}, {"3.2", 1, Hex(1, 0), kDown, false}},
         nullptr,
         Hex(),
         10},
        {"leaders and the train alone, no order",
         {{"1.1", 1, Hex(kSize - 1, 0), kUp, false},
          {"1.2.6", 1, Hex(0, kSize - 1), kUp, false},
          {"2", 40, Hex(kSize - 1, kSize - 1), kUp, false},
          {"3.2", 1, Hex(3, 3), kDown, false}},
         nullptr,
         Hex(),
         10},
        {"an order whose units are all elsewhere on the map",
         {{"3.2", 1, Hex(3, 3), kDown, false}, {"1.1", 1, Hex(0, 0), kUp, false}},
         "1.2",
         Hex(3, 3),
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = Battle(c);
        List<Hex> hexes;
        int actions = 0;
        for (;;) {
            const std::string message(engine->NextMoveAction(hexes).View());
            // Checked before the test for an empty message, so the hexes of the last, empty call
            // are covered as well.
            for (const Hex& hex : hexes) {
                EXPECT_TRUE(engine->InBounds(hex.x, hex.y)) << hex.x << " " << hex.y;
            }
            if (message.empty()) {
                break;
            }
            ++actions;
            // A failed ASSERT leaves the whole test function, so a phase that runs on cannot hang
            // the run, but the cases after it are not tried.
            ASSERT_LT(actions, AI::kDefaultActionCap) << "the phase never ends: " << message;
        }
        EXPECT_FALSE(engine->ActionCapReached());
        // The list is not cleared here between calls: the engine itself has to hand back an empty
        // one along with the empty text.
        for (int again = 0; again < 3; ++again) {
            EXPECT_EQ(std::string(engine->NextMoveAction(hexes).View()), "");
            EXPECT_EQ(ListCount(hexes), 0);
        }
        // Walks the whole map, so the enemy's units are held to the rule too: value20 may not
        // exceed the allowance worked out for the unit's present flags and value20.
        for (int x = 0; x < kSize; ++x) {
            for (int y = 0; y < kSize; ++y) {
                for (const UnitState& unit : engine->stacks(x, y)) {
                    EXPECT_LE(unit.value20, engine->parameters.MoveAllowance(*unit.item, unit.flags,
                                                                             unit.value20, false))
                        << CommanderName(unit).View() << " at " << x << " " << y;
                }
            }
        }
    }
}

} // namespace
