#include "src/Units/Changes.h"

#include <algorithm>

#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

namespace {

constexpr int Frozen = 2;

} // namespace

Changes::Changes() = default;

Changes::~Changes() = default;

// ---------------------------------------------------------------------------
// Walks over a hex or a selection

template <class Test> bool Changes::AnyInHex(int x, int y, Test test) const {
    for (const UnitState& unit : stacks(x, y)) {
        if (test(unit)) {
            return true;
        }
    }
    return false;
}

template <class Test> bool Changes::AllInHex(int x, int y, Test test) const {
    const List<UnitState>& stack = stacks(x, y);
    if (stack.IsEmpty()) {
        return false;
    }
    for (const UnitState& unit : stack) {
        if (!test(unit)) {
            return false;
        }
    }
    return true;
}

template <class Test> bool Changes::AnySelected(const UnitSelection& selection, Test test) const {
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (test(*unit)) {
            return true;
        }
    }
    return false;
}

template <class Test> bool Changes::AllSelected(const UnitSelection& selection, Test test) const {
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (!test(*unit)) {
            return false;
        }
    }
    return true;
}

std::vector<const UnitState*> Changes::SelectedUnits(const UnitSelection& selection) const {
    std::vector<const UnitState*> units;
    if (!stacks.Contains(selection.hex.x, selection.hex.y)) {
        return units;
    }
    const List<UnitState>& stack = stacks(selection.hex.x, selection.hex.y);
    for (int i = 0; i < selection.Size(); ++i) {
        const int position = selection.positions[i];
        const ListNode<UnitState>* node = position >= 1 ? ListAt(stack, position) : nullptr;
        if (node != nullptr && std::find(units.begin(), units.end(), &node->value) == units.end()) {
            units.push_back(&node->value);
        }
    }
    return units;
}

std::vector<UnitState*> Changes::SelectedUnits(const UnitSelection& selection) {
    std::vector<UnitState*> units;
    for (const UnitState* unit : std::as_const(*this).SelectedUnits(selection)) {
        units.push_back(const_cast<UnitState*>(unit));
    }
    return units;
}

// ---------------------------------------------------------------------------
// Queries of a hex

bool Changes::HexLacksFormedTroops(int x, int y) const {
    return AllInHex(x, y, [](const UnitState& u) {
        return IsLeader(u) || IsSupply(u) || IsSkirmisher(u) || IsArtillery(u);
    });
}

bool Changes::HexHasOnlyLeadersSkirmishersArtillery(int x, int y) const {
    return AllInHex(
        x, y, [](const UnitState& u) { return IsLeader(u) || IsSkirmisher(u) || IsArtillery(u); });
}

bool Changes::HexIsAllArtillery(int x, int y) const {
    return AllInHex(x, y, [](const UnitState& u) { return IsArtillery(u); });
}

bool Changes::HexAllDisordered(int x, int y) const {
    return AllInHex(x, y, [](const UnitState& u) { return !IsCombatUnit(u) || !IsInGoodOrder(u); });
}

bool Changes::HexAllFormedNonArtillery(int x, int y) const {
    return AllInHex(x, y, [](const UnitState& u) {
        return !IsSkirmisher(u) && !u.Has(UnitFlag::Routed) && !IsArtillery(u);
    });
}

bool Changes::HexFormedUnitsMountedOrSquare(int x, int y) const {
    const auto formed = [](const UnitState& u) { return IsMountedCavalry(u) || IsSquare(u); };
    return AnyInHex(x, y, formed) && !AnyInHex(x, y, [&](const UnitState& u) {
               return IsCombatUnit(u) && !IsArtillery(u) && !formed(u) && !IsSkirmisher(u);
           });
}

bool Changes::HexFormedUnitsInSquare(int x, int y) const {
    return AnyInHex(x, y, IsSquare) && !AnyInHex(x, y, [](const UnitState& u) {
               return IsCombatUnit(u) && !IsArtillery(u) && !IsSquare(u) && !IsSkirmisher(u);
           });
}

bool Changes::HexOnlyLeadersAndSupply(int x, int y) const {
    return AllInHex(x, y, [](const UnitState& u) { return IsLeader(u) || IsSupply(u); });
}

