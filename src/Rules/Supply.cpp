/*
 * Resupplies the side to move by searching outward from each needy unit's hex, ring by ring, for a
 * wagon of its force. Resupply visits the side's hexes, ResupplyHex handles one stack, and
 * NearestSource finds the wagon hex and draws from it at once. The ring numbers live in the shared
 * grid supplyRings, which holds one search at a time and must match the map size.
 */
#include "src/Rules/Supply.h"

#include "src/Rules/ProcedureReport.h"
#include "src/Rules/RedrawHexes.h"
#include "src/Units/UnitRole.h"

using UnitRole::IsSupply;

Supply::Supply() {
    supplyRings.Allocate(Width(), Height(), Unmarked);
}

Supply::~Supply() = default;

bool Supply::LoadMapAndOrderOfBattle() {
    supplyRings.Release();
    const bool loaded = TripFire::LoadMapAndOrderOfBattle();
    supplyRings.Allocate(Width(), Height(), Unmarked);
    return loaded;
}

void Supply::ShiftMap(int dx, int dy, int newWidth, int newHeight) {
    TripFire::ShiftMap(dx, dy, newWidth, newHeight);
    supplyRings.Allocate(Width(), Height(), Unmarked);
}

// Rounds up: 250 men need 25 points, 251 need 26, and 0 need none.
int Supply::AmmoNeed(const UnitState& unit) {
    return unit.strength / 10 + (unit.strength % 10 != 0 ? 1 : 0);
}

CharString Supply::Resupply(List<Hex>& hexes) {
    RedrawHexes redraw(hexes, Width(), Height());
    ProcedureTally tally;
    ForEachSideHex(side, [&](const Hex& hex) { ResupplyHex(hex.x, hex.y, redraw, tally); });
    return tally.Paragraph(ReportVerb::Resupplied);
}

void Supply::ResupplyHex(int x, int y, RedrawHexes& redraw, ProcedureTally& tally) {
    bool resupplied = false;
    for (UnitState& unit : stacks(x, y)) {
        if (!unit.Has(UnitFlag::AmmunitionMark | UnitFlag::OutOfAmmunition)) {
            continue;
        }
        // Counted before the routed test, so routed units appear among the checked but not among
        // the resupplied.
        tally.Check();
        if (unit.Has(UnitFlag::Routed)) {
            continue;
        }
        // Searched anew for each unit, because a draw for one unit may leave the wagon with too
        // little for the next.
        const Hex source = NearestSource(AmmoNeed(unit), Hex(x, y));
        if (source == Hex(-1, -1)) {
            continue;
        }
        unit.flags &= ~(UnitFlag::AmmunitionMark | UnitFlag::OutOfAmmunition);
        tally.Change();
        redraw.Add(source);
        resupplied = true;
    }
    // Empty wagons are removed only after the loop above, which is still walking this same list
    // while it draws.
    List<UnitState>& stack = stacks(x, y);
    ListIterator<UnitState> it(stack);
    while (ListNode<UnitState>* node = ListNext(it)) {
        if (IsSupply(node->value) && node->value.strength < 1) {
            ListRemove(stack, node);
        }
    }
    if (resupplied) {
        redraw.Add(Hex(x, y));
    }
}

bool Supply::CanGiveSupply(const Hex& hex, int force, int need) const {
    if (ForceOfHex(hex.x, hex.y) != force) {
        return false;
    }
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        if (IsSupply(unit)) {
            // The draw takes from the first wagon only.
            return unit.item->force == force && unit.strength >= need;
        }
    }
    return false;
}

// Looks at all the neighbours before answering, since an enemy next to the hex forbids it even
// when a link was already found. Hexes marked during the current ring hold `ring`, not `ring - 1`,
// so they cannot extend it further in the same pass.
bool Supply::RingReaches(const Hex& hex, int ring, int enemy) const {
    if (supplyRings(hex.x, hex.y) != Unmarked || SideOfHex(hex.x, hex.y) == enemy) {
        return false;
    }
    bool linked = false;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!Neighbour(d, hex.x, hex.y, n)) {
            continue;
        }
        if (SideOfHex(n.x, n.y) == enemy) {
            return false;
        }
        if (supplyRings(n.x, n.y) == ring - 1 && !IsBlockedHexside(hex, d)) {
            linked = true;
        }
    }
    return linked;
}

Hex Supply::NearestSource(int need, const Hex& hex) {
    const int force = ForceOfHex(hex.x, hex.y);
    if (force < 0) {
        return Hex(-1, -1);
    }
    if (CanGiveSupply(hex, force, need)) {
        DrawSupply(need, hex, hex);
        return hex;
    }
    const int enemy = OtherSide(SideOfForce(force));
    int x0, x1, y0, y1;
    // One hex wider than the search, so its rim reads as unmarked.
    ClipSquare(hex.x, hex.y, SourceReach + 1, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            // Only this part of the grid is cleared; marks of earlier searches may remain outside
            // it. Without the extra rim, RingReaches could take such an old number for a link.
            supplyRings(x, y) = Unmarked;
        }
    }
    supplyRings(hex.x, hex.y) = 0;
    ClipSquare(hex.x, hex.y, SourceReach, x0, x1, y0, y1);
    for (int ring = 1; ring <= SourceReach; ++ring) {
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) {
                const Hex at(x, y);
                if (!RingReaches(at, ring, enemy)) {
                    continue;
                }
                supplyRings(x, y) = static_cast<std::uint8_t>(ring);
                // The first hex that can give the need wins, so of two sources in the same ring
                // the one with the lower x is taken, then the lower y.
                if (CanGiveSupply(at, force, need)) {
                    DrawSupply(need, at, hex);
                    return at;
                }
            }
        }
    }
    return Hex(-1, -1);
}
