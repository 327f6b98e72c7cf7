/*
 * Looks up units by the item they share and edits the lists that hold a hex's units. Parts of one
 * split unit have the same item pointer, so the searches compare items and tell the unit asked
 * about from its other parts by address. Results point into the stacks, so they must not be used
 * once the unit is taken out. Positions in a stack count from 1, in list order.
 */
#include "src/Units/Changes.h"

#include "src/Units/UnitRole.h"

using namespace UnitRole;

// ---------------------------------------------------------------------------
// Finders

UnitState* Changes::FindItemInHex(const Item* record, int x, int y) {
    for (UnitState& unit : stacks(x, y)) {
        if (unit.item == record && !IsSkirmisher(unit)) {
            return &unit;
        }
    }
    return nullptr;
}

template <class Test>
const UnitState* Changes::FindOtherOfRecord(const UnitState& unit, Hex& at, Test test) const {
    // Scans the map column by column and stops at the first match; at is left untouched when
    // nothing is found.
    for (int cx = 0; cx < Width(); ++cx) {
        for (int cy = 0; cy < Height(); ++cy) {
            for (const UnitState& other : stacks(cx, cy)) {
                if (&other != &unit && other.item == unit.item && test(other)) {
                    at = Hex(cx, cy);
                    return &other;
                }
            }
        }
    }
    return nullptr;
}

UnitState* Changes::FindOtherInstance(const UnitState& unit, int, int, Hex& at) {
    // Without this test, units that have no item would match one another.
    if (unit.item == nullptr) {
        return nullptr;
    }
    const auto formed = [](const UnitState& u) { return !IsSkirmisher(u); };
    return const_cast<UnitState*>(FindOtherOfRecord(unit, at, formed));
}

UnitState* Changes::FindExtendedLinePartner(const UnitState& unit, int x, int y, Hex& at) {
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!Neighbour(d, x, y, n)) {
            continue;
        }
        if (UnitState* partner = FindItemInHex(unit.item, n.x, n.y)) {
            at = n;
            return partner;
        }
    }
    Hex found;
    // FindItemInHex could return the unit itself here, so the unit's own hex is covered through
    // FindOtherInstance. That gives the first match on the map, which counts only if it lies in
    // this hex.
    UnitState* other = FindOtherInstance(unit, x, y, found);
    if (other != nullptr && found == Hex(x, y)) {
        at = found;
        return other;
    }
    return nullptr;
}

UnitState* Changes::FindDetachmentParent(const UnitState& unit, int x, int y, int limit) {
    if (unit.Has(UnitFlag::DetachmentParent)) {
        return const_cast<UnitState*>(&unit);
    }
    for (UnitState& other : stacks(x, y)) {
        if (&other == &unit || other.item != unit.item || !other.Has(UnitFlag::DetachmentParent)) {
            continue;
        }
        // The limit applies just to a parent in extended line: with a limit of 400, one of 300 men
        // takes back 100 but not 101.
        if (!other.Has(UnitFlag::ExtendedLine) || other.strength + unit.strength <= limit) {
            return &other;
        }
    }
    return nullptr;
}

bool Changes::HasOtherDetachment(const UnitState& unit) const {
    Hex at;
    return FindOtherOfRecord(unit, at, IsDetachment) != nullptr;
}

Direction Changes::FirstLineInfantryFacing(int x, int y) const {
    for (const UnitState& unit : stacks(x, y)) {
        if (IsInfantry(unit) && !unit.Has(UnitFlag::Column)) {
            return unit.facing;
        }
    }
    return Direction::None;
}

// ---------------------------------------------------------------------------
// Stack surgery

UnitState& Changes::InsertAtFront(int x, int y, const UnitState& unit) {
    List<UnitState>& stack = stacks(x, y);
    return ListInsertBefore(stack, ListAt(stack, 1), unit)->value;
}

void Changes::TakeOutOfHex(int x, int y, const UnitState* unit) {
    List<UnitState>& stack = stacks(x, y);
    ListIterator<UnitState> it(stack);
    while (ListNode<UnitState>* node = ListNext(it)) {
        if (&node->value == unit) {
            ListRemove(stack, node);
            return;
        }
    }
}

void Changes::RewriteSelection(UnitSelection& selection, const std::vector<UnitState*>& units) {
    selection.Clear();
    if (!stacks.Contains(selection.hex.x, selection.hex.y)) {
        return;
    }
    const List<UnitState>& stack = stacks(selection.hex.x, selection.hex.y);
    for (const UnitState* unit : units) {
        int position = 1;
        for (const UnitState& held : stack) {
            // Compared by address without reading the unit, so one that has left the stack adds
            // nothing. Positions are added in the order of units, not of the stack.
            if (&held == unit) {
                selection.Add(position);
                break;
            }
            ++position;
        }
    }
}
