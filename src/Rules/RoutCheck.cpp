// The rout check: pending units test their morale, a rout spreads to the
// hex and on through its neighbours, and the routed units are listed.
#include <algorithm>
#include <vector>

#include "src/Rules/RedrawHexes.h"
#include "src/Rules/Rout.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"
#include "src/util/Helpers.h"

namespace {

constexpr std::uint32_t kPassMarks =
    UnitFlag::MoraleCheck | UnitFlag::RoutTested | UnitFlag::RoutedThisPass | UnitFlag::Flanked;

} // namespace

CharString Rout::CheckRout(List<Hex>& hexes) {
    RedrawHexes redraw(hexes, Width(), Height());
    ProcedureTally tally;
    ForEachSideHex(side, [&](const Hex& hex) {
        bool routed = false;
        bool formedRouted = false;
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            // A unit a spread has tested already is not counted twice.
            if (unit.Has(UnitFlag::MoraleCheck) && unit.Has(UnitFlag::RoutTested)) {
                unit.flags &= ~UnitFlag::MoraleCheck;
            } else if (unit.Has(UnitFlag::MoraleCheck)) {
                unit.flags &= ~UnitFlag::MoraleCheck;
                tally.Check();
                if (RoutTest(unit, hex, 0, tally.Checked())) {
                    tally.Change();
                    routed = true;
                    formedRouted = formedRouted || !UnitRole::IsSkirmisher(unit);
                }
            }
            unit.flags &= ~UnitFlag::Flanked;
        }
        if (routed) {
            SpreadRout(hex, side, 0, formedRouted, redraw, tally);
            SpreadFrom(hex, side, formedRouted, redraw, tally);
        }
    });
    CharString text = tally.Paragraph(ReportVerb::Routed);
    // The marks go whether or not anything was checked: a rally leaves its
    // mark too, and a stale mark would spare the unit at a later check.
    text += ListRouted();
    return text;
}

bool Rout::RoutTest(UnitState& unit, const Hex& hex, int bonus, int n) {
    if (unit.Has(UnitFlag::RoutTested)) {
        return false;
    }
    unit.flags |= UnitFlag::RoutTested;
    if (UnitRole::IsArtillery(unit) && !unit.Has(UnitFlag::Column)) {
        return false;
    }
    int morale = MoraleValue(unit, hex, true);
    if ((rules & OptionalRule::RoutLimiting) != 0 && !unit.Has(UnitFlag::MoraleCheck)) {
        morale = SaturatedInt(static_cast<long long>(morale) + bonus);
    }
    SeedFor(unit, hex, n);
    const int die = RollDie(6, true);
    if (morale >= die) {
        if (!unit.Has(UnitFlag::Routed)) {
            DisorderUnit(unit, false);
        }
        return false;
    }
    if (unit.Has(UnitFlag::Routed)) {
        int loss = die - morale;
        if (!UnitRole::IsArtillery(unit)) {
            loss *= parameters.values.strengthPoint;
        }
        const int booked = unit.strength - loss < 1 ? unit.strength - 1 : loss;
        unit.strength = std::max(1, unit.strength - loss);
        if (booked > 0) {
            RecordCasualties(unit.item, hex.x, hex.y, booked, false, false);
        }
    }
    unit.flags |= UnitFlag::RoutedThisPass;
    return true;
}

bool Rout::SpreadRout(const Hex& hex, int ownSide, int bonus, bool allUnits, RedrawHexes& redraw,
                      ProcedureTally& tally) {
    if (SideOfHex(hex.x, hex.y) != ownSide) {
        return false;
    }
    bool routed = false;
    for (UnitState& unit : stacks(hex.x, hex.y)) {
        if (!UnitRole::IsCombatUnit(unit) || unit.Has(UnitFlag::RoutTested) ||
            !(allUnits || UnitRole::IsSkirmisher(unit))) {
            continue;
        }
        tally.Check();
        if (RoutTest(unit, hex, bonus, tally.Checked())) {
            tally.Change();
            routed = true;
        }
    }
    redraw.Add(hex);
    return routed;
}

// Depth first through the neighbours in direction order, as a recursion
// would go: a hex where some unit routed spreads on before the next
// neighbour of its own origin is tried, its neighbours with a bonus one
// higher. Each unit is tested once, so each hex spreads at most once and
// the walk ends.
void Rout::SpreadFrom(const Hex& origin, int ownSide, bool allUnits, RedrawHexes& redraw,
                      ProcedureTally& tally) {
    struct Frame {
        Hex hex;
        Direction next;
        int bonus;
    };
    std::vector<Frame> frames{{origin, Direction::Up, 1}};
    while (!frames.empty()) {
        Frame& top = frames.back();
        if (!top.next.IsValid()) {
            frames.pop_back();
            continue;
        }
        const Direction d = top.next;
        top.next.Next();
        Hex n;
        if (!Neighbour(d, top.hex.x, top.hex.y, n)) {
            continue;
        }
        const int bonus = top.bonus;
        if (SpreadRout(n, ownSide, bonus, allUnits, redraw, tally)) {
            frames.push_back({n, Direction::Up, bonus + 1});
        }
    }
}

CharString Rout::ListRouted() {
    UnitReportList list = UnitReportList::Capped();
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            for (UnitState& unit : stacks(x, y)) {
                if (unit.Has(UnitFlag::RoutedThisPass)) {
                    list.Add(unit, x, y, unit.Has(UnitFlag::Routed) ? " [lost stragglers]" : "");
                    RoutUnit(unit);
                }
                unit.flags &= ~kPassMarks;
            }
        }
    }
    return list.Text();
}
