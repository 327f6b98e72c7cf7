/*
 * Sends skirmishers and squadrons out of their parent units and takes them back in.
 * ChangeSkirmishers first runs the phase, side and selection tests, then has CheckSkirmishChange
 * judge the whole selection before a unit is altered. The change itself is left to
 * ChangeSkirmishOrSquadron, which DeployAll repeats until strength, counter limit or room in the
 * hex runs out. Both the check and the repeat rely on HexCounterWeight and TooWeakToDetach, so a
 * change to either moves the limits in both places.
 */
#include <algorithm>

#include "src/Rules/Move.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

// ---------------------------------------------------------------------------
// Skirmishers and squadrons

namespace {

// Serves twice: as the smallest detachment and as the smallest body that may stay behind.
constexpr int FewestMen = 25;

// Units that may send out more than one detachment, and deploy all.
bool IsSkirmishElite(const UnitState& unit) {
    // Reads the item without a null test, so callers must pass a unit that has one.
    return unit.item->IsLight() || unit.item->IsGuard() || unit.item->IsPioneer();
}

} // namespace

// The whole stack: a hex read from a file may hold more than a selection.
long long Move::HexCounterWeight(const Hex& hex) const {
    long long weight = 0;
    // A hex off the map weighs nothing, which spares callers a bounds test.
    if (!stacks.Contains(hex.x, hex.y)) {
        return weight;
    }
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        weight += CounterWeight(unit);
    }
    return weight;
}

// True when sending out one detachment would leave fewer than 25 men. With an item strength of 600
// and a fraction of 6 the detachment is 100, so a unit of 124 is too weak and one of 125 is not.
bool Move::TooWeakToDetach(const UnitState& unit) const {
    // False here does not mean the unit can detach; DeployAll tests for detachments separately.
    if (unit.item == nullptr || IsDetachment(unit)) {
        return false;
    }
    // The floor of 1 keeps a zero fraction from dividing by zero.
    const int divisor = std::max(1, IsInfantry(unit) ? parameters.values.skirmisherFraction
                                                     : parameters.values.squadronFraction);
    return unit.strength - std::max(FewestMen, unit.item->Strength() / divisor) < FewestMen;
}

// The tests run in the order of their messages, so a unit that breaks several rules reports the
// first. The unit must have an item.
bool Move::CheckSkirmishers(const UnitState& unit) {
    if (unit.item->IsRestricted()) {
        return Refuse("Restricted units cannot form skirmishers");
    }
    if (unit.Has(UnitFlag::MakingBreastworks)) {
        return Refuse("Units making breastworks cannot send out skirmishers");
    }
    if (unit.Has(UnitFlag::Fixed)) {
        return Refuse("Fixed units cannot change skirmishers/squadron");
    }
    const bool elite = IsSkirmishElite(unit);
    if (unit.Has(UnitFlag::DetachmentParent) && !elite) {
        return Refuse("Only light/guard and pioneer units can send out multiple skirmisher units");
    }
    if (!IsInGoodOrder(unit)) {
        return Refuse("Disordered or routed units cannot change skirmishers/squadron");
    }
    if (unit.item->IsMilitiaOrCossack()) {
        return Refuse("Militia units cannot form skirmishers");
    }
    // Light, guard and pioneer units skip this strength test. For others the detachment must reach
    // strengthPoint and leave 25 men: with an item strength of 600 and a fraction of 10 it is 60,
    // so a strengthPoint of 100 refuses it, and so does a present strength of 80.
    if (!elite) {
        const int d = unit.item->Strength() / std::max(1, parameters.values.skirmisherFraction);
        if (d < parameters.values.strengthPoint ||
            unit.strength - std::max(d, FewestMen) < FewestMen) {
            return Refuse("Unit strength is too low to deploy skirmishers");
        }
    }
    if (!CheckFiredOrMeleed(unit)) {
        return false;
    }
    return true;
}

