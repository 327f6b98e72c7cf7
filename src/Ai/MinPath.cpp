// The path search's solver and cell grid, and the mover profile that the
// step costs read.
#include "src/Ai/MinPath.h"

#include <algorithm>
#include <utility>

#include "src/Units/UnitRole.h"

using namespace UnitRole;

// Keeps the solver and the search grids the size of the loaded map, and turns the units of a hex
// into the one mover profile that the step costs read. Positions are filtered by Selected first;
// the units left are merged by SetMoverFromUnits or, for a lone unit, passed on to
// SetMoverFromUnit. Both setters replace mover and moverSelection_ together, so the mover must be
// set before a search that reads them.
MinPath::MinPath()
    : solver_(std::make_unique<pather::PathSolver>(this, kInitialStates, kAdjacency, true)) {}

MinPath::~MinPath() = default;

// The solver is rebuilt after the layers below have loaded, for the size of
// the map they loaded (a solver sized for the map before would fail every
// search that reaches past its states).
bool MinPath::LoadMapAndOrderOfBattle() {
    // Dropping the solver and cells first makes FitToMap build both anew, even for a map of the
    // same size. It runs after a failed load too, because Solver() dereferences solver_, which is
    // null until then.
    solver_.reset();
    cells.Release();
    const bool loaded = Scenario::LoadMapAndOrderOfBattle();
    FitToMap();
    return loaded;
}

// Changes nothing while the sizes still match, so FloodReach can call it before each flood. The
// solver gets one state per hex: a map of 40 by 30 needs 1200.
void MinPath::FitToMap() {
    const int states = Width() * Height();
    if (!solver_ || solver_->Budget() != states) {
        solver_ = std::make_unique<pather::PathSolver>(this, states, kAdjacency, true);
        mover.cacheReset = true;
    }
    // Only cells is compared, as costs_ and parents_ are allocated along with it.
    if (cells.Width() != Width() || cells.Height() != Height()) {
        cells.Allocate(Width(), Height(), kNewCell);
        costs_.Allocate(Width(), Height(), 0);
        parents_.Allocate(Width(), Height(), Hex());
    }
}

UnitSelection MinPath::Selected(const Hex& hex, const int* positions, int count) const {
    UnitSelection selection(hex);
    if (!InBounds(hex.x, hex.y) || positions == nullptr) {
        return selection;
    }
    const int size = ListCount(stacks(hex.x, hex.y));
    // Positions count from 1; those out of range or repeated are dropped. With a stack of 3 and
    // room for five entries, positions 2, 0, 2, 4, 3 select 2 and 3. Dropped entries still use up
    // the capacity.
    for (int i = 0; i < count && i < UnitSelection::Capacity; ++i) {
        if (positions[i] >= 1 && positions[i] <= size && !selection.Contains(positions[i])) {
            selection.Add(positions[i]);
        }
    }
    return selection;
}

int MinPath::MinMoveAllowance(const Hex& hex, const int* positions, int count) const {
    const UnitSelection selection = Selected(hex, positions, count);
    int least = 0;
    bool any = false;
    for (const UnitState* unit : SelectedUnits(selection)) {
        const int a = Allowance(*unit);
        // The first unit sets the minimum; starting from the initial 0 would hold it there.
        // Allowances 6, 4, 5 give 6, 4, 4.
        least = any ? std::min(least, a) : a;
        any = true;
    }
    return least;
}

