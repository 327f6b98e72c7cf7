// The per-unit decision chain of an order's area sweep and the steps of it
// that have no file of their own: the exit, the objective step, the cavalry
// pull-back, deploying from column in contact and the end of breastworks.
#include "src/Ai/AIMove.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"

namespace {

// Construction stops with an enemy at this distance or nearer.
constexpr int kBreastworksStopDistance = 2;

} // namespace

// Tries the steps in order of precedence and stops at the first that acts. The null test here
// covers steps such as ObjectiveStep and CavalryPullBack, which dereference the unit without
// asking. A step that returns false is expected to leave the stack as it was, because the next one
// uses the same position.
bool AIMove::UnitDecisionChain(const Hex& hex, int position, List<Hex>& hexes) {
    const UnitState* unit = StackUnitAt(hex, position);
    if (unit == nullptr) {
        return false;
    }
    if (UnitRole::IsLeader(*unit) && !unit->Has(UnitFlag::Fixed) &&
        LeaderMove(hex, position, hexes)) {
        return true;
    }
    // These two are also tried at night, unlike the group below.
    if (ExitStep(hex, position, hexes) || ObjectiveStep(hex, position, hexes)) {
        return true;
    }
    const bool night = IsNight();
    // The screen comes last in this group and takes its hex from the cursor, which must therefore
    // equal hex. AreaSweep passes the cursor's hex, so they agree.
    if (!night &&
        (CavalryPullBack(hex, position, hexes) || ArtilleryMoveTest(hex, position, hexes) ||
         ArtillerySupportMove(hex, position, hexes) || DeployInContact(hex, position, hexes) ||
         ScreenDetachment(position, hexes))) {
        return true;
    }
    if (FacingChange(hex, position, hexes)) {
        return true;
    }
    const AIOrder* order = CurrentOrder();
    // Without a current order the time of day decides; with one, an order of nonzero sequence lets
    // wagons move at night as well.
    const bool mayAct = order != nullptr ? OrderMayAct(*order) : !night;
    if (mayAct && SupplyWagonMove(hex, position, hexes)) {
        return true;
    }
    return StopBreastworksNearEnemy(hex, position, hexes);
}

// An exit is told by a negative objective value, and it must belong to the force of the units
// standing on it.
bool AIMove::IsOwnExitHex(const Hex& hex) const {
    const AIHexView view = HexView(hex);
    return view.objective->value < 0 && view.objective->owner == ForceOfHex(hex.x, hex.y);
}

// Units stay on the map while trip fire is pending, even on their own exit hex.
bool AIMove::ExitStep(const Hex& hex, int position, List<Hex>& hexes) {
    if (!IsOwnExitHex(hex) || HasTripFire()) {
        return false;
    }
    UnitSelection selection(hex);
    selection.Add(position);
    // The names go before the units do; an unseen exit still says something.
    WriteCommandMessage("Removing units from map", selection, CharString());
    if (!RemoveFromMap(selection)) {
        return false;
    }
    ListAppend(hexes, hex);
    return true;
}

// Steps onto a neighbouring objective owned by the other side. Routed and fixed units are left
// out, as are those out of command under the NoDetachedMelee rule.
bool AIMove::ObjectiveStep(const Hex& hex, int position, List<Hex>& hexes) {
    const UnitState* unit = StackUnitAt(hex, position);
    if (!UnitRole::IsCombatUnit(*unit) || unit->Has(UnitFlag::Fixed | UnitFlag::Routed) ||
        ((rules & OptionalRule::NoDetachedMelee) != 0 && unit->Has(UnitFlag::OutOfCommand))) {
        return false;
    }
    // Sides are numbered 0 and 1, so subtracting from one gives the opponent. An objective with a
    // negative owner has no side and is skipped.
    const int enemy = 1 - UnitRole::SideOf(*unit);
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex next;
        if (!Neighbour(d, hex.x, hex.y, next)) {
            continue;
        }
        const int owner = HexView(next).objective->owner;
        if (owner < 0 || SideOfForce(owner) != enemy) {
            continue;
        }
        UnitSelection selection(hex);
        selection.Add(position);
        // The first matching neighbour decides the result; if that move fails, later directions
        // are not tried.
        return OneHexMove(hex, next, selection, hexes);
    }
    return false;
}

