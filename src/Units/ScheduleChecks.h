#pragma once
// The three schedules of a battle worked for the side to move at the start of
// its Movement phase: reinforcements arriving, formations released or fixed,
// formations withdrawn; and the releases that commands and spotting cause.
#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Units/Arrival.h"
#include "src/Units/Item.h"
#include "src/Units/ReinforcementEntry.h"

class Forces;

class ScheduleChecks {
public:
    explicit ScheduleChecks(Forces& forces);

    CharString Reinforcements(List<Arrival>& arrivals);
    CharString Releases(List<int>& released, List<Hex>& hexes);
    CharString Withdrawals(List<int>& withdrawn, List<Hex>& hexes);
    // The first release entry of the record or one of its parents, at once.
    CharString ReleaseFormation(const Item* record, List<int>& released, List<Hex>& hexes);
    void ReleaseSpottedFixed(List<Hex>& hexes);
    // Sets (or with `release` clears) the fixed flag of every unit on the map
    // whose record is one of `records` or lies under one of them.
    void SetFixed(const ItemList& records, List<Hex>& hexes, bool release);
    // The entry's group arrives at (x, y), or at its own hex for (-1, -1).
    void Arrive(ListNode<ReinforcementEntry>* entry, int x, int y);

private:
    Hex ArrivalHexOf(const ReinforcementEntry& entry);
    bool ScriptReleases(const Item* formation) const;
    // Takes the formation's units (not isolated ones) off the map; false when none went.
    bool WithdrawUnits(const Item* formation, List<Hex>& hexes);

    Forces& f_;
};

// Appends the hex unless the list holds it already.
void AddHexOnce(List<Hex>& hexes, const Hex& hex);
