/*
 * Keeps the units on the map, where each hex holds a list of UnitState values and callers name
 * units by their 1-based position in it. Units are placed, moved, swapped and eliminated by
 * linking and unlinking nodes, so a position is only good until the stack changes. Casualties feed
 * counters per side, a grid per force and marks per hex. TallyStrengths walks all stacks to total
 * the strength under each record of the order of battle.
 */
#include "src/Units/Forces.h"

#include <algorithm>
#include <unordered_map>

#include "src/Units/CompoundItem.h"
#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// The nodes at the given 1-based positions, each once, in the order given.
std::vector<ListNode<UnitState>*> NodesAt(List<UnitState>& stack, const int* positions, int count) {
    std::vector<ListNode<UnitState>*> nodes;
    for (int i = 0; i < count; ++i) {
        // A position below 1 never reaches ListAt. Repeats are dropped because the callers unlink
        // every node returned, and must not do that twice: positions 2, 2 and 3 give two nodes.
        ListNode<UnitState>* node = positions[i] >= 1 ? ListAt(stack, positions[i]) : nullptr;
        if (node != nullptr && std::find(nodes.begin(), nodes.end(), node) == nodes.end()) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

// The record and every record below it, parents before their children.
void CollectTree(Item* record, ItemList& records) {
    records.push_back(record);
    // Records that are not formations fail the cast and end the descent.
    if (auto* formation = dynamic_cast<CompoundItem*>(record)) {
        for (int i = 0; i < formation->ChildCount(); ++i) {
            CollectTree(formation->Child(i), records);
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Unit placement and removal

UnitState* Forces::StackUnit(List<UnitState>& stack, int position) {
    ListNode<UnitState>* node = position >= 1 ? ListAt(stack, position) : nullptr;
    // The pointer leads into the stack itself, so changes through it change the unit on the map,
    // and it must not outlive the unit's place there.
    return node == nullptr ? nullptr : &node->value;
}

void Forces::PlaceUnit(const UnitState& unit, int x, int y, bool atFront) {
    // The flags are set on a copy; the caller's unit stays as it was.
    UnitState placed = unit;
    if (placed.item != nullptr && placed.item->IsSkirmisherUnit()) {
        placed.flags |= UnitFlag::Skirmisher | UnitFlag::Column;
    }
    List<UnitState>& stack = stacks(x, y);
    // Linked in place, so that units already in the stack stay where callers hold them.
    if (atFront) {
        ListInsertBefore(stack, ListAt(stack, 1), placed);
    } else {
        ListAppend(stack, placed);
    }
}

void Forces::EliminateUnit(const UnitState* unit, int x, int y) {
    List<UnitState>& stack = stacks(x, y);
    ListIterator<UnitState> it(stack);
    while (ListNode<UnitState>* node = ListNext(it)) {
        // The unit is matched by address, so the caller must pass a pointer into this very stack.
        // A copy with equal contents is not found, and nothing happens.
        if (&node->value != unit) {
            continue;
        }
        // The mark has to move on before the unit is copied, or the entry in the eliminated list
        // would still carry it.
        if (node->value.Has(UnitFlag::DetachmentParent)) {
            PassDetachmentMark(x, y, &node->value);
        }
        ListAppend(eliminated, node->value);
        ListRemove(stack, node);
        return;
    }
}

// Hands the DetachmentParent mark to the nearest other unit of the same item that lacks it,
// searching the whole map from the given hex.
void Forces::PassDetachmentMark(int x, int y, UnitState* detachment) {
    if (detachment == nullptr) {
        return;
    }
    UnitState* heir = nullptr;
    int best = 0;
    for (int cx = 0; cx < Width(); ++cx) {
        for (int cy = 0; cy < Height(); ++cy) {
            for (UnitState& unit : stacks(cx, cy)) {
                if (&unit == detachment || unit.item != detachment->item ||
                    unit.Has(UnitFlag::DetachmentParent)) {
                    continue;
                }
                const int d = HexDistance(x, y, cx, cy);
                // Only a strictly smaller distance replaces the heir, so the first unit found wins
                // a tie. With candidates at distances 3, 2 and 2 in scan order, the second one
                // inherits.
                if (heir == nullptr || d < best) {
                    heir = &unit;
                    best = d;
                }
            }
        }
    }
    if (heir != nullptr) {
        heir->flags |= UnitFlag::DetachmentParent;
    }
    // The mark is taken away even when no heir was found.
    detachment->flags &= ~UnitFlag::DetachmentParent;
}

// Searches column by column and returns the 1-based position of the first match, with its hex. The
// result is 0 when nothing matches, and hex then keeps its old value. With commanderOf set, record
// is a formation and the match is the leader commanding it, not a unit of that record.
int Forces::FindUnitOfItem(const Item* record, bool commanderOf, Hex& hex) const {
    if (record == nullptr) {
        return 0;
    }
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            int position = 0;
            for (const UnitState& unit : stacks(x, y)) {
                ++position;
                const bool found = commanderOf
                                       ? unit.IsCommandingLeader() && unit.Formation() == record
                                       : unit.item == record;
                if (found) {
                    hex = Hex(x, y);
                    return position;
                }
            }
        }
    }
    return 0;
}

void Forces::MoveUnits(const Hex& from, const Hex& to, int* positions, int count) {
    List<UnitState>& source = stacks(from.x, from.y);
    // All nodes are looked up before the first removal, since each removal shifts the positions
    // behind it.
    std::vector<ListNode<UnitState>*> nodes = NodesAt(source, positions, count);
    Direction toward;
    Direction second;
    DirectionsToward(from, to, toward, second);

    std::vector<UnitState> moving;
    for (ListNode<UnitState>* node : nodes) {
        UnitState unit = node->value;
        // Only units in column and ships turn towards the destination; the others keep their
        // facing.
        if (toward.IsValid() &&
            (unit.Has(UnitFlag::Column) || UnitRole::KindOf(unit) == kShipKind)) {
            unit.facing = toward;
        }
        moving.push_back(unit);
        ListRemove(source, node);
    }
    List<UnitState>& target = stacks(to.x, to.y);
    // The array is handed back with the new positions packed at its front and zeros behind. Moving
    // positions 2, 2 and 5 to a hex that holds three units returns 4, 5 and 0.
    for (int i = 0; i < count; ++i) {
        positions[i] = 0;
    }
    int i = 0;
    for (const UnitState& unit : moving) {
        // Appending starts only after all removals, so a move within one hex just sends the units
        // to the end of the stack.
        ListAppend(target, unit);
        positions[i++] = ListCount(target);
    }
}

void Forces::RemoveUnitsAt(int x, int y, const int* positions, int count) {
    List<UnitState>& stack = stacks(x, y);
    for (ListNode<UnitState>* node : NodesAt(stack, positions, count)) {
        ListRemove(stack, node);
    }
}

void Forces::SwapStack(int x, int y, List<UnitState>& units, int* owner) {
    // Both stack and owner are exchanged, not copied, so a second call with the same arguments
    // restores the hex. Without an owner pointer the objective is left alone.
    std::swap(stacks(x, y), units);
    if (owner != nullptr) {
        std::swap(objectives(x, y).owner, *owner);
    }
}

void Forces::UseAmmunition(int force, int amount) {
    if (force < 0 || force >= MaxForces) {
        return;
    }
    // Stock stops at zero: using 8 of 5 leaves 0.
    ammunition[force] = std::max(0, ammunition[force] - amount);
}

void Forces::RecordCasualties(const Item* record, int x, int y, int men, bool horseMark,
                              bool materialMark) {
    if (men < 1 || record == nullptr) {
        return;
    }
    const int force = record->force;
    const int side = SideOfForce(force);
    std::uint8_t marks = 0;
    // The counter is the even index of a kind's pair in losses, and the side is added to it: 3
    // guns lost by side 1 go to losses[5]. LossTotals relies on this layout. It stays -1 for
    // records of no counted type.
    int counter = -1;
    if (record->Kind() == kSupplyKind) {
        counter = 6;
        marks |= (horseMark ? HorsesLost : 0) | (materialMark ? SupplyLost : 0);
    } else {
        switch (record->UnitType()) {
        case kInfantry:
            counter = 0;
            break;
        case kCavalry:
            counter = 2;
            // Cavalry losses mark lost horses whatever horseMark says; for guns and supply the
            // caller decides.
            marks |= HorsesLost;
            break;
        case kArtillery:
        case kHorseArtillery:
            counter = 4;
            marks |= (horseMark ? HorsesLost : 0) | (materialMark ? ArtilleryLost : 0);
            break;
        default:
            break;
        }
    }
    if (counter >= 0 && side >= 0) {
        losses[counter + side] += men;
    }
    // Marks and the force's casualty grid are updated even if no side counter was, and marks
    // already on the hex stay.
    lossMarks(x, y) |= marks;
    if (force >= 0 && force < static_cast<int>(casualties.size())) {
        casualties[static_cast<std::size_t>(force)](x, y) += men;
    }
}

void Forces::TallyStrengths() {
    ListClear(strengthTable);
    std::unordered_map<const Item*, StrengthEntry*> entryOf;
    ItemList records;
    for (int i = 0; i < orderOfBattle.TopLevelCount(); ++i) {
        CollectTree(orderOfBattle.TopLevel(i), records);
    }
    for (Item* record : records) {
        StrengthEntry entry;
        entry.item = record;
        // The map keeps pointers into the list's nodes, which must therefore stay where they are
        // while more entries are appended. Every record gets an entry, even if no unit of it is on
        // the map.
        entryOf[record] = &ListAppend(strengthTable, entry)->value;
    }
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            for (const UnitState& unit : stacks(x, y)) {
                if (!UnitRole::IsCombatUnit(unit) && UnitRole::KindOf(unit) != kShipKind) {
                    continue;
                }
                const bool shaken = unit.Has(UnitFlag::Routed | UnitFlag::Disordered);
                // The strength is added to the unit's record and to each one above it. A shaken
                // unit of 500 men adds 500 to both sums of its own entry, its brigade, its
                // division and so on up.
                for (const Item* r = unit.item; r != nullptr; r = r->Parent()) {
                    auto found = entryOf.find(r);
                    // A record outside the tree has no entry, but its parents are still tried.
                    if (found == entryOf.end()) {
                        continue;
                    }
                    found->second->total += unit.strength;
                    if (shaken) {
                        found->second->routedOrDisordered += unit.strength;
                    }
                }
            }
        }
    }
}