void MinPath::SetMoverFromUnits(const Hex& hex, const int* positions, int count, bool asGroup) {
    const UnitSelection selection = Selected(hex, positions, count);
    const std::vector<const UnitState*> units = std::as_const(*this).SelectedUnits(selection);
    if (!asGroup && units.size() == 1) {
        SetMoverFromUnit(*units.front(), hex);
        return;
    }
    MoverProfile profile;
    // Carried into the new profile, or a reset requested by FitToMap would be lost when mover is
    // replaced.
    profile.cacheReset = mover.cacheReset;
    const int nonLeaders = CountNonLeaders(selection);
    profile.notLeader = nonLeaders > 0;
    profile.nonLeaders = nonLeaders;
    profile.stackPoints = HexStackPointsSelected(hex, selection);
    profile.counterWeight = SelectedCounterWeight(selection);
    profile.bridgeLoad = BridgeLoad(selection);
    profile.column = nonLeaders > 0 && AllSelectedInColumn(selection);
    profile.charging = nonLeaders > 0 && AllSelectedCharging(selection);
    profile.supply = AnySelectedSupply(selection);
    profile.notFormed = SelectionLacksFormedTroops(selection);
    profile.guns = SelectedArtilleryStrength(selection);
    profile.horseArtillery = AnySelectedHorseArtillery(selection);
    profile.boats = IsBoatBorne(selection);
    profile.skirmishers = nonLeaders > 0 && AllSelectedSkirmishers(selection);
    bool allMounted = nonLeaders > 0;
    int remaining = 0;
    bool first = true;
    for (const UnitState* unit : units) {
        if (first) {
            profile.side = SideOf(*unit);
            profile.nation = unit->item->force;
        }
        // One unit out of good order marks the whole group, whereas mounted needs every non-leader
        // to be mounted cavalry.
        profile.disorderedOrRouted |= !IsInGoodOrder(*unit);
        profile.chargeExcess |= ChargeExcessMovement(*unit) > 0;
        profile.artillery |= IsArtillery(*unit) && !IsHorseArtillery(*unit);
        if (!IsLeader(*unit)) {
            allMounted &= IsMountedCavalry(*unit);
            // Line infantry moves at the cost of its line; the first one stands for all.
            if (!profile.lineInfantry && IsInfantry(*unit) && !unit->Has(UnitFlag::Column) &&
                !IsSkirmisher(*unit)) {
                profile.lineInfantry = true;
                // The copy lets IsFormationBreak test this unit for a group, while
                // WouldMixInOwnHex goes by hasUnit and not by this copy.
                profile.unit = *unit;
            }
        }
        const int a = Allowance(*unit);
        // Allowance and remainder are minimised separately, as the slowest unit need not be the
        // most spent. Allowances 8 and 6 with value20 of 5 and 1 give an allowance of 6 but a
        // remainder of 3.
        const int left = std::max(0, a - unit->value20);
        profile.allowance = first ? a : std::min(profile.allowance, a);
        remaining = first ? left : std::min(remaining, left);
        if (unit->Has(UnitFlag::BoatBorne)) {
            profile.halfAllowanceBonus = std::max(profile.halfAllowanceBonus, a / 2);
        }
        first = false;
    }
    profile.mounted = allMounted;
    profile.remaining = remaining;
    mover = profile;
    moverSelection_ = selection;
}

void MinPath::SetMoverFromUnit(const UnitState& unit, const Hex& hex) {
    MoverProfile profile;
    profile.cacheReset = mover.cacheReset;
    profile.hasUnit = true;
    profile.unit = unit;
    // A valid facing makes FastStepCost skip the obstruction penalty, and holds a charging mover's
    // flood to its front.
    profile.facing = unit.facing;
    const bool leader = IsLeader(unit);
    profile.notLeader = !leader;
    profile.nonLeaders = leader ? 0 : 1;
    profile.stackPoints = UnitStackPoints(unit);
    profile.counterWeight = CounterWeight(unit);
    profile.bridgeLoad = UnitBridgeLoad(unit);
    profile.column = unit.Has(UnitFlag::Column);
    profile.side = SideOf(unit);
    profile.nation = unit.item != nullptr ? unit.item->force : 0;
    profile.disorderedOrRouted = !IsInGoodOrder(unit);
    profile.charging = unit.Has(UnitFlag::Charging);
    profile.chargeExcess = ChargeExcessMovement(unit) > 0;
    profile.supply = IsSupply(unit);
    profile.notFormed = IsSkirmisher(unit) || leader || IsArtillery(unit) || IsSupply(unit);
    profile.artillery = IsArtillery(unit) && !IsHorseArtillery(unit);
    profile.horseArtillery = IsHorseArtillery(unit);
    profile.guns = IsArtillery(unit) ? unit.strength : 0;
    profile.mounted = IsMountedCavalry(unit);
    profile.boats = unit.Has(UnitFlag::BoatBorne);
    profile.skirmishers = IsSkirmisher(unit);
    profile.lineInfantry = IsInfantry(unit) && !unit.Has(UnitFlag::Column) && !IsSkirmisher(unit);
    profile.allowance = Allowance(unit);
    profile.halfAllowanceBonus = unit.Has(UnitFlag::BoatBorne) ? profile.allowance / 2 : 0;
    profile.remaining = std::max(0, profile.allowance - unit.value20);
    mover = profile;
    // Left without units, since hasUnit sends the mixing test to mover.unit instead.
    moverSelection_ = UnitSelection(hex);
}
