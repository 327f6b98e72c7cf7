/*
 * Splits units in two and puts them back together: extended lines across two hexes, and
 * skirmishers or squadrons sent out within one hex. Both entry points turn the selection into
 * pointers, change the stacks one unit at a time, then look up the positions afresh. Parts of one
 * unit share the same item, which is how the finders match them, and the DetachmentParent flag
 * marks the part a detachment returns to. A part that is merged away is nulled in the pending list
 * before it leaves its stack.
 */
#include "src/Units/Changes.h"

#include "src/Units/UnitRole.h"
#include <algorithm>

using namespace UnitRole;

// ---------------------------------------------------------------------------
// Extended line

void Changes::ChangeExtendedLine(UnitSelection& selection, const Hex& partnerHex) {
    const int x = selection.hex.x;
    const int y = selection.hex.y;
    // Entries become null when the unit is merged away as another's partner.
    std::vector<UnitState*> pending = SelectedUnits(selection);
    if (pending.empty()) {
        return;
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        UnitState* unit = pending[i];
        if (unit == nullptr || !IsCombatUnit(*unit) || !IsInGoodOrder(*unit)) {
            continue;
        }
        if (unit->Has(UnitFlag::ExtendedLine)) {
            JoinExtendedLine(x, y, *unit, pending);
        } else {
            FormExtendedLine(*unit, partnerHex);
        }
    }
    std::erase(pending, nullptr);
    RewriteSelection(selection, pending);
}

void Changes::JoinExtendedLine(int x, int y, UnitState& unit, std::vector<UnitState*>& pending) {
    Hex at;
    UnitState* partner = FindExtendedLinePartner(unit, x, y, at);
    if (partner == nullptr) {
        return;
    }
    unit.flags &= ~UnitFlag::ExtendedLine;
    MergeInto(unit, *partner);
    // The partner may be selected as well. Nulling its entry before the removal keeps the caller's
    // loop from visiting a unit that has left its stack.
    std::replace(pending.begin(), pending.end(), partner, static_cast<UnitState*>(nullptr));
    TakeOutOfHex(at.x, at.y, partner);
    if (IsArtillery(unit)) {
        unit.flags |= UnitFlag::Column;
    }
}

void Changes::FormExtendedLine(UnitState& unit, const Hex& partnerHex) {
    if (!stacks.Contains(partnerHex.x, partnerHex.y)) {
        return;
    }
    unit.flags &= ~(UnitFlag::Square | UnitFlag::Column);
    unit.flags |= UnitFlag::ExtendedLine;
    // Copied after the flags change, so both halves carry ExtendedLine and neither is in square or
    // column.
    UnitState half = unit;
    half.strength = unit.strength / 2;
    // The half rounds down and the original keeps the odd man: 301 splits into 150 and 151, with
    // no one lost.
    unit.strength -= half.strength;
    if (IsInfantry(unit)) {
        if (IsDisorderTerrain(partnerHex.x, partnerHex.y, true)) {
            half.SetDisordered(true);
        }
        // Read before PlaceUnit adds the half, so the facing comes from line infantry already in
        // that hex. With none there, the half keeps the facing it was copied with.
        const Direction facing = FirstLineInfantryFacing(partnerHex.x, partnerHex.y);
        if (facing.IsValid()) {
            half.facing = facing;
        }
    }
    PlaceUnit(half, partnerHex.x, partnerHex.y, false);
    DisorderMixedFormations(partnerHex.x, partnerHex.y);
    UpdateObjectiveOwner(partnerHex.x, partnerHex.y);
}

// ---------------------------------------------------------------------------
// Skirmishers and squadrons

void Changes::ChangeSkirmishOrSquadron(UnitSelection& selection, bool keepPositions,
                                       int infantryDivisor, int cavalryDivisor, int twoRankLimit,
                                       int otherLimit) {
    const int x = selection.hex.x;
    const int y = selection.hex.y;
    std::vector<UnitState*> pending = SelectedUnits(selection);
    std::vector<UnitState*> staying;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        UnitState* unit = pending[i];
        if (unit == nullptr || unit->item == nullptr) {
            continue;
        }
        bool stays = false;
        if (IsDetachment(*unit)) {
            const int limit = unit->item->IsTwoRankLine() ? twoRankLimit : otherLimit;
            stays = RejoinDetachment(x, y, *unit, limit, pending);
        } else if (IsCavalry(*unit)) {
            stays = DetachSquadron(x, y, *unit, cavalryDivisor);
        } else if (IsInfantry(*unit)) {
            stays = DetachSkirmishers(x, y, *unit, infantryDivisor);
        }
        if (stays) {
            staying.push_back(unit);
        }
    }
    // Detachments go in at the front and shift the positions of the others, so the selection is
    // worked out afresh unless the caller wants the old numbers kept.
    if (!keepPositions) {
        RewriteSelection(selection, staying);
    }
}

