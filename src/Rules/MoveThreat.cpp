#include "src/Rules/Move.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"

using namespace UnitRole;

// ---------------------------------------------------------------------------
// The threat check

namespace {

// Units of this quality or worse may lose their order when they fail; better
// ones keep it.
constexpr int ShakenQuality = 5;

// A draw of 0..99 from the global RandomMTW, seeded first.
int Percentile(std::uint32_t seed) {
    SetRandomSeed(seed, true);
    return RollDie(100, true) - 1;
}

} // namespace

bool Move::ThreatCheckUnit(UnitState& unit, const Hex& hex, int order, bool halfChance,
                           CharString& report) {
    int chance = ThreatCheckChance(unit, hex, SideOf(unit));
    if (halfChance) {
        chance /= 2;
    }
    const std::uint32_t seed =
        ActionSeed(unit, hex.x, hex.y, turn, phase, static_cast<std::uint32_t>(order));
    // A unit fails when the draw falls below the chance, so a chance of 0
    // never fails and one of 100 always does.
    if (Percentile(seed) >= chance) {
        return true;
    }
    const bool wasDisordered = unit.Has(UnitFlag::Disordered);
    const bool disorders =
        unit.Quality() <= ShakenQuality && !wasDisordered && Percentile(seed / 2) < chance;
    if (disorders) {
        DisorderUnit(unit, true);
    }
    const int allowance = Allowance(unit);
    const bool movementLeft = unit.value20 < allowance;
    if (disorders || wasDisordered) {
        if (movementLeft) {
            unit.value20 = allowance;
        }
        const char* outcome = nullptr;
        if (disorders) {
            outcome = movementLeft ? " failed threat check, became disordered and lost movement\n"
                                   : " failed threat check and became disordered\n";
        } else if (movementLeft) {
            outcome = " failed threat check and lost movement\n";
        }
        if (outcome != nullptr) {
            report += unit.item->name + outcome;
        }
    }
    return false;
}

bool Move::ThreatCheck(const Hex& hex, bool halfChance, const UnitSelection& selection,
                       CharString& report) {
    bool passed = true;
    if (!stacks.Contains(selection.hex.x, selection.hex.y)) {
        return passed;
    }
    List<UnitState>& stack = stacks(selection.hex.x, selection.hex.y);
    for (int i = 0; i < selection.Size(); ++i) {
        UnitState* unit = StackUnit(stack, selection.positions[i]);
        if (unit == nullptr || unit->item == nullptr || IsLeader(*unit) || IsArtillery(*unit) ||
            IsSupply(*unit) || unit->Has(UnitFlag::Routed | UnitFlag::Charging)) {
            continue;
        }
        // The seed takes the unit's place in the selection, counted from 1.
        if (!ThreatCheckUnit(*unit, hex, i + 1, halfChance, report)) {
            passed = false;
        }
    }
    return passed;
}

bool Move::ThreatCheckAtHalfChance(const Hex& hex, const UnitSelection& selection,
                                   CharString& report) {
    return ThreatCheck(hex, true, selection, report);
}

void Move::RememberAfterThreatCheck(const std::vector<Hex>& hexes, bool passed) {
    for (const Hex& hex : hexes) {
        if (passed) {
            RememberHex(hex.x, hex.y);
            continue;
        }
        for (const UndoSnapshot& snapshot : snapshots) {
            if (snapshot.x == hex.x && snapshot.y == hex.y) {
                ClearSnapshots();
                return;
            }
        }
    }
}
