/*
 * Answers yes-or-no questions about the units stacked in a hex or picked from it by a selection,
 * without changing them. Most queries hand a small test to one of four walkers, which stop at the
 * first unit that settles the answer. Selections pass through SelectedUnits, which turns stack
 * positions into unit pointers and tolerates bad ones; hex coordinates are used as given, so
 * callers must pass hexes on the map. Questions about clashing formations build FormationMix
 * values and compare those instead.
 */
#include "src/Units/Changes.h"

#include <algorithm>

#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

namespace {

// Compared with the season in EnemyCavalryAdjacent, where this value lets cavalry cross a creek
// without a road or path.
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
    // Without this test the loop would pass an empty stack, and every "only" or "all" query of a
    // hex would answer true where nobody stands.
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

// An empty selection, or one whose positions name no unit, passes. This is the opposite of
// AllInHex, so a query that needs at least one matching unit has to ask AnySelected as well.
template <class Test> bool Changes::AllSelected(const UnitSelection& selection, Test test) const {
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (!test(*unit)) {
            return false;
        }
    }
    return true;
}

// Positions count from 1 at the top of the stack, and the result follows the selection's order,
// not the stack's. In a stack of three, the positions 3, 0, 3, 1 give the third unit and then the
// first. The pointers lead into the list nodes, so they hold only until the unit is taken out of
// its stack.
std::vector<const UnitState*> Changes::SelectedUnits(const UnitSelection& selection) const {
    std::vector<const UnitState*> units;
    if (!stacks.Contains(selection.hex.x, selection.hex.y)) {
        return units;
    }
    const List<UnitState>& stack = stacks(selection.hex.x, selection.hex.y);
    for (int i = 0; i < selection.Size(); ++i) {
        const int position = selection.positions[i];
        const ListNode<UnitState>* node = position >= 1 ? ListAt(stack, position) : nullptr;
        // The linear search drops repeats; a unit returned twice would be counted, moved or
        // removed twice by the callers.
        if (node != nullptr && std::find(units.begin(), units.end(), &node->value) == units.end()) {
            units.push_back(&node->value);
        }
    }
    return units;
}

std::vector<UnitState*> Changes::SelectedUnits(const UnitSelection& selection) {
    std::vector<UnitState*> units;
    // The const view selects the other overload; a plain call would come back to this one without
    // end. Casting const away below is sound because this object is not const here.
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
    // Units that are no combat units are passed over, so a stack holding none at all also answers
    // true.
    return AllInHex(x, y, [](const UnitState& u) { return !IsCombatUnit(u) || !IsInGoodOrder(u); });
}

bool Changes::HexAllFormedNonArtillery(int x, int y) const {
    // Only the skirmisher, routed and artillery tests count, so leaders and supply do not spoil
    // the answer.
    return AllInHex(x, y, [](const UnitState& u) {
        return !IsSkirmisher(u) && !u.Has(UnitFlag::Routed) && !IsArtillery(u);
    });
}

bool Changes::HexFormedUnitsMountedOrSquare(int x, int y) const {
    const auto formed = [](const UnitState& u) { return IsMountedCavalry(u) || IsSquare(u); };
    // The first walk demands at least one mounted or square unit, the second looks for a combat
    // unit that spoils the picture. Artillery and skirmishers are neutral: they neither satisfy
    // the first walk by their kind nor fail the second.
    return AnyInHex(x, y, formed) && !AnyInHex(x, y, [&](const UnitState& u) {
               return IsCombatUnit(u) && !IsArtillery(u) && !formed(u) && !IsSkirmisher(u);
           });
}

bool Changes::HexFormedUnitsInSquare(int x, int y) const {
    // Stricter than the query above: mounted cavalry outside a square now spoils the answer
    // instead of satisfying it.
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
    // In a chateau hex a single skirmisher turns the answer to false, while a stack of leaders and
    // supply alone still passes there.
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
        // For artillery the Column flag stands for limbered, so without admitLimbered only guns
        // out of column count.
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
    // Under this optional rule a unit out of command can neither take nor hold an objective;
    // otherwise the flag is ignored. Leaders, supply, routed units and units without a record do
    // not count in either case.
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
    // Uses the default stacking limit of 0, whereas the two WouldMix queries pass on the limit of
    // their caller.
    return HexFormationMix(x, y).IsMixed();
}

bool Changes::HexHasSkirmishersWithMountedCavalry(int x, int y) const {
    // The two conditions may be met by different units anywhere in the stack. Skirmishers that are
    // not infantry do not satisfy the first.
    return AnyInHex(x, y, [](const UnitState& u) { return IsInfantry(u) && IsSkirmisher(u); }) &&
           HexHasMountedCavalry(x, y);
}

// Looks at each neighbour in turn and asks first whether enemy mounted cavalry stands there, then
// whether the shared hexside can be crossed. One such neighbour is enough. Any side other than 0
// or 1 has no enemy here and answers false.
bool Changes::EnemyCavalryAdjacent(int x, int y, int side) const {
    if (side != 0 && side != 1) {
        return false;
    }
    const MapCell& cell = CellAt(x, y);
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        // Neighbour has to run first, since it fills in the hex that the following tests read, and
        // it fails where the direction has no neighbour.
        if (!Neighbour(d, x, y, n) || SideOfHex(n.x, n.y) != OtherSide(side) ||
            !HexHasMountedCavalry(n.x, n.y) ||
            HasHighOrGateHexside(x, y, DirectionSet(d.Value()))) {
            continue;
        }
        // Starts out true when no creek lies on this hexside or the season is Frozen. Otherwise
        // the loop needs a feature on the same hexside: a creek with a path is crossed at the
        // first step, a creek alone leaves this false.
        bool crossed = !cell.features[kCreek].Contains(d) || season == Frozen;
        // Relies on the feature indices from kPath to kRail being consecutive and all being ways
        // across a creek; a feature numbered between them would count as a crossing too.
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
    // Leaders are ignored, but the AnySelected half is needed: without it an empty selection or
    // one of leaders alone would count as charging.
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

// Together with NoneSelectedInColumn this sorts a selection three ways. One unit in column and one
// out of it makes both false, while leaders alone or an empty selection make both true.
bool Changes::AllSelectedInColumn(const UnitSelection& selection) const {
    return AllSelected(selection,
                       [](const UnitState& u) { return IsLeader(u) || u.Has(UnitFlag::Column); });
}

bool Changes::NoneSelectedInColumn(const UnitSelection& selection) const {
    return !AnySelected(selection,
                        [](const UnitState& u) { return !IsLeader(u) && u.Has(UnitFlag::Column); });
}

bool Changes::AllSelectedInSquare(const UnitSelection& selection) const {
    // Supply is not excused as leaders are: a supply unit without the Square flag makes the answer
    // false.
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

// A unit in extended line carries only part of its strength, so both halves are added before the
// comparison. Halves of 250 and 250 match a record of 500; after a loss of 10 the sum is 490 and
// the answer is false.
bool Changes::IsAtFullStrength(const UnitState& unit, int x, int y) const {
    if (unit.item == nullptr) {
        return false;
    }
    int strength = unit.strength;
    if (unit.Has(UnitFlag::ExtendedLine)) {
        Hex at;
        // The finder is not const because it hands out a unit that can be changed; here the
        // partner is only read. The hex it reports is not needed.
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
    // The whole selection is gathered before the comparison, so the units are judged as a group.
    // Units already standing in (x2, y2) are counted on both sides.
    for (const UnitState* unit : SelectedUnits(selection)) {
        moving.Add(*unit);
    }
    return moving.ClashesWith(HexFormationMix(x2, y2, stackingLimit));
}
