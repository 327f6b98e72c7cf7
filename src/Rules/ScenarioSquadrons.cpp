// Large cavalry units split into squadrons: each squadron takes a fraction
// of the regiment's full strength until the regiment fits the threshold.
#include <vector>

#include "src/Rules/Scenario.h"
#include "src/Units/UnitRole.h"
#include "src/Units/UnitSelection.h"

void Scenario::SplitSquadrons() {
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            SplitSquadronsOf(stacks(x, y));
        }
    }
    for (ReinforcementEntry& entry : reinforcements) {
        SplitSquadronsOf(entry.stack.units);
    }
}

void Scenario::SplitSquadronsOf(List<UnitState>& units) {
    // Only the units there before the split: a new squadron is never split again.
    std::vector<UnitState*> regiments;
    int count = 0;
    for (UnitState& unit : units) {
        ++count;
        if (UnitRole::IsCavalry(unit)) {
            regiments.push_back(&unit);
        }
    }
    const int fraction = parameters.values.squadronFraction;
    const int threshold = parameters.values.squadronThreshold;
    for (UnitState* unit : regiments) {
        const int squadron = fraction > 0 ? unit->item->Strength() / fraction : 0;
        // A squadron of no men would never end the loop, and the regiment
        // keeps more men than one squadron, so a low threshold cannot drive
        // it to nothing.
        // A file may give a record of any strength and a fraction of up to a
        // million; a stack never grows past the units a selection can hold.
        while (squadron >= 1 && unit->strength > squadron && UnitStackPoints(*unit) > threshold &&
               count < UnitSelection::Capacity) {
            UnitState copy = *unit;
            copy.strength = squadron;
            copy.flags |= UnitFlag::Squadron;
            unit->strength -= squadron;
            unit->flags |= UnitFlag::DetachmentParent;
            ListAppend(units, copy);
            ++count;
        }
    }
}
