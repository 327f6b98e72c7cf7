#pragma once
// A corps built in code for the tests of the computer opponent's planning:
// two divisions of two brigades each against a British division, three
// objectives, two A/I scripts and a stance for each force. Both sides are
// played by hand until a test hands one to the A/I.
#include <memory>

#include "src/Ai/Control.h"
#include "src/Base/Hex.h"

namespace testing_support {

// French (force 1, side 0, stance 3 "Attack"):
//   1         corps "1er Corps", commander 1.1 "Marechal Arnaud"
//   1.2       division "1re Division", commander 1.2.1 "General Aubert"
//   1.2.2     brigade "1re Brigade": 1.2.2.1 "General Briand", 1.2.2.2
//             "1er Ligne" (600), 1.2.2.3 "2e Ligne" (500)
//   1.2.3     brigade "2e Brigade" (all mounted): 1.2.3.1 "General Cassin",
//             1.2.3.2 "3e Hussards" (400), 1.2.3.3 "4e Hussards" (400)
//   1.3       division "2e Division", commander 1.3.1 "General Duval"
//   1.3.2     brigade "3e Brigade": 1.3.2.1 "General Roux", 1.3.2.2
//             "5e Ligne" (600), 1.3.2.3 "Tirailleurs" (300)
//   1.3.3     brigade "4e Brigade" (all artillery): 1.3.3.1 "Colonel Morel",
//             1.3.3.2 "Batterie Fol" (8 guns), 1.3.3.3 "Batterie Vive" (6 guns)
// British (force 0, side 1, stance 1 "Defend"):
//   2         division "Guards Division", commander 2.1 "General Hale"
//   2.2       brigade "1st Guards Brigade": 2.2.1 "General Maitland",
//             2.2.2 "Coldstream" (700), 2.2.3 "Grenadiers" (600)
//   2.3       brigade "Light Brigade": 2.3.1 "General Adam", 2.3.2
//             "Rifles" (500), 2.3.3 "Royal Dragoons" (400)
extern const char* const kPlanOrderOfBattle;

// The map of the plan battle and its three objectives (all valued above 0).
inline constexpr int kPlanWidth = 20;
inline constexpr int kPlanHeight = 16;
// British (owner force 0), beside the Guards; value 100.
inline constexpr Hex kPlanBridge{15, 5};
// British, beside the Light Brigade; value 50.
inline constexpr Hex kPlanVillage{14, 11};
// French (owner force 1), at the corps commander; value 75.
inline constexpr Hex kPlanFarm{5, 8};

// The scripts: script 0 "Left Hook" and script 1 "Hold Fast".
//   0: at the start date 1re Brigade "Attack" (3) toward the bridge,
//      sequence 1; an hour later 2e Division "Defend" (1) at the farm,
//      sequence 2.
//   1: at the start date the Guards Brigade "Defend (Extreme)" (0) at the
//      bridge, sequence 1; 4e Brigade "Defend" at the farm, sequence 2.
// The battle starts at 10:00 on 18 June 1815, the French (side 0) to move
// in the Movement Phase, script 0 in force.
inline constexpr int kPlanScripts = 2;

// The plan battle with the bundled standard parameters, every unit placed,
// the objectives, scripts and stances set and the A/I maps computed for the
// side to move.
std::unique_ptr<Control> MakePlanBattle();

// Where each formation's units stand (the commander in the first hex).
struct PlanPlacement {
    const char* path;
    Hex hex;
};
extern const PlanPlacement kPlanPlacements[];
extern const int kPlanPlacementCount;

} // namespace testing_support
