/*
 * Takes units off the map and fills the commands of leaders who were lost. Eliminations add to the
 * lists of lost leaders and eliminated units; ReplaceLeaders later walks the lost leaders of one
 * side and builds the report. For each loss, ReplaceLeader first looks for another leader of the
 * same formation, then either places an anonymous colonel or promotes a commander from below,
 * which calls ReplaceLeader again for the command he leaves.
 */
#include "src/Units/Replace.h"

#include "src/Units/CompoundItem.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

using namespace UnitRole;

namespace {

constexpr const char* ReplacedHeading = "***** Leaders that have been replaced *****\n";
// A leader taking over a command: mounted, and commanding the formation above his own.
constexpr std::uint32_t TakesCommand = UnitFlag::Column | UnitFlag::AttachedLeader;

CharString ReplacementLine(const CharString& lost, const CharString& replacement, const Hex& at) {
    return lost + " with " + replacement + LocationText(at.x, at.y) + "\n";
}

} // namespace

Replace::Replace() = default;

Replace::~Replace() = default;

// ---------------------------------------------------------------------------
// Eliminations

void Replace::RecordLostLeader(const UnitState& unit, int x, int y, int kind) {
    LostLeader lost;
    lost.unit = unit;
    lost.hex = Hex(x, y);
    lost.kind = kind;
    lost.replaced = false;
    ListAppend(lostLeaders, lost);
}

void Replace::EliminateHex(int x, int y) {
    List<UnitState>& stack = stacks(x, y);
    for (const UnitState& unit : stack) {
        // Losses are booked at the unit's full strength before the stack is cleared; a unit that
        // is neither a combat unit nor a leader goes without a record.
        if (IsCombatUnit(unit)) {
            RecordCasualties(unit.item, x, y, unit.strength, true, false);
            ListAppend(eliminated, unit);
        } else if (IsLeader(unit)) {
            RecordLostLeader(unit, x, y, LostLeader::Killed);
        }
    }
    ListClear(stack);
}

void Replace::EliminateSelected(const UnitSelection& selection) {
    const int x = selection.hex.x;
    const int y = selection.hex.y;
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (IsCombatUnit(*unit)) {
            RecordCasualties(unit->item, x, y, unit->strength, true, false);
            ListAppend(eliminated, *unit);
        }
        // Comes last, because the loss and the copy are taken through the pointer while the unit
        // is still in the hex.
        TakeOutOfHex(x, y, unit);
    }
}

// ---------------------------------------------------------------------------
// Replacing lost leaders

bool Replace::NeedsReplacement(const LostLeader& lost) const {
    // A loss whose hex is not on the map is left alone; the searches for a successor measure
    // distance from that hex.
    return IsLeader(lost.unit) && lost.unit.IsCommandingLeader() &&
           stacks.Contains(lost.hex.x, lost.hex.y);
}

CharString Replace::ReplaceLeaders(int side, List<Hex>& hexes) {
    if (side == -1) {
        side = this->side;
    }
    CharString lines;
    ListIterator<LostLeader> it(lostLeaders);
    while (ListNode<LostLeader>* node = ListNext(it)) {
        LostLeader& lost = node->value;
        if (lost.replaced || lost.unit.item == nullptr ||
            SideOfForce(lost.unit.item->force) != side || !NeedsReplacement(lost)) {
            continue;
        }
        const CharString text = ReplaceLeader(lost, lost.hex.x, lost.hex.y, hexes);
        // With no successor the loss is neither marked nor removed, so a later call tries it
        // again.
        if (text.Length() == 0) {
            continue;
        }
        lines += text;
        // A battle saved in the first format cannot keep the replaced mark.
        if (writeVersion < 2) {
            ListRemove(lostLeaders, node);
        } else {
            lost.replaced = true;
        }
    }
    if (lines.Length() == 0) {
        return CharString();
    }
    return ReplacedHeading + lines;
}

CharString Replace::ReplaceLeader(const LostLeader& lost, int x, int y, List<Hex>& hexes) {
    if (lost.unit.item == nullptr) {
        return CharString();
    }
    const Item* formation = lost.unit.Formation();
    if (formation == nullptr) {
        return CharString();
    }
    const int side = SideOfForce(lost.unit.item->force);
    // A leader already with the formation comes first, whatever its kind; only without one does
    // the kind decide.
    const Placed leader = FindLeaderOf(formation, lost.unit.item, side);
    if (leader.unit != nullptr) {
        return PromoteWithin(lost, leader, hexes);
    }
    if (formation->Kind() == kBrigade) {
        return PlaceAnonymousLeader(lost, formation, x, y, hexes);
    }
    if (formation->Kind() < kBrigade) {
        return PromoteFromBelow(lost, formation, x, y, hexes);
    }
    // Kinds above kBrigade get no successor from elsewhere.
    return CharString();
}