// Adds up the effect of the whole selection: detachments are recalled, other infantry and cavalry
// send one out. One unit that fails refuses the change for all.
bool Move::CheckSkirmishChange(UnitSelection& selection, bool deployAll) {
    const Hex hex = selection.hex;
    const std::vector<UnitState*> units = SelectedUnits(selection);
    const int nonLeaders = CountNonLeaders(selection);
    // Passes unless everything is to be deployed from several non-leaders; the refusal itself
    // supplies the false.
    const auto oneOnly = [&] {
        return !deployAll || nonLeaders <= 1 ||
               Refuse("Only one unit can been selected to deploy at the same time");
    };
    int gained = 0;
    long long recalled = 0;
    for (const UnitState* unit : units) {
        if (IsDetachment(*unit)) {
            if (deployAll) {
                return Refuse("Unit is already deployed");
            }
            const int limit = unit->item->IsTwoRankLine() ? parameters.values.twoLineInfantry
                                                          : parameters.values.threeLineInfantry;
            // The search can return the detachment itself, when it is the whole unit; the lines
            // below then count no separate parent.
            UnitState* parent = FindDetachmentParent(*unit, hex.x, hex.y, limit);
            if (parent == nullptr) {
                return Refuse("Parent unit of skirmishers/squadron is not in hex");
            }
            if (!IsInGoodOrder(*unit)) {
                return Refuse("Disordered or routed units cannot change skirmishers/squadron");
            }
            if (unit->Has(UnitFlag::Fired)) {
                return Refuse("Skirmishers which have fired cannot join parent in same turn");
            }
            recalled += UnitStackPoints(*unit);
            const int parentPoints = parent == unit ? 0 : UnitStackPoints(*parent);
            // Recalled points pile up over the selection. With a maxStacking of 1000 and a parent
            // of 800, a first detachment of 100 passes at 900 and a second of 150 is refused at
            // 1050.
            if (recalled + parentPoints > parameters.values.maxStacking) {
                return Refuse("Change exceeds maximum stacking limitation");
            }
            // A detachment that is the whole unit leaves no counter behind.
            gained -= parent == unit ? 0 : CounterWeight(*unit);
        } else if (IsInfantry(*unit)) {
            if (!CheckSkirmishers(*unit) || !oneOnly()) {
                return false;
            }
            if (deployAll && !IsSkirmishElite(*unit)) {
                return Refuse(
                    "Only light/guard and pioneer units can send out multiple skirmisher units");
            }
            // A unit too weak to leave a body behind goes out whole, so it adds no counter.
            gained += TooWeakToDetach(*unit) ? 0 : CounterWeight(*unit);
        } else if (IsCavalry(*unit)) {
            if (!IsInGoodOrder(*unit)) {
                return Refuse("Disordered or routed units cannot change skirmishers/squadron");
            }
            if (unit->Has(UnitFlag::Fixed)) {
                return Refuse("Fixed units cannot change skirmishers/squadron");
            }
            if (!oneOnly()) {
                return false;
            }
            gained += TooWeakToDetach(*unit) ? 0 : CounterWeight(*unit);
        } else if (!IsLeader(*unit) || nonLeaders == 0) {
            // Leaders may come along with other units but cannot be the entire selection.
            return Refuse("Invalid unit selected for changing skirmishers/squadron");
        }
    }
    // A change that adds no counters passes even in an overfull hex, so detachments can still be
    // recalled there.
    if (gained > 0 && HexCounterWeight(hex) + gained > parameters.values.maxCounters) {
        return Refuse("Maximum counter limits exceeded in hex");
    }
    return true;
}

bool Move::ChangeSkirmishers(UnitSelection& selection, bool deployAll) {
    // Comes before the size test, so that a selection whose units are all gone counts as empty.
    DropMissingSelected(selection);
    if (!IsMovementPhase()) {
        return Refuse("Cannot change skirmishers/squadron unless in Movement Phase");
    }
    if (IsOtherSidesHex(selection.hex)) {
        return Refuse("Cannot change skirmishers/squadron of units from other side");
    }
    if (selection.Size() == 0) {
        return Refuse("No units have been selected to change skirmishers/squadron");
    }
    if (!CheckSkirmishChange(selection, deployAll)) {
        return false;
    }
    // Must stand after the last refusal and before the first change, so that the hex is remembered
    // as it was.
    RememberHex(selection.hex.x, selection.hex.y);
    if (deployAll) {
        std::vector<UnitState*> units = SelectedUnits(selection);
        // Leaders have to go, since DeployAll takes any selected unit that is neither a detachment
        // nor too weak as a sender.
        std::erase_if(units, [](const UnitState* u) { return IsLeader(*u); });
        RewriteSelection(selection, units);
    }
    // Runs in both modes; when deploying all, this sends out the first detachment and DeployAll
    // adds the rest.
    ChangeSkirmishOrSquadron(selection, false, parameters.values.skirmisherFraction,
                             parameters.values.squadronFraction, parameters.values.twoLineInfantry,
                             parameters.values.threeLineInfantry);
    if (deployAll) {
        DeployAll(selection);
    }
    return true;
}

// Further detachments, one at a time from the first selected unit that can
// still send one out; a unit too weak to leave a body behind is passed over
// (never sent out whole). Each detachment takes at least 25 men, so the walk
// ends; and it stops once the hex holds as many units as a selection can name,
// however loose the limits of a scenario.
void Move::DeployAll(UnitSelection& selection) {
    const Hex hex = selection.hex;
    // Gathered once and used through every round, so the units must keep their addresses while the
    // stack grows.
    const std::vector<UnitState*> units = SelectedUnits(selection);
    while (ListCount(stacks(hex.x, hex.y)) < UnitSelection::Capacity) {
        const auto sender = std::find_if(units.begin(), units.end(), [this](const UnitState* u) {
            return !IsDetachment(*u) && !TooWeakToDetach(*u);
        });
        if (sender == units.end()) {
            break;
        }
        const long long counters = HexCounterWeight(hex);
        if (counters + CounterWeight(**sender) > parameters.values.maxCounters) {
            break;
        }
        UnitSelection one(hex);
        // A selection of one keeps the other selected units out of this round.
        RewriteSelection(one, {*sender});
        ChangeSkirmishOrSquadron(
            one, false, parameters.values.skirmisherFraction, parameters.values.squadronFraction,
            parameters.values.twoLineInfantry, parameters.values.threeLineInfantry);
        // Ends the walk when a round added no counter weight; otherwise the same sender could be
        // tried without end.
        if (HexCounterWeight(hex) <= counters) {
            break;
        }
    }
    // New detachments can shift places in the stack, so the positions are worked out again from
    // the units.
    RewriteSelection(selection, units);
}

CharString Move::ChangeSkirmishersResult(UnitSelection& selection, bool deployAll) {
    return Wrapped(ChangeSkirmishers(selection, deployAll));
}
