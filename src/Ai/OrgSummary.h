#pragma once
// What the computer opponent knows of one organisation of the side to move:
// where its units stand, their strength and effective strength (its own and
// its subordinates'), the kinds of units it is made of and its commander.
#include "src/Base/Hex.h"
#include "src/Units/HexRect.h"
#include "src/Units/UnitState.h"

class Item;

class OrgSummary {
public:
    OrgSummary() = default;
    explicit OrgSummary(Item* organisation) : organisation(organisation) {}

    Item* organisation = nullptr;
    HexRect extent;
    // Wide sums: a hostile order of battle may give huge strengths.
    long long strength = 0;
    long long effective = 0;
    long long columnSum = 0;
    long long rowSum = 0;
    int count = 0;
    bool pending = false;
    bool onlyPending = true;
    bool allFixed = true;
    bool allMounted = true;
    bool allArtillery = true;
    UnitState commander;
    Hex commanderHex;

    // One unit of the organisation at (x, y); `pendingMark` for a unit of an
    // arrived group that waits to be placed.
    void AddUnit(const UnitState& unit, int x, int y, bool pendingMark);
    // Adds the totals into a summary of an organisation above this one; a
    // false flag makes the superior's false.
    void RollUpInto(OrgSummary& superior) const;

    // The mean hex of the units; (-1, -1) without units.
    Hex Centre() const;
    bool HasStrength() const { return strength != 0; }
    // Effective strength below the weak share of the strength; an
    // organisation without strength is not weak.
    bool IsWeak() const;
    // Effective strength in percent of the strength (integer); 0 without strength.
    int EffectivePercent() const;
};

// What a unit adds to the strength sums: its strength, guns counted as 25 men.
long long SummaryStrength(const UnitState& unit);
// What it adds to the effective sums: nothing routed or uncrewed, half when
// disordered, in full below 300 fatigue points, half below 600, else nothing.
int SummaryEffectiveStrength(const UnitState& unit);
// The unit is the leader commanding the organisation (its first record).
bool IsCommanderOf(const Item* organisation, const UnitState& unit);
