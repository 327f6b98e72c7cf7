#pragma once
// An order of battle with a chain of command two levels deep, for the tests
// of leaders: use it with MakeSmallBattle.
namespace testing_support {

// French (force 1, side 0):
//   1     division "2e Division", commander 1.1 "General Duval" (rating 5)
//   1.2   brigade "1re Brigade": 1.2.1 "General Roux" (rating 3), 1.2.2
//         infantry "4e Ligne" (600), 1.2.3 infantry "5e Ligne" (500)
//   1.3   brigade "2e Brigade": 1.3.1 "General Lenoir" (rating 4), 1.3.2
//         infantry "6e Ligne" (600), 1.3.3 second leader "Colonel Petit"
// British (force 0, side 1):
//   2     brigade "Guards Brigade": 2.1 "General Hale", 2.2 infantry (700)
extern const char* const kDivisionOrderOfBattle;

} // namespace testing_support