// Withdraws mounted cavalry that is too near the enemy, together with related riders and leaders
// of the stack. Riders on an objective stay, as do those that have already spent movement.
bool AIMove::CavalryPullBack(const Hex& hex, int position, List<Hex>& hexes) {
    const UnitState* rider = StackUnitAt(hex, position);
    if (HexView(hex).HasObjective() || !UnitRole::IsMountedCavalry(*rider) ||
        rider->Has(UnitFlag::Fixed) || rider->value20 != 0) {
        return false;
    }
    const int charge = aiParameters[AIParameters::ChargeRange];
    // With a charge range of 5, an ordered rider withdraws from an enemy at 4 but not at 5. A
    // disordered one has a limit of 7 and withdraws at 6.
    if (EnemyDistanceAt(hex) >= charge + (rider->Has(UnitFlag::Disordered) ? 2 : 0)) {
        return false;
    }
    const Item* formation = rider->Formation();
    UnitSelection selection(hex);
    int at = 0;
    for (const UnitState& unit : *HexView(hex).units) {
        ++at;
        const Item* own = unit.Formation();
        // The relation goes one way: the other unit's formation must be an ancestor of the
        // rider's. Both pointers are checked because a unit may have no formation.
        const bool related = own != nullptr && formation != nullptr && own->IsAncestorOf(formation);
        if (unit.value20 == 0 && related &&
            (UnitRole::IsMountedCavalry(unit) || UnitRole::IsLeader(unit))) {
            selection.Add(at);
        }
    }
    if (selection.Size() == 0) {
        return false;
    }
    // The extra two hexes apply only if all the selected units are disordered, even when the rider
    // that started this is.
    const int reach = charge + (AllSelectedDisordered(selection) ? 2 : 0);
    return WithdrawalMove(selection, reach, true, hexes);
}

// Keeps a square formed until cavalry is well away: with a threat reach of 3, it may change only
// when cavalry is 6 or more hexes off.
bool AIMove::IsFormationCandidate(const UnitState& unit, const Hex& hex) const {
    if (!UnitRole::IsCombatUnit(unit) || UnitRole::IsMountedCavalry(unit) ||
        UnitRole::IsDetachment(unit)) {
        return false;
    }
    return !unit.Has(UnitFlag::Square) ||
           HexView(hex).distance[kCavalryMap] >= 2 * aiParameters[AIParameters::CavalryThreatReach];
}

// Changes all suitable columns with the same facing in one action, then corrects the facing.
// Contact means an adjacent enemy or an active unit in the hex.
bool AIMove::DeployInContact(const Hex& hex, int position, List<Hex>& hexes) {
    if (FormationChangesHeld() || (EnemyDistanceAt(hex) != 1 && !HasActiveUnitOf(hex, nullptr))) {
        return false;
    }
    const UnitState* unit = StackUnitAt(hex, position);
    constexpr std::uint32_t kUnready =
        UnitFlag::Disordered | UnitFlag::Uncrewed | UnitFlag::Fixed | UnitFlag::Routed;
    if (!unit->Has(UnitFlag::Column) || unit->Has(kUnready) || !IsFormationCandidate(*unit, hex)) {
        return false;
    }
    const Direction facing = unit->facing;
    UnitSelection selection(hex);
    bool columnLeftOut = false;
    int at = 0;
    for (const UnitState& other : *HexView(hex).units) {
        ++at;
        const bool alike = other.Has(UnitFlag::Column) && !other.Has(kUnready) &&
                           other.facing == facing && IsFormationCandidate(other, hex);
        UnitSelection one(hex);
        one.Add(at);
        // Units are checked one at a time so that one refusal does not hide the others. A formed
        // infantry column that cannot join calls off the whole change, which keeps the stack from
        // ending up half deployed.
        if (alike && CheckFormationChange(one)) {
            selection.Add(at);
        } else if (IsFormedInfantryColumn(other) && !UnitRole::IsDetachment(other)) {
            columnLeftOut = true;
        }
    }
    CharString report;
    if (columnLeftOut || selection.Size() == 0 || !ChangeFormation(selection, report)) {
        return false;
    }
    WriteCommandMessage("Changing formation of units", selection, report);
    ListAppend(hexes, hex);
    // The old facing is kept if it passes the test in the new formation; otherwise a new one is
    // chosen, and an invalid choice leaves the units as they face.
    if (!FacingTest(hex, facing)) {
        const Direction chosen = ChooseFacing(hex, facing);
        if (chosen.IsValid()) {
            // Turning works on a copy, so AfterFormationChange below still receives the selection
            // as it was after the change.
            UnitSelection turning = selection;
            TurnToFacing(turning, facing, chosen);
        }
    }
    AfterFormationChange(selection);
    return true;
}

// The last step of the chain, so it is reached when the unit found nothing else to do. The flag is
// tested first because ToggleBreastworks is meant here to end work, not to begin it.
bool AIMove::StopBreastworksNearEnemy(const Hex& hex, int position, List<Hex>& hexes) {
    const UnitState* unit = StackUnitAt(hex, position);
    if (!unit->Has(UnitFlag::MakingBreastworks) ||
        EnemyDistanceAt(hex) > kBreastworksStopDistance) {
        return false;
    }
    UnitSelection selection(hex);
    selection.Add(position);
    if (!ToggleBreastworks(selection)) {
        return false;
    }
    WriteCommandMessage("Units stopped construction", selection, CharString());
    ListAppend(hexes, hex);
    return true;
}
