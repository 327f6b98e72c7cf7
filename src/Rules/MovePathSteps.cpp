// The step tests of the path search: they read a mover profile rather than
// a selection, so that a search need not look at the moving stack again.
#include <algorithm>

#include "src/Base/MapCell.h"
#include "src/Rules/Move.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

// A return of 1 lets the search enter the hex, 0 bars it. The stacking limits bind just where the
// mover would join units of its own side; empty and enemy-held hexes pass here and are left to
// PathStepZOC.
int Move::PathStepAllowed(const MoverProfile& mover, const Hex& from, const Hex& to, Direction d) {
    (void)from;
    if (!InBounds(to.x, to.y)) {
        return 0;
    }
    const bool own = !stacks(to.x, to.y).IsEmpty() && SideOfHex(to.x, to.y) == mover.side;
    // With finalHex set, a step without a valid direction skips every stacking test below.
    if (!own || (mover.finalHex && !d.IsValid())) {
        return 1;
    }
    const ParameterValues& v = parameters.values;
    const int points = HexStackPoints(to) + mover.stackPoints;
    // Totals are taken as if the mover had already arrived, and reaching a limit exactly is still
    // allowed.
    if (ForceOfHex(to.x, to.y) != mover.nation || (mover.supply && HexHasSupply(to)) ||
        (mover.notLeader && points > v.maxStacking) ||
        HexCounterWeight(to) + mover.counterWeight > v.maxCounters) {
        return 0;
    }
    // Leaders alone add nothing to a hex's density.
    if (IsAIRunning(mover.side) && mover.notLeader) {
        // The computer keeps its stacks thinner than the rules demand.
        if (points > v.maxStacking * AIStackPercent() / 100 ||
            (mover.skirmishers && points > v.maxStacking / 8)) {
            // With a maxStacking of 1200 and an AIStackPercent of 75, 900 points pass and 901
            // fail; a mover with the skirmishers flag already fails above 150.
            return 0;
        }
    }
    return 1;
}

int Move::PathStepZOC(const MoverProfile& mover, const Hex& from, const Hex& to) const {
    if (!InBounds(from.x, from.y) || !InBounds(to.x, to.y)) {
        return 0;
    }
    const List<UnitState>& stack = stacks(to.x, to.y);
    if (!stack.IsEmpty() && SideOfHex(to.x, to.y) == OtherSide(mover.side)) {
        // True when no crewed combat unit stands in the enemy hex, so leaders or uncrewed guns
        // alone do not bar the way.
        const bool overrunnable = std::none_of(stack.begin(), stack.end(), [](const UnitState& u) {
            return IsCombatUnit(u) && !u.Has(UnitFlag::Uncrewed);
        });
        const bool chargeOverrun = mover.charging && HexOnlySkirmishers(to.x, to.y);
        if (!overrunnable && !chargeOverrun && !IsAIRunning(mover.side)) {
            return 0;
        }
    }
    if (IsInEnemyZOC(from, mover.side) && IsInEnemyZOC(to, mover.side) &&
        (rules & OptionalRule::WeakZoneOfControl) == 0) {
        return 0;
    }
    return 1;
}

// Zero means the step is barred, not that it is free. The order of the cases decides which rate
// applies when a profile has several flags set.
int Move::ProfileStepCost(const MoverProfile& mover, const Hex& from, Direction d) const {
    Hex to;
    // Neighbour must run first, because it fills in the hex whose terrain is then asked.
    if (!Neighbour(d, from.x, from.y, to) || TerrainAt(to.x, to.y) == kBlocked) {
        return 0;
    }
    const int load = mover.bridgeLoad;
    const int movers = mover.nonLeaders;
    if ((IsOpenWater(from) || IsOpenWater(to)) && !mover.boats &&
        !IsBridgedHexside(from, to, load) && !HexsideCarries(from, d, kPath)) {
        return 0;
    }
    if (TerrainAt(to.x, to.y) == kChateau &&
        (mover.artillery || mover.horseArtillery || mover.mounted)) {
        return 0;
    }
    // Two such steps use up an even allowance: 12 gives 6 and 6.
    if (mover.boats && IsOpenWater(to)) {
        return mover.allowance / 2;
    }
    if (mover.horseArtillery) {
        return HorseArtilleryCost(from, d, movers, load);
    }
    if (mover.artillery) {
        return ArtilleryCost(from, d, movers, load);
    }
    if (movers > 0) {
        if (mover.mounted) {
            return CavalryCost(from, d, movers, load, mover.charging, mover.chargeExcess);
        }
        if (mover.supply) {
            return SupplyWagonCost(from, d, movers, load);
        }
        if (mover.lineInfantry) {
            // Works on a copy, so the profile keeps its own facing for the next step tried.
            UnitState facing = mover.unit;
            facing.facing = mover.facing.IsValid() ? mover.facing : d;
            return LineInfantryCost(facing, from, d);
        }
        return ColumnInfantryCost(from, d, movers, load);
    }
    // Leaders alone get the cavalry rate, and the column infantry rate only where cavalry is
    // barred.
    const int cost = CavalryCost(from, d, movers, load, false, false);
    return cost != 0 ? cost : ColumnInfantryCost(from, d, movers, load);
}