bool Changes::HexOnlySkirmishersOutsideChateau(int x, int y) const {
    const bool onlySkirmishers = AllInHex(
        x, y, [](const UnitState& u) { return IsLeader(u) || IsSupply(u) || IsSkirmisher(u); });
    return onlySkirmishers && !(TerrainAt(x, y) == kChateau && HexHasSkirmishers(x, y));
}

bool Changes::HexOnlySkirmishers(int x, int y) const {
    return AllInHex(x, y, [](const UnitState& u) { return IsLeader(u) || IsSkirmisher(u); });
}

bool Changes::HexOnlySupply(int x, int y) const {
    return AllInHex(x, y, IsSupply);
}

bool Changes::HexOnlyUncrewedGuns(int x, int y) const {
    return AllInHex(x, y,
                    [](const UnitState& u) { return IsArtillery(u) && u.Has(UnitFlag::Uncrewed); });
}

bool Changes::HexHasArtilleryOfSide(int x, int y, int side, bool admitLimbered) const {
    return AnyInHex(x, y, [&](const UnitState& u) {
        return IsArtillery(u) && SideOfForce(u.item->force) == side &&
               (admitLimbered || !u.Has(UnitFlag::Column));
    });
}

bool Changes::HexHasDeclaredMelee(int x, int y) const {
    return AnyInHex(x, y, [](const UnitState& u) { return u.Has(UnitFlag::DeclaredMelee); });
}

bool Changes::HexHasCharging(int x, int y) const {
    return AnyInHex(x, y, [](const UnitState& u) { return u.Has(UnitFlag::Charging); });
}

bool Changes::HexHasUnitInLine(int x, int y) const {
    return AnyInHex(x, y, [](const UnitState& u) {
        return (IsInfantry(u) && !u.Has(UnitFlag::Column | UnitFlag::Square)) ||
               (IsCavalry(u) && !u.Has(UnitFlag::Column));
    });
}

bool Changes::HexHasMountedCavalry(int x, int y) const {
    return AnyInHex(x, y, IsMountedCavalry);
}

bool Changes::HexHasSkirmishers(int x, int y) const {
    return AnyInHex(x, y, IsSkirmisher);
}

bool Changes::HexHasReadyArtillery(int x, int y) const {
    return AnyInHex(x, y, [](const UnitState& u) {
        return IsArtillery(u) && !u.Has(UnitFlag::Column | UnitFlag::Uncrewed);
    });
}

bool Changes::HexHasObjectiveHolder(int x, int y) const {
    const bool detachedCannotHold = (rules & OptionalRule::NoDetachedMelee) != 0;
    return AnyInHex(x, y, [&](const UnitState& u) {
        return u.item != nullptr && !IsLeader(u) && !IsSupply(u) && !u.Has(UnitFlag::Routed) &&
               !(detachedCannotHold && u.Has(UnitFlag::OutOfCommand));
    });
}

FormationMix Changes::HexFormationMix(int x, int y, int stackingLimit) const {
    FormationMix mix(stackingLimit);
    mix.AddAll(stacks(x, y));
    return mix;
}

bool Changes::HexHasMixedFormations(int x, int y) const {
    return HexFormationMix(x, y).IsMixed();
}

bool Changes::HexHasSkirmishersWithMountedCavalry(int x, int y) const {
    return AnyInHex(x, y, [](const UnitState& u) { return IsInfantry(u) && IsSkirmisher(u); }) &&
           HexHasMountedCavalry(x, y);
}

bool Changes::EnemyCavalryAdjacent(int x, int y, int side) const {
    if (side != 0 && side != 1) {
        return false;
    }
    const MapCell& cell = CellAt(x, y);
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!Neighbour(d, x, y, n) || SideOfHex(n.x, n.y) != OtherSide(side) ||
            !HexHasMountedCavalry(n.x, n.y) ||
            HasHighOrGateHexside(x, y, DirectionSet(d.Value()))) {
            continue;
        }
        bool crossed = !cell.features[kCreek].Contains(d) || season == Frozen;
        for (int k = kPath; k <= kRail && !crossed; ++k) {
            crossed = cell.features[k].Contains(d);
        }
        if (crossed) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Queries of a selection

bool Changes::SelectionLacksFormedTroops(const UnitSelection& selection) const {
    return AllSelected(selection, [](const UnitState& u) {
        return IsLeader(u) || IsSupply(u) || IsSkirmisher(u) || IsArtillery(u);
    });
}

