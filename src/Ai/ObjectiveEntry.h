#pragma once
// One candidate objective of a planning: the map hex's objective and how
// much it is worth to the side being planned for.
#include "src/Base/Hex.h"
#include "src/Units/ObjectiveRecord.h"

struct ObjectiveEntry {
    ObjectiveRecord record;
    Hex hex;
    // Side-strength sums for the side planned; saturated, as strengths
    // from a file may be huge.
    int score = 0;
    // The score scaled to 0..1 over the other side's entries.
    double weight = 0.0;
    // Units of the opposing side stand within the scoring radius.
    bool eligible = false;
};
