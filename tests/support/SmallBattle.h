#pragma once
// Engines for tests, built in code: a map of Clear hexes of a chosen size and
// a small order of battle read from text, with helpers to place units and to
// set up the battle state that the rules read (terrain, hexsides, bridges,
// works, parameters, clock, phase, rules).
#include <cstdint>
#include <memory>

#include "src/Ai/Control.h"

namespace testing_support {

// Two forces. French (force 1, side 0):
//   1     division "1re Division", commander 1.1 "General Aubert"
//   1.2   brigade "1re Brigade": 1.2.1 leader "General Briand", 1.2.2
//         infantry (600), 1.2.3 hussars (400), 1.2.4 battery (8 guns),
//         1.2.5 skirmisher battalion (300), 1.2.6 leader "Colonel Morel"
//   2     supply "Train" (500)
// British (force 0, side 1):
//   3     brigade "Guards Brigade": 3.1 leader "General Hale", 3.2 infantry (700)
//   4     supply "Wagons" (400)
extern const char* const kSmallOrderOfBattle;

// The order of battle of the rules tests. French (force 1, side 0):
//   1     brigade "1re Brigade": 1.1 leader "General Briand", 1.2 line
//         infantry (600), 1.3 two-rank infantry (400), 1.4 fanatical
//         infantry (500, quality 5), 1.5 skirmisher battalion (300), 1.6
//         hussars (400), 1.7 foot battery (8 guns), 1.8 horse battery (6 guns)
//   2     brigade "2e Brigade": 2.1 line infantry (500)
//   3     supply "Train" (500)
//   4     ship "Flotilla"
// British (force 0, side 1):
//   5     brigade "Guards Brigade": 5.1 leader "General Hale", 5.2 infantry
//         (700), 5.3 dragoons (400), 5.4 battery (6 guns)
extern const char* const kRulesOrderOfBattle;

// A Control with a width x height map and the order of battle of `oobText`,
// its grids allocated for both.
std::unique_ptr<Control> MakeSmallBattle(int width, int height,
                                         const char* oobText = kSmallOrderOfBattle);

// Gives an engine (of any layer above Control) what MakeRulesBattle gives.
void BuildRulesBattle(Control& engine, int width, int height,
                      const char* oobText = kSmallOrderOfBattle);

// MakeSmallBattle with the bundled standard parameters, read for the
// battle's nations; the clock stands at noon.
std::unique_ptr<Control> MakeRulesBattle(int width, int height,
                                         const char* oobText = kSmallOrderOfBattle);

// The record at a dotted path of the engine's order of battle (must exist).
Item* Record(const Forces& engine, const char* path);

// Puts a new unit of the record at the end of the hex's stack and returns it.
UnitState& Place(Forces& engine, const char* path, int x, int y);

// The battle state the rules read; (x, y) lies on the map.
void SetTerrain(Forces& engine, int x, int y, int terrain, int level = 0);
// The feature on the hexside d of (x, y); a feature that lies on the hexside
// (not one side's own) is mirrored on the neighbour.
void SetHexside(Forces& engine, int x, int y, Direction d, int feature);
void SetBridge(Forces& engine, int x, int y, Direction d, int strength);
void SetBreastworks(Forces& engine, int x, int y, DirectionSet sides);
void SetFortification(Forces& engine, int x, int y, unsigned bits);
void SetClock(Forces& engine, int hour, int minute);
void SetTurn(Forces& engine, int side, int phase);
// Adds a weather of the given move cost percentage and makes it current.
void SetWeatherMoveCost(Control& engine, int percent);

} // namespace testing_support
