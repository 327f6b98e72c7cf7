#include "src/Units/ParameterValues.h"

ParameterValues::ParameterValues() {
    // Terrain: Blocked, Clear, Water, Forest, Orchard, Marsh, Building,
    // Chateau, Village, Rough, Field. Hexsides: Path, Road, Pike, Rail,
    // Stream, Creek, Hedge, Wall, Embank, High, Gate, Fort.
    moveCosts[kLineInfantryClass] = {
        {0, 3, 0, 6, 4, 9, 6, 6, 5, 6, 4}, {2, 1, 1, 1, 3, 0, 2, 3, 2, 0, 0, 4}, 1};
    moveCosts[kColumnInfantryClass] = {
        {0, 2, 0, 4, 3, 6, 4, 4, 3, 4, 3}, {2, 1, 1, 1, 2, 0, 2, 2, 2, 0, 1, 3}, 1};
    moveCosts[kCavalryClass] = {
        {0, 2, 0, 6, 4, 10, 0, 0, 4, 6, 3}, {2, 1, 1, 1, 3, 0, 4, 6, 4, 0, 2, 0}, 1};
    moveCosts[kArtilleryClass] = {
        {0, 2, 0, 6, 4, 0, 0, 0, 3, 8, 3}, {2, 1, 1, 1, 6, 0, 6, 0, 6, 0, 2, 0}, 2};
    moveCosts[kSupplyWagonClass] = {
        {0, 2, 0, 8, 4, 0, 0, 0, 3, 10, 3}, {2, 1, 1, 1, 6, 0, 0, 0, 8, 0, 2, 0}, 2};
}