Replace::Placed Replace::FindLeaderOf(const Item* formation, const Item* lost, int side) {
    for (int cx = 0; cx < Width(); ++cx) {
        for (int cy = 0; cy < Height(); ++cy) {
            if (SideOfHex(cx, cy) != side) {
                continue;
            }
            for (UnitState& unit : stacks(cx, cy)) {
                // Compared by record, so a colonel placed with the lost leader's record does not
                // count as his successor. The first match in x, then y order wins; neither rating
                // nor distance matters.
                if (IsLeader(unit) && unit.item != lost && unit.Formation() == formation) {
                    return {&unit, Hex(cx, cy)};
                }
            }
        }
    }
    return {};
}

CharString Replace::PromoteWithin(const LostLeader& lost, const Placed& leader, List<Hex>& hexes) {
    leader.unit->flags |= TakesCommand;
    ListAppend(hexes, leader.hex);
    return ReplacementLine(lost.unit.item->name, leader.unit->item->name, leader.hex);
}

// The nearest hex holding part of the brigade gets a colonel in command.
CharString Replace::PlaceAnonymousLeader(const LostLeader& lost, const Item* formation, int x,
                                         int y, List<Hex>& hexes) {
    const int side = SideOfForce(lost.unit.item->force);
    Hex nearest;
    int best = 0;
    for (int cx = 0; cx < Width(); ++cx) {
        for (int cy = 0; cy < Height(); ++cy) {
            if (SideOfHex(cx, cy) != side) {
                continue;
            }
            for (const UnitState& unit : stacks(cx, cy)) {
                if (unit.item == lost.unit.item || unit.Formation() != formation) {
                    continue;
                }
                const int d = HexDistance(x, y, cx, cy);
                // A negative x means that no hex has been found yet. The strict comparison keeps
                // the first of equal distances, in x, then y order.
                if (nearest.x < 0 || d < best) {
                    nearest = Hex(cx, cy);
                    best = d;
                }
                // One matching unit is enough, as the whole stack lies at the same distance.
                break;
            }
        }
    }
    if (nearest.x < 0) {
        return CharString();
    }
    UnitState colonel(lost.unit.item);
    // The colonel reuses the lost leader's record and is told apart by his flag; of the old flags
    // only Column carries over.
    colonel.flags = UnitFlag::AnonymousLeader | (lost.unit.flags & UnitFlag::Column);
    colonel.facing = ListAt(stacks(nearest.x, nearest.y), 0)->value.facing;
    InsertAtFront(nearest.x, nearest.y, colonel);
    ListAppend(hexes, nearest);
    return ReplacementLine(CommanderName(lost.unit), CommanderName(colonel), nearest);
}

// The best-rated commander of a formation directly under the lost one's
// moves up; his own command is then filled in turn.
CharString Replace::PromoteFromBelow(const LostLeader& lost, const Item* formation, int x, int y,
                                     List<Hex>& hexes) {
    const int side = SideOfForce(lost.unit.item->force);
    Placed chosen;
    int bestRating = 0;
    int bestDistance = 0;
    for (int cx = 0; cx < Width(); ++cx) {
        for (int cy = 0; cy < Height(); ++cy) {
            if (SideOfHex(cx, cy) != side) {
                continue;
            }
            for (UnitState& unit : stacks(cx, cy)) {
                const Item* record = unit.item;
                // A first child whose grandparent is the formation leads a command one level down.
                // Anonymous leaders are passed over, since PlaceAnonymousLeader gives them the
                // record of a leader already lost.
                if (!IsLeader(unit) || record == lost.unit.item ||
                    unit.Has(UnitFlag::AnonymousLeader) || !record->IsFirstChild() ||
                    record->Parent()->Parent() != formation) {
                    continue;
                }
                const int rating = record->Strength();
                const int d = HexDistance(x, y, cx, cy);
                // Rating decides and distance breaks ties: a 4 at distance 3 gives way to a 4 at
                // distance 1, and both give way to a 5 at distance 9.
                if (chosen.unit == nullptr || rating > bestRating ||
                    (rating == bestRating && d < bestDistance)) {
                    chosen = {&unit, Hex(cx, cy)};
                    bestRating = rating;
                    bestDistance = d;
                }
            }
        }
    }
    if (chosen.unit == nullptr) {
        return CharString();
    }
    CharString text = ReplacementLine(lost.unit.item->name, chosen.unit->item->name, chosen.hex);
    LostLeader vacated;
    // Copied before the flags change, so the vacated command is looked up with the flags he held
    // while leading it.
    vacated.unit = *chosen.unit;
    vacated.hex = chosen.hex;
    // This call may insert a colonel into a stack, and chosen.unit is used again afterwards, so
    // list nodes must keep their address.
    text += ReplaceLeader(vacated, chosen.hex.x, chosen.hex.y, hexes);
    chosen.unit->flags = (chosen.unit->flags | TakesCommand) & ~UnitFlag::OutOfCommand;
    ListAppend(hexes, chosen.hex);
    return text;
}