bool Changes::AllSelectedCharging(const UnitSelection& selection) const {
    const auto charging = [](const UnitState& u) { return u.Has(UnitFlag::Charging); };
    return AnySelected(selection, charging) &&
           AllSelected(selection, [&](const UnitState& u) { return IsLeader(u) || charging(u); });
}

bool Changes::AllSelectedDisordered(const UnitSelection& selection) const {
    return AllSelected(selection,
                       [](const UnitState& u) { return !IsCombatUnit(u) || !IsInGoodOrder(u); });
}

bool Changes::AllSelectedInExtendedLine(const UnitSelection& selection) const {
    return AllSelected(selection, [](const UnitState& u) {
        return !IsCombatUnit(u) || u.Has(UnitFlag::ExtendedLine);
    });
}

bool Changes::AllSelectedInColumn(const UnitSelection& selection) const {
    return AllSelected(selection,
                       [](const UnitState& u) { return IsLeader(u) || u.Has(UnitFlag::Column); });
}

bool Changes::NoneSelectedInColumn(const UnitSelection& selection) const {
    return !AnySelected(selection,
                        [](const UnitState& u) { return !IsLeader(u) && u.Has(UnitFlag::Column); });
}

bool Changes::AllSelectedInSquare(const UnitSelection& selection) const {
    return AllSelected(selection,
                       [](const UnitState& u) { return IsLeader(u) || u.Has(UnitFlag::Square); });
}

bool Changes::AllSelectedLeaders(const UnitSelection& selection) const {
    return AllSelected(selection, IsLeader);
}

bool Changes::AllSelectedSkirmishers(const UnitSelection& selection) const {
    return AllSelected(selection,
                       [](const UnitState& u) { return IsLeader(u) || IsSkirmisher(u); });
}

bool Changes::AllSelectedLeadersCavalryOrSupply(const UnitSelection& selection) const {
    return AllSelected(
        selection, [](const UnitState& u) { return IsLeader(u) || IsCavalry(u) || IsSupply(u); });
}

bool Changes::AnySelectedArtillery(const UnitSelection& selection) const {
    return AnySelected(selection, IsArtillery);
}

bool Changes::AnySelectedCavalry(const UnitSelection& selection) const {
    return AnySelected(selection, IsCavalry);
}

bool Changes::AnySelectedHorseArtillery(const UnitSelection& selection) const {
    return AnySelected(selection, IsHorseArtillery);
}

bool Changes::AnySelectedMountedCavalry(const UnitSelection& selection) const {
    return AnySelected(selection, IsMountedCavalry);
}

bool Changes::AnySelectedSupply(const UnitSelection& selection) const {
    return AnySelected(selection, IsSupply);
}

bool Changes::AnySelectedInfantryDisordered(const UnitSelection& selection) const {
    return AnySelected(
        selection, [](const UnitState& u) { return IsInfantry(u) && u.Has(UnitFlag::Disordered); });
}

bool Changes::IsAtFullStrength(const UnitState& unit, int x, int y) const {
    if (unit.item == nullptr) {
        return false;
    }
    int strength = unit.strength;
    if (unit.Has(UnitFlag::ExtendedLine)) {
        Hex at;
        const UnitState* partner =
            const_cast<Changes*>(this)->FindExtendedLinePartner(unit, x, y, at);
        if (partner == nullptr) {
            return false;
        }
        strength += partner->strength;
    }
    return strength == unit.item->Strength();
}

bool Changes::UnitWouldMixFormations(const UnitState& unit, int x2, int y2,
                                     int stackingLimit) const {
    FormationMix moving(stackingLimit);
    moving.Add(unit);
    return moving.ClashesWith(HexFormationMix(x2, y2, stackingLimit));
}

bool Changes::SelectionWouldMixFormations(const UnitSelection& selection, int x2, int y2,
                                          int stackingLimit) const {
    FormationMix moving(stackingLimit);
    for (const UnitState* unit : SelectedUnits(selection)) {
        moving.Add(*unit);
    }
    return moving.ClashesWith(HexFormationMix(x2, y2, stackingLimit));
}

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

