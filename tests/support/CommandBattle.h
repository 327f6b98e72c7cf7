#pragma once
// A battle for the unit-command tests: one brigade of every kind of unit the
// commands tell apart, an enemy brigade, movement allowances that leave
// room for costs, and the clock fixed so that threat checks repeat.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include <gtest/gtest.h>

#include "src/Ai/Control.h"

namespace testing_support {

// French (force 1, side 0), brigade 1:
//   1.1 leader, 1.2 line infantry (600), 1.3 light infantry (600),
//   1.4 militia (600), 1.5 restricted infantry (600), 1.6 pioneers (600),
//   1.7 hussars (400), 1.8 dragoons (400), 1.9 battery (8 guns),
//   1.10 emplaced battery (8 guns), 1.11 guard infantry (600)
// 2 supply, 3 ship. British (side 1): 4.1 leader, 4.2 infantry (700), 5 supply.
extern const char* const kCommandOrderOfBattle;

// A width x height map of Clear hexes, side 0 in its Movement Phase.
// Allowances: infantry 6, cavalry 12, artillery 4, horse 10, wagon 4.
std::unique_ptr<Control> MakeCommandBattle(int width = 6, int height = 6);
// Those allowances, and side 0 to move in its Movement Phase.
void UseCommandAllowances(Control& engine);

// Places a unit of the record at the end of the hex's stack with flag bits
// set and cleared; returns it.
UnitState& PutUnit(Control& engine, const char* path, int x, int y, std::uint32_t set = 0,
                   std::uint32_t clear = 0);

// A selection of 1-based positions of the hex.
UnitSelection Selection(int x, int y, std::initializer_list<int> positions);

// An enemy battalion facing (2, 2) and (2, 3) from (3, 3).
void Threaten(Control& engine);

// A command battle with readers of its state.
class CommandTest : public ::testing::Test {
protected:
    void TearDown() override;

    UnitState& Unit(int x, int y, int position) {
        return ListAt(engine->stacks(x, y), position)->value;
    }
    int Snapshots() const { return ListCount(engine->snapshots); }
    int Count(int x, int y) const { return ListCount(engine->stacks(x, y)); }

    std::unique_ptr<Control> engine = MakeCommandBattle();
    CharString report;
};

} // namespace testing_support
