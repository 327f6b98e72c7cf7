// Where a unit of the fire step fires: the order's target or its own hex,
// by the preference table, the front neighbours and the window search.
#include "src/Ai/AIFire.h"
#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// The preference pick looks no farther than this.
constexpr int kPreferenceReach = 2;

// One such unit is enough: a hex holding guns, skirmishers and a single formed battalion counts as
// formed.
bool HasFormedTroops(const List<UnitState>& units) {
    for (const UnitState& unit : units) {
        if (UnitRole::IsCombatUnit(unit) && !UnitRole::IsArtillery(unit) &&
            !unit.Has(UnitFlag::Skirmisher)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Tries the three choices in order and stops at the first hit. The preference and neighbour picks
// look around the firing hex; `near` only sets the centre of the final window search, which uses
// half range.
bool AIFire::TargetNear(const UnitState& unit, int position, const Hex& from, const Hex& near,
                        Hex& target) {
    if (!CanFire(unit)) {
        return false;
    }
    return PreferencePick(unit, position, from, target) ||
           FrontNeighbourPick(unit, position, from, target) ||
           WindowSearch(unit, position, from, near, FireRange(unit, true), target);
}

bool AIFire::WindowAtCursor(const UnitState& unit, int position, const Hex& from, Hex& target) {
    if (IsNight() || !CanFire(unit)) {
        return false;
    }
    // The centre is the firing hex itself, so WindowSearch keeps only the half in front of the
    // unit, at full range.
    return WindowSearch(unit, position, from, from, FireRange(unit, false), target);
}

// Tests the unit alone, without those that would join its fire, so a target is never accepted only
// because of its neighbours in the stack.
bool AIFire::Accepts(int position, const Hex& from, const Hex& target) {
    UnitSelection selection(from);
    selection.Add(position);
    if (CheckFire(from, selection, target, false)) {
        return true;
    }
    ClearBlockingHex();
    return false;
}

bool AIFire::PreferencePick(const UnitState& unit, int position, const Hex& from, Hex& target) {
    const int enemy = OtherSide(UnitRole::SideOf(unit));
    // Skirmishers and squares choose targets all round; other units are held to the arc of their
    // facing.
    const bool anyFront = unit.Has(UnitFlag::Skirmisher) || UnitRole::IsSquare(unit);
    // A range of 5 gives a reach of 2 and a range of 1 gives 1. A shorter range still looks at the
    // adjacent hexes, and the checks after the loop decide.
    const int reach = FireRange(unit, false) >= kPreferenceReach ? kPreferenceReach : 1;
    int best = kNoClass;
    Hex chosen;
    for (int d = 1; d <= reach; ++d) {
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        ClipSquare(from.x, from.y, d, x0, x1, y0, y1);
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) {
                const Hex hex(x, y);
                const AIHexView view = HexView(hex);
                // The square also holds the inner ring and corners that lie farther than d, so the
                // exact distance test lets each hex count in one round only. Artillery considers a
                // hex at distance 2 only when formed troops stand there.
                if (HexDistance(from, hex) != d || view.side != enemy ||
                    (!anyFront && !HexInArc(from, unit.facing, hex)) ||
                    (d == 2 && UnitRole::IsArtillery(unit) && !HasFormedTroops(*view.units))) {
                    continue;
                }
                for (const UnitState& other : *view.units) {
                    const int c = PreferenceOf(other, hex, d);
                    // Lower classes win and equals keep the earlier find, so nearer hexes have
                    // precedence. A class 4 at distance 1 holds against a class 4 at distance 2
                    // but gives way to a class 2 there.
                    if (c != kNoClass && (best == kNoClass || c < best)) {
                        best = c;
                        chosen = hex;
                    }
                }
            }
        }
    }
    // Only the one best hex is tested. If it is worthless or refused, no second best is tried here
    // and the caller goes on to its next choice.
    if (best == kNoClass || TargetValue(unit, from, chosen) <= 0 ||
        !Accepts(position, from, chosen)) {
        return false;
    }
    target = chosen;
    return true;
}

bool AIFire::FrontNeighbourPick(const UnitState& unit, int position, const Hex& from, Hex& target) {
    // A facing outside the six hex directions has no front neighbours, so the pick ends before
    // rotating it.
    if (Direction::ToIndex(unit.facing) > 5) {
        return false;
    }
    const Direction right = unit.facing.Rotate(1);
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex next;
        // The loop runs in direction order, not from the facing, so when the rotation wraps round
        // to Up that neighbour is tried first. The first acceptable hex wins, even if the other is
        // worth more.
        if ((d != unit.facing && d != right) || !Neighbour(d, from.x, from.y, next)) {
            continue;
        }
        if (TargetValue(unit, from, next) > 0 && Accepts(position, from, next)) {
            target = next;
            return true;
        }
    }
    return false;
}

