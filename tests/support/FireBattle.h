#pragma once
// A battle for the fire tests: a French brigade of every kind of firer, a
// British brigade to fire at, the bundled standard parameters (muskets "M",
// rifles "R", carbines "C", guns "a", howitzers "h"), the clock fixed so
// that every seeded draw repeats, and the French in their Offensive Fire
// phase of turn 5 with 300 ammunition each.
#include <cstdint>
#include <memory>

#include "src/Ai/Control.h"
#include "tests/support/CommandBattle.h"

namespace testing_support {

// French (force 1, side 0), brigade 1:
//   1.1 leader "General Briand", 1.2 line infantry (600, M), 1.3 line
//   infantry (600, M), 1.4 light infantry (300, R), 1.5 hussars (400, C),
//   1.6 foot battery (8 guns, a), 1.7 horse battery (6 guns, a),
//   1.8 howitzers (4 guns, h), 1.9 dragoons (400, S), 1.10 pikes (600, E)
// 2 ship "Flotilla" (4 guns, a).
// British (force 0, side 1), brigade 3:
//   3.1 leader "General Hale", 3.2 leader "Colonel Vane", 3.3 guards
//   (700, M), 3.4 line infantry (500, M), 3.5 dragoons (400, C), 3.6 battery
//   (6 guns, a), 3.7 remnant (40, M); 4 supply "Wagons" (400).
extern const char* const kFireOrderOfBattle;

// A width x height map of Clear hexes.
std::unique_ptr<Control> MakeFireBattle(int width = 10, int height = 10);

// A unit of the record at the end of the hex's stack, facing `facing`,
// with flag bits set; returns it.
UnitState& PutFacing(Control& engine, const char* path, int x, int y, Direction facing,
                     std::uint32_t set = 0);

// Makes a weather of the given fire percentages the current one.
void SetFireWeather(Control& engine, int artilleryFire, int otherFire);

} // namespace testing_support
