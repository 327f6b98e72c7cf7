#pragma once
// What the computer opponent reads of one hex. A hex off the map, (-1, -1)
// too, reads as empty: no units, no objective, every enemy distance at the
// maps' range, Blocked terrain.
#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Base/MapCell.h"
#include "src/Units/ObjectiveRecord.h"
#include "src/Units/UnitState.h"

struct AIHexView {
    static constexpr int kMaps = 5;

    Hex hex;
    bool onMap = false;
    const List<UnitState>* units = nullptr;     // never null: an empty list off the map
    const ObjectiveRecord* objective = nullptr; // never null
    int terrain = kBlocked;
    // The side holding the hex; -1 when none.
    int side = -1;
    // The spotted levels of both sides; 0 off the map.
    int spotted[2] = {};
    // Distances to the nearest enemy of each map (enemy, mounted cavalry,
    // foot, ready artillery, formed), the range when farther or unreached.
    int distance[kMaps] = {};
    // The hex of the A/I stack that last took this hex as its target.
    Hex claim;

    bool HasUnits() const { return !units->IsEmpty(); }
    bool HasObjective() const { return objective->value != 0; }
};