bool AIFire::WindowSearch(const UnitState& unit, int position, const Hex& from, const Hex& centre,
                          int range, Hex& target) {
    if (range < 1) {
        return false;
    }
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    ClipSquare(centre.x, centre.y, range, x0, x1, y0, y1);
    // Around another centre, such as the order's target, the whole square is kept. Here the
    // centre's own row or column stays in, and a unit without one of the six facings finds
    // nothing.
    if (centre == from) {
        // Only the half before the unit's facing.
        switch (unit.facing.Value()) {
        case Direction::Up:
            y1 = centre.y;
            break;
        case Direction::Down:
            y0 = centre.y;
            break;
        case Direction::UpRight:
        case Direction::DownRight:
            x0 = centre.x;
            break;
        case Direction::UpLeft:
        case Direction::DownLeft:
            x1 = centre.x;
            break;
        default:
            return false;
        }
    }
    int best = 0;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const Hex hex(x, y);
            // The range is measured from the firing hex, not from the centre. With range 4 and a
            // centre 3 hexes away, a hex 2 beyond the centre lies in the square but is 5 away and
            // is skipped.
            if (HexDistance(from, hex) > range) {
                continue;
            }
            const int value = TargetValue(unit, from, hex);
            // A refused hex does not raise the best value. With values 3 accepted, 5 refused and 4
            // accepted, the 4 wins. Equal values keep the earlier hex, and a value of 0 never
            // qualifies.
            if (value > best && Accepts(position, from, hex)) {
                best = value;
                target = hex;
            }
        }
    }
    return best > 0;
}

void AIFire::ChooseFire(const UnitState& unit, int position, const Hex& from, Hex target) {
    // The scatter comes before the target unit is chosen, so the target number and the message
    // belong to the hex actually fired at. The target is passed by value, which leaves the
    // caller's hex unchanged.
    if (!IsInLineOfSight(from, target)) {
        target = ScatterHex(target);
    }
    fireFromHex = from;
    fireAtHex = target;
    fireFromPosition = position;
    fireTargetNumber = ChooseTargetUnit(unit, position, from, target);
    const UnitState* aimed =
        fireTargetNumber > 0 ? NthNonLeader(target.x, target.y, fireTargetNumber) : nullptr;
    // A copy is kept, not the pointer into the stack; without an aimed unit it is an empty state.
    fireTargetUnit = aimed != nullptr ? *aimed : UnitState();

    const bool names = NamesUnits();
    fireMessage = "Firing unit";
    fireMessage += LocationText(from.x, from.y);
    fireMessage += "\n";
    if (names && unit.item != nullptr) {
        fireMessage += "    ";
        fireMessage += unit.item->name;
        fireMessage += "\n";
    }
    fireMessage += "Target unit";
    fireMessage += LocationText(target.x, target.y);
    fireMessage += "\n";
    if (names && aimed != nullptr && aimed->item != nullptr) {
        fireMessage += "    ";
        fireMessage += aimed->item->name;
    }

    // The skirmishers that fire turn toward the target, and the display
    // shows the fire to come.
    const UnitSelection selection = CoFiring(from, target);
    // CoFiring reads fireFromPosition, so it can run only after that field is set above. The turn
    // also comes before fireUnit is copied, so that the copy can carry the new facing.
    FaceSkirmishersToTarget(from, selection, target);
    fireUnit = unit;
    firingHex = from;
    targetHex = target;
    firingUnit = fireUnit;
    targetUnit = fireTargetUnit;
}