UnitState* Changes::FindOtherInstance(const UnitState& unit, int, int, Hex& at) {
    if (unit.item == nullptr) {
        return nullptr;
    }
    for (int cx = 0; cx < Width(); ++cx) {
        for (int cy = 0; cy < Height(); ++cy) {
            for (UnitState& other : stacks(cx, cy)) {
                if (&other != &unit && other.item == unit.item && !IsSkirmisher(other)) {
                    at = Hex(cx, cy);
                    return &other;
                }
            }
        }
    }
    return nullptr;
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
        if (!other.Has(UnitFlag::ExtendedLine) || other.strength + unit.strength <= limit) {
            return &other;
        }
    }
    return nullptr;
}

bool Changes::HasOtherDetachment(const UnitState& unit) const {
    for (int cx = 0; cx < Width(); ++cx) {
        for (int cy = 0; cy < Height(); ++cy) {
            for (const UnitState& other : stacks(cx, cy)) {
                if (&other != &unit && other.item == unit.item && IsDetachment(other)) {
                    return true;
                }
            }
        }
    }
    return false;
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
// Facing, positions and formation

void Changes::AboutFaceSelected(const UnitSelection& selection) {
    for (UnitState* unit : SelectedUnits(selection)) {
        unit->AboutFace();
    }
}

void Changes::TurnSelectedClockwise(const UnitSelection& selection) {
    for (UnitState* unit : SelectedUnits(selection)) {
        unit->TurnClockwise();
    }
}

void Changes::TurnSelectedCounterClockwise(const UnitSelection& selection) {
    for (UnitState* unit : SelectedUnits(selection)) {
        unit->TurnCounterClockwise();
    }
}

// Each unit without a place takes the first free side of the hex counting
// clockwise from its facing (or the opposite); with all six taken, that side.
void Changes::AssignPositions(int x, int y, bool reversed) {
    List<UnitState>& stack = stacks(x, y);
    for (UnitState& unit : stack) {
        if (unit.position.IsValid()) {
            continue;
        }
        Direction start = reversed ? OppositeDirection(unit.facing) : unit.facing;
        if (!start.IsValid()) {
            start = Direction::Up;
        }
        DirectionSet taken;
        for (const UnitState& other : stack) {
            if (&other != &unit && other.position.IsValid()) {
                taken.Add(other.position);
            }
        }
        Direction chosen = start;
        Direction d = start;
        for (int turn = 0; turn < 6; ++turn, d = RotateClockwise(d)) {
            if (!taken.Contains(d)) {
                chosen = d;
                break;
            }
        }
        unit.position = chosen;
    }
}

void Changes::ChangeSelectedPosition(const UnitSelection& selection, bool reversed) {
    const std::vector<UnitState*> units = SelectedUnits(selection);
    if (units.empty()) {
        return;
    }
    for (UnitState* unit : units) {
        unit->position = Direction::None;
    }
    AssignPositions(selection.hex.x, selection.hex.y, reversed);
}

void Changes::ChangePosition(const UnitSelection& selection) {
    ChangeSelectedPosition(selection, false);
}

void Changes::ChangePositionReversed(const UnitSelection& selection) {
    ChangeSelectedPosition(selection, true);
}

void Changes::ReassignHexPositions(int x, int y) {
    for (UnitState& unit : stacks(x, y)) {
        unit.position = Direction::None;
    }
    AssignPositions(x, y, false);
}

void Changes::SetSelectedCharging(const UnitSelection& selection) {
    for (UnitState* unit : SelectedUnits(selection)) {
        if (!IsLeader(*unit) && IsInGoodOrder(*unit)) {
            unit->flags |= UnitFlag::Charging;
        }
    }
}

void Changes::ChangeFormation(const UnitSelection& selection) {
    const std::vector<UnitState*> units = SelectedUnits(selection);
    if (units.empty()) {
        return;
    }
    for (UnitState* unit : units) {
        if (IsCombatUnit(*unit) && !IsSkirmisher(*unit) && IsInGoodOrder(*unit)) {
            unit->ToggleColumn();
        }
    }
    AlignSelectedFacing(selection, selection.hex.x, selection.hex.y);
    DisorderMixedFormations(selection.hex.x, selection.hex.y);
}

void Changes::ChangeSquare(const UnitSelection& selection) {
    const std::vector<UnitState*> units = SelectedUnits(selection);
    if (units.empty()) {
        return;
    }
    for (UnitState* unit : units) {
        if (IsInfantry(*unit) && IsInGoodOrder(*unit)) {
            unit->ToggleSquare();
        }
    }
    AlignSelectedFacing(selection, selection.hex.x, selection.hex.y);
    DisorderMixedFormations(selection.hex.x, selection.hex.y);
}

void Changes::AlignSelectedFacing(const UnitSelection& selection, int x2, int y2) {
    const Direction facing = FirstLineInfantryFacing(x2, y2);
    if (!facing.IsValid()) {
        return;
    }
    for (UnitState* unit : SelectedUnits(selection)) {
        if (IsInfantry(*unit) && !unit->Has(UnitFlag::Column)) {
            unit->facing = facing;
        }
    }
}

void Changes::DisorderMixedFormations(int x, int y) {
    if (!HexHasMixedFormations(x, y)) {
        return;
    }
    for (UnitState& unit : stacks(x, y)) {
        const bool formedFoot = IsInfantry(unit) && !IsSkirmisher(unit);
        if ((formedFoot || IsCavalry(unit)) && !unit.Has(UnitFlag::Routed)) {
            unit.SetDisordered(false);
        }
    }
}

// ---------------------------------------------------------------------------
// Objectives, moving, removing and placing units

void Changes::UpdateObjectiveOwner(int x, int y) {
    ObjectiveRecord& objective = objectives(x, y);
    if (objective.value <= 0 || !HexHasObjectiveHolder(x, y)) {
        return;
    }
    const int force = ForceOfHex(x, y);
    if (objective.owner != force) {
        objective.owner = force;
        objective.flag = 0;
    }
}

void Changes::MoveSelectedUnits(UnitSelection& selection, int x2, int y2) {
    if (!stacks.Contains(selection.hex.x, selection.hex.y) || !stacks.Contains(x2, y2)) {
        return;
    }
    AlignSelectedFacing(selection, x2, y2);
    // Positions that name no unit would make the move skip entries: keep only
    // the units that are there.
    std::vector<UnitState*> units = SelectedUnits(selection);
    RewriteSelection(selection, units);
    MoveUnits(selection.hex, Hex(x2, y2), selection.positions, selection.Size());
    selection.hex = Hex(x2, y2);
    UpdateObjectiveOwner(x2, y2);
    DisorderMixedFormations(x2, y2);
}

void Changes::MoveSelectedToBottom(UnitSelection& selection) {
    const int x = selection.hex.x;
    const int y = selection.hex.y;
    const std::vector<UnitState*> units = SelectedUnits(selection);
    if (units.empty()) {
        return;
    }
    List<UnitState> moved;
    for (UnitState* unit : units) {
        ListAppend(moved, *unit);
        TakeOutOfHex(x, y, unit);
    }
    List<UnitState>& stack = stacks(x, y);
    const int kept = ListCount(stack);
    selection.Clear();
    for (const UnitState& unit : moved) {
        ListAppend(stack, unit);
        selection.Add(kept + selection.Size() + 1);
    }
    ReassignHexPositions(x, y);
}

void Changes::MoveSelectedToTop(UnitSelection& selection) {
    const int x = selection.hex.x;
    const int y = selection.hex.y;
    const std::vector<UnitState*> units = SelectedUnits(selection);
    if (units.empty()) {
        return;
    }
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        const UnitState copy = **it;
        TakeOutOfHex(x, y, *it);
        InsertAtFront(x, y, copy);
    }
    selection.Clear();
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        selection.Add(i + 1);
    }
    ReassignHexPositions(x, y);
}

