/*
 * Applies state changes to a single unit: merging strength and fatigue, disorder, rout, rally and
 * the crew of a battery. Disorder is spread over two words, Disordered in flags and NewDisorder2
 * in flags2, so a method that ends it has to clear both.
 */
#include "src/Units/Changes.h"

#include "src/Units/UnitRole.h"

using namespace UnitRole;

// ---------------------------------------------------------------------------
// Single units

void Changes::MergeInto(UnitState& into, const UnitState& part) {
    const long long total = static_cast<long long>(into.strength) + part.strength;
    // Two empty parts have no weights: the fatigue stays as it was.
    if (total > 0) {
        // 300 men at 100 joined by 100 men at 300 give 60000 / 400 = 150. The old strength is a
        // weight here, so it is updated last.
        const long long weighted = static_cast<long long>(into.strength) * into.value16 +
                                   static_cast<long long>(part.strength) * part.value16;
        into.value16 = static_cast<int>(weighted / total);
    }
    into.strength = static_cast<int>(total);
}

void Changes::DisorderUnit(UnitState& unit, bool markNew) {
    if (IsLeader(unit) || unit.Has(UnitFlag::Routed)) {
        return;
    }
    unit.SetDisordered(markNew);
    unit.flags &= ~(UnitFlag::MakingBreastworks | UnitFlag::RepairingBridge);
}

void Changes::UndisorderUnit(UnitState& unit) {
    unit.flags &= ~UnitFlag::Disordered;
    unit.flags2 &= ~UnitFlag::NewDisorder2;
}

void Changes::RallyUnit(UnitState& unit) {
    unit.flags &= ~UnitFlag::Routed;
    if (!IsArtillery(unit)) {
        // Units other than artillery come out of a rout disordered and need UndisorderUnit as a
        // second step.
        unit.flags |= UnitFlag::Disordered;
    }
}

void Changes::RoutUnit(UnitState& unit) {
    if (IsLeader(unit)) {
        return;
    }
    // AboutFace would turn a unit that is already routed back again, so it runs on the first rout
    // alone.
    if (!unit.Has(UnitFlag::Routed)) {
        unit.AboutFace();
    }
    unit.flags2 &= ~UnitFlag::NewDisorder2;
    unit.flags &= ~(UnitFlag::RepairingBridge | UnitFlag::MakingBreastworks | UnitFlag::Square |
                    UnitFlag::Disordered | UnitFlag::Fixed);
    unit.flags |= UnitFlag::Column | UnitFlag::Routed;
}

void Changes::RecrewBattery(UnitState& unit) {
    unit.flags &= ~UnitFlag::Uncrewed;
}

void Changes::UncrewBattery(UnitState& unit) {
    unit.flags &= ~(UnitFlag::Disordered | UnitFlag::Routed);
    unit.flags2 &= ~UnitFlag::NewDisorder2;
    unit.flags |= UnitFlag::Uncrewed;
}
