// Rally of routed units and the recovery of fatigue.
#include <algorithm>

#include "src/Rules/RedrawHexes.h"
#include "src/Rules/Rout.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"

CharString Rout::RallyUnits(List<Hex>& hexes) {
    RedrawHexes redraw(hexes, Width(), Height());
    ProcedureTally tally;
    ForEachSideHex(side, [&](const Hex& hex) {
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            if (RallyTest(unit, hex, tally)) {
                redraw.Add(hex);
            }
        }
    });
    return tally.Paragraph(ReportVerb::Rallied);
}

// True means the hex needs redrawing, not that the unit rallied: a fixed unit released in an enemy
// zone also gives true, yet is never tallied.
bool Rout::RallyTest(UnitState& unit, const Hex& hex, ProcedureTally& tally) {
    if (!unit.Has(UnitFlag::Routed)) {
        if (unit.Has(UnitFlag::Fixed) && IsInEnemyZOC(hex, UnitRole::SideOf(unit))) {
            unit.flags &= ~UnitFlag::Fixed;
            return true;
        }
        return false;
    }
    // Counted before CanRally is asked, so a unit that cannot rally still moves on the count that
    // seeds the dice of later units.
    tally.Check();
    const int value = RallyValue(unit, hex);
    if (!CanRally(unit, hex)) {
        return false;
    }
    SeedFor(unit, hex, tally.Checked());
    // The roll must be strictly below the value: with a value of 3, a 2 rallies and a 3 fails.
    if (RollDie(6, true) >= value) {
        return false;
    }
    RallyUnit(unit);
    // RoutTest and SpreadRout pass over a unit with this mark, so a rallied unit cannot rout again
    // until ListRouted clears it.
    unit.flags |= UnitFlag::RoutTested;
    UpdateObjectiveOwner(hex.x, hex.y);
    tally.Change();
    return true;
}

CharString Rout::RecoverFatigue(List<Hex>& hexes) {
    RedrawHexes redraw(hexes, Width(), Height());
    ProcedureTally tally;
    const bool night = IsNight();
    ForEachSideHex(side, [&](const Hex& hex) {
        bool shed = false;
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            // The call stands left of the `||` so that it runs for every unit, even once `shed` is
            // true.
            shed = RecoveryStep(unit, hex, tally) > 0 || shed;
            if (unit.Has(UnitFlag::MakingBreastworks | UnitFlag::RepairingBridge)) {
                AdjustForMoveFatigue(unit, night, true);
            }
            // Cleared only after RecoveryStep has read it; clearing it earlier would let a unit
            // active last turn recover at once.
            unit.flags &= ~UnitFlag::ActiveLastTurn;
        }
        if (shed) {
            redraw.Add(hex);
        }
    });
    return tally.Paragraph(ReportVerb::Recovered);
}

int Rout::RecoveryStep(UnitState& unit, const Hex& hex, ProcedureTally& tally) {
    constexpr std::uint32_t kBusy = UnitFlag::Routed | UnitFlag::Uncrewed |
                                    UnitFlag::ActiveLastTurn | UnitFlag::MakingBreastworks |
                                    UnitFlag::RepairingBridge;
    if (unit.value16 <= 0 || unit.Has(kBusy)) {
        return 0;
    }
    tally.Check();
    const ParameterValues& v = parameters.values;
    const int rest = IsNight() ? v.nightRecovery : v.dayRecovery;
    SeedFor(unit, hex, tally.Checked());
    // The cast drops the fraction: with rest 4 the draw is scaled by 10, so 0.57 gives 5 and 0.04
    // gives nothing.
    const int recovery = static_cast<int>(RandomUniform(true) * 2 * (rest + 1));
    const int before = unit.value16;
    unit.value16 = std::max(0, before - recovery);
    // Only a unit brought down to zero is tallied as recovered, while any loss of fatigue redraws
    // the hex.
    if (unit.value16 == 0) {
        tally.Change();
    }
    return before - unit.value16;
}