void Changes::RemoveSelectedFromMap(const UnitSelection& selection) {
    const int x = selection.hex.x;
    const int y = selection.hex.y;
    const std::vector<UnitState*> units = SelectedUnits(selection);
    if (units.empty()) {
        return;
    }
    int points = 0;
    for (const UnitState* unit : units) {
        points += UnitPoints(*unit);
        ListAppend(removed, *unit);
    }
    ObjectiveRecord& objective = objectives(x, y);
    if (objective.value < 0 && objective.owner == ForceOfHex(x, y)) {
        objective.value -= points;
    }
    for (const UnitState* unit : units) {
        TakeOutOfHex(x, y, unit);
    }
}

void Changes::PlaceArrivingUnits(const UnitStack& group, int step) {
    const int x = group.hex.x;
    const int y = group.hex.y;
    if (!stacks.Contains(x, y)) {
        return;
    }
    const int spent = arrivalSpent(x, y);
    int combatUnits = 0;
    for (const UnitState& unit : group.units) {
        UnitState placed = unit;
        placed.value20 = spent;
        if (IsLeader(placed)) {
            placed.flags |= UnitFlag::ArrivingLeader;
        }
        if (IsCombatUnit(placed)) {
            ++combatUnits;
        }
        PlaceUnit(placed, x, y, false);
    }
    arrivalSpent(x, y) = spent + step * combatUnits;
    UpdateObjectiveOwner(x, y);
}