bool Changes::DropParentMarkIfLast(UnitState& unit) {
    if (HasOtherDetachment(unit)) {
        return false;
    }
    unit.flags &= ~UnitFlag::DetachmentParent;
    return true;
}

bool Changes::RejoinDetachment(int x, int y, UnitState& unit, int limit,
                               std::vector<UnitState*>& pending) {
    UnitState* parent = FindDetachmentParent(unit, x, y, limit);
    if (parent == nullptr) {
        return false;
    }
    // A unit that went out whole is its own parent: there is nothing to merge, and it stays in the
    // stack.
    if (parent == &unit) {
        unit.flags &= ~(IsInfantry(unit) ? UnitFlag::Skirmisher : UnitFlag::Squadron);
        // Back together, the unit has no detachment out unless another part of
        // its record still is one.
        DropParentMarkIfLast(unit);
        return true;
    }
    const std::uint32_t kind = unit.flags & (UnitFlag::Skirmisher | UnitFlag::Squadron);
    MergeInto(*parent, unit);
    parent->value20 = std::max(parent->value20, unit.value20);
    parent->flags &= ~kind;
    std::replace(pending.begin(), pending.end(), &unit, static_cast<UnitState*>(nullptr));
    // HasOtherDetachment scans the stacks, so the rejoined part must be out of its hex before the
    // parent's mark is tested; otherwise it would still count as a detachment.
    TakeOutOfHex(x, y, &unit);
    // The other half of an extended line carries the mark too.
    if (DropParentMarkIfLast(*parent) && parent->Has(UnitFlag::ExtendedLine)) {
        Hex at;
        if (UnitState* partner = FindExtendedLinePartner(*parent, x, y, at)) {
            DropParentMarkIfLast(*partner);
        }
    }
    return false;
}

namespace {

// The men a unit sends out: a share of its full strength but at least 25, or
// all of them when fewer than 25 would stay behind.
int DetachmentStrength(const UnitState& unit, int divisor) {
    // With a full strength of 400, a divisor of 4 and 120 men present, the share of 100 would
    // leave 20, so all 120 go; with 125 present, 100 go and 25 stay.
    int d = std::max(25, unit.item->Strength() / std::max(1, divisor));
    if (unit.strength - d < 25) {
        d = unit.strength;
    }
    return d;
}

} // namespace

bool Changes::DetachSquadron(int x, int y, UnitState& unit, int divisor) {
    const int d = DetachmentStrength(unit, divisor);
    if (d >= unit.strength) {
        unit.flags |= UnitFlag::Squadron | UnitFlag::DetachmentParent;
        return true;
    }
    unit.flags |= UnitFlag::DetachmentParent;
    unit.strength -= d;
    UnitState squadron = unit;
    squadron.strength = d;
    squadron.flags = (unit.flags & ~UnitFlag::DetachmentParent) | UnitFlag::Squadron;
    InsertAtFront(x, y, squadron);
    return true;
}

bool Changes::DetachSkirmishers(int x, int y, UnitState& unit, int divisor) {
    const int d = DetachmentStrength(unit, divisor);
    Hex at;
    UnitState* other = FindOtherInstance(unit, x, y, at);
    if (d >= unit.strength) {
        if (other != nullptr) {
            other->flags &= ~UnitFlag::ExtendedLine;
        }
        const bool wasExtended = unit.Has(UnitFlag::ExtendedLine);
        unit.flags &= ~(UnitFlag::ExtendedLine | UnitFlag::Square);
        // Half of an extended line is not marked as its own parent, so on rejoining it looks for
        // one in its hex; a unit that was not extended becomes its own parent.
        if (wasExtended) {
            unit.flags &= ~UnitFlag::DetachmentParent;
        } else {
            unit.flags |= UnitFlag::DetachmentParent;
        }
        unit.flags |= UnitFlag::Skirmisher | UnitFlag::Column;
        return true;
    }
    unit.flags |= UnitFlag::DetachmentParent;
    // FindDetachmentParent looks in a single hex, so both halves carry the mark and the
    // skirmishers can rejoin either one.
    if (other != nullptr) {
        other->flags |= UnitFlag::DetachmentParent;
    }
    unit.strength -= d;
    UnitState skirmishers = unit;
    skirmishers.strength = d;
    skirmishers.flags =
        (unit.flags & ~(UnitFlag::DetachmentParent | UnitFlag::ExtendedLine | UnitFlag::Square)) |
        UnitFlag::Skirmisher | UnitFlag::Column;
    // Out of a square the copied value20 is replaced: a positive value, say 40, becomes 100 and
    // the rest become 0.
    if (unit.Has(UnitFlag::Square)) {
        skirmishers.value20 = unit.value20 > 0 ? 100 : 0;
    }
    InsertAtFront(x, y, skirmishers);
    return true;
}
