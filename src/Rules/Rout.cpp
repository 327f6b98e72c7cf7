// The disorder check of the fire phase and the end of charges.
#include "src/Rules/Rout.h"

#include "src/Rules/RedrawHexes.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"

Rout::Rout() = default;

Rout::~Rout() = default;

void Rout::SeedFor(const UnitState& unit, const Hex& hex, int n) const {
    SetRandomSeed(ActionSeed(unit, hex.x, hex.y, turn, phase, static_cast<std::uint32_t>(n)), true);
}

CharString Rout::CheckDisorder(List<Hex>& hexes) {
    RedrawHexes redraw(hexes, Width(), Height());
    ProcedureTally tally;
    ForEachSideHex(side, [&](const Hex& hex) {
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            if (!unit.Has(UnitFlag::MoraleCheck)) {
                continue;
            }
            unit.flags &= ~UnitFlag::MoraleCheck;
            tally.Check();
            if (DisorderTest(unit, hex, tally.Checked())) {
                tally.Change();
                redraw.Add(hex);
            }
        }
    });
    return tally.Paragraph(ReportVerb::Disordered);
}

bool Rout::DisorderTest(UnitState& unit, const Hex& hex, int n) {
    if (UnitRole::IsArtillery(unit) && FatigueLevel(unit) == 0) {
        return false;
    }
    const int morale = MoraleValue(unit, hex, true);
    SeedFor(unit, hex, n);
    if (morale >= RollDie(6, true)) {
        return false;
    }
    // A failed morale test is a disorder of its own, not the passing
    // disorder of a step: it takes an undisorder roll to recover.
    DisorderUnit(unit, false);
    return true;
}

void Rout::EndCharges(List<Hex>& hexes) {
    RedrawHexes redraw(hexes, Width(), Height());
    const int other = OtherSide(side);
    ForEachSideHex(other, [&](const Hex& hex) {
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            if (!unit.Has(UnitFlag::Charging)) {
                continue;
            }
            DisorderUnit(unit, false);
            unit.flags &= ~UnitFlag::Charging;
            redraw.Add(hex);
        }
    });
}