// ---------------------------------------------------------------------------
// Single units

void Changes::MergeInto(UnitState& into, const UnitState& part) {
    const long long total = static_cast<long long>(into.strength) + part.strength;
    // Two empty parts have no weights: the fatigue stays as it was.
    if (total > 0) {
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
        unit.flags |= UnitFlag::Disordered;
    }
}

void Changes::RoutUnit(UnitState& unit) {
    if (IsLeader(unit)) {
        return;
    }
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
            if (&held == unit) {
                selection.Add(position);
                break;
            }
            ++position;
        }
    }
}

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
    UnitState half = unit;
    half.strength = unit.strength / 2;
    unit.strength -= half.strength;
    if (IsInfantry(unit)) {
        if (IsDisorderTerrain(partnerHex.x, partnerHex.y, true)) {
            half.SetDisordered(true);
        }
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
    if (!keepPositions) {
        RewriteSelection(selection, staying);
    }
}

bool Changes::RejoinDetachment(int x, int y, UnitState& unit, int limit,
                               std::vector<UnitState*>& pending) {
    UnitState* parent = FindDetachmentParent(unit, x, y, limit);
    if (parent == nullptr) {
        return false;
    }
    if (parent == &unit) {
        unit.flags &= ~(IsInfantry(unit) ? UnitFlag::Skirmisher : UnitFlag::Squadron);
        // Back together, the unit has no detachment out unless another part of
        // its record still is one.
        if (!HasOtherDetachment(unit)) {
            unit.flags &= ~UnitFlag::DetachmentParent;
        }
        return true;
    }
    const std::uint32_t kind = unit.flags & (UnitFlag::Skirmisher | UnitFlag::Squadron);
    MergeInto(*parent, unit);
    parent->value20 = std::max(parent->value20, unit.value20);
    parent->flags &= ~kind;
    std::replace(pending.begin(), pending.end(), &unit, static_cast<UnitState*>(nullptr));
    TakeOutOfHex(x, y, &unit);
    if (!HasOtherDetachment(*parent)) {
        parent->flags &= ~UnitFlag::DetachmentParent;
        Hex at;
        UnitState* partner = parent->Has(UnitFlag::ExtendedLine)
                                 ? FindExtendedLinePartner(*parent, x, y, at)
                                 : nullptr;
        if (partner != nullptr && !HasOtherDetachment(*partner)) {
            partner->flags &= ~UnitFlag::DetachmentParent;
        }
    }
    return false;
}

namespace {

// The men a unit sends out: a share of its full strength but at least 25, or
// all of them when fewer than 25 would stay behind.
int DetachmentStrength(const UnitState& unit, int divisor) {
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
        if (wasExtended) {
            unit.flags &= ~UnitFlag::DetachmentParent;
        } else {
            unit.flags |= UnitFlag::DetachmentParent;
        }
        unit.flags |= UnitFlag::Skirmisher | UnitFlag::Column;
        return true;
    }
    unit.flags |= UnitFlag::DetachmentParent;
    if (other != nullptr) {
        other->flags |= UnitFlag::DetachmentParent;
    }
    unit.strength -= d;
    UnitState skirmishers = unit;
    skirmishers.strength = d;
    skirmishers.flags =
        (unit.flags & ~(UnitFlag::DetachmentParent | UnitFlag::ExtendedLine | UnitFlag::Square)) |
        UnitFlag::Skirmisher | UnitFlag::Column;
    if (unit.Has(UnitFlag::Square)) {
        skirmishers.value20 = unit.value20 > 0 ? 100 : 0;
    }
    InsertAtFront(x, y, skirmishers);
    return true;
}
