// The step costs of the path search, by search mode. The path-step tests of
// a step give 0 (refused) or 1; a step they let pass costs the profile's
// class cost, which is the base cost c of the modes below.
#include <algorithm>

#include "src/Ai/MinPath.h"
#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "src/util/HexGeometry.h"

namespace {

// A mounted mover steps into obstructed ground at its whole allowance when
// no formed enemy is nearer than this.
constexpr int kFarFromFormedEnemy = 15;

} // namespace

int MinPath::AllowedCost(const Hex& from, const Hex& to) {
    const Direction d = HexDirectionBetween(from.x, from.y, to.x, to.y);
    if (!d.IsValid() || PathStepAllowed(mover, from, to, d) == 0 ||
        PathStepZOC(mover, from, to) == 0) {
        return 0;
    }
    return ProfileStepCost(mover, from, d);
}

int MinPath::ZOCCost(const Hex& from, const Hex& to) {
    const Direction d = HexDirectionBetween(from.x, from.y, to.x, to.y);
    if (!d.IsValid() || PathStepZOC(mover, from, to) == 0) {
        return 0;
    }
    return ProfileStepCost(mover, from, d);
}

int MinPath::StepCost(const Hex& from, const Hex& to) {
    if (!InBounds(from.x, from.y) || !InBounds(to.x, to.y)) {
        return 0;
    }
    switch (searchMode) {
    case kPlainSearch:
        return ProfileStepCost(mover, from, HexDirectionBetween(from.x, from.y, to.x, to.y));
    case kFastSearch:
        return FastStepCost(from, to, false);
    case kSlowSearch:
        return FastStepCost(from, to, true);
    case kTargetSearch:
        return TargetStepCost(from, to);
    case kUnobstructedSearch:
        return UnobstructedStepCost(from, to);
    case kClassSearch:
        return ClassStepKeepsOrder(from, to, modeParameter);
    default:
        return 0;
    }
}

bool MinPath::WouldMixInOwnHex(const Hex& from, const Hex& to) const {
    (void)from;
    if (stacks(to.x, to.y).IsEmpty() || SideOfHex(to.x, to.y) != mover.side) {
        return false;
    }
    const int limit = parameters.values.squadronThreshold;
    if (mover.hasUnit) {
        return UnitWouldMixFormations(mover.unit, to.x, to.y, limit);
    }
    return SelectionWouldMixFormations(moverSelection_, to.x, to.y, limit);
}

// FAST and SLOW: the base cost, dearer where a formed mover would break
// formation (obstructed ground off the road, mixing with another formation).
int MinPath::FastStepCost(const Hex& from, const Hex& to, bool slow) {
    const Direction d = HexDirectionBetween(from.x, from.y, to.x, to.y);
    int c = 0;
    if (slow) {
        c = ZOCCost(from, to);
        if (HexDistance(to, targetHex) <= 1 || c == 0 || mover.facing.IsValid()) {
            return c;
        }
    } else {
        const bool zocOnly = (to == targetHex && ControlMode(mover.side) == 0) ||
                             IsOpenWater(from) || IsOpenWater(to) || RoadCrossesCreek(from, d);
        c = zocOnly ? ZOCCost(from, to) : AllowedCost(from, to);
        if (c == 0 || mover.facing.IsValid()) {
            return c;
        }
    }
    return ObstructionPenalty(from, to, c, slow);
}

int MinPath::ObstructionPenalty(const Hex& from, const Hex& to, int c, bool slow) {
    const int a = mover.allowance;
    const bool road = IsRoadMove(from, to, mover.nonLeaders, mover.bridgeLoad, false);
    if (!mover.disorderedOrRouted && !road) {
        const bool o1 = IsObstructedMove(from, to, true) && !IsObstructedHex(from, true);
        const bool o0 = IsObstructedMove(from, to, false) && !IsObstructedHex(from, false);
        if (mover.mounted && mover.guns == 0 && o1) {
            if (slow) {
                return 2 * a;
            }
            return EnemyFormedDistance(to.x, to.y) > kFarFromFormedEnemy ? a : a * 3 / 2;
        }
        if (mover.column && !mover.notFormed && o0) {
            return slow ? 2 * a : a;
        }
    }
    if (WouldMixInOwnHex(from, to)) {
        return 3 * a;
    }
    if (c >= a || road || mover.notFormed) {
        return c;
    }
    if (mover.mounted || !mover.column) {
        if (IsObstructedHex(from, true) && IsObstructedHex(to, true)) {
            return a;
        }
        if (!mover.column) {
            return c;
        }
    }
    return IsObstructedHex(from, false) && IsObstructedHex(to, false) ? a : c;
}

// A charge path: obstructed steps and enemy hexes only at the target, no
// zone of control on the way.
int MinPath::TargetStepCost(const Hex& from, const Hex& to) {
    const bool atTarget = to == targetHex;
    if (IsObstructedMove(from, to, false) &&
        (!atTarget || (ControlMode(mover.side) != 0 && !HexIsAllArtillery(to.x, to.y)))) {
        return 0;
    }
    if ((rules & OptionalRule::MixedOrganization) != 0 && WouldMixInOwnHex(from, to)) {
        return 0;
    }
    const bool enemyHeld =
        !stacks(to.x, to.y).IsEmpty() && SideOfHex(to.x, to.y) == OtherSide(mover.side);
    if (!atTarget && enemyHeld) {
        return 0;
    }
    if (HexDistance(to, targetHex) > 1 && IsInEnemyZOC(to, mover.side)) {
        return 0;
    }
    if (atTarget && enemyHeld) {
        return ProfileStepCost(mover, from, HexDirectionBetween(from.x, from.y, to.x, to.y));
    }
    return AllowedCost(from, to);
}

int MinPath::UnobstructedStepCost(const Hex& from, const Hex& to) {
    const bool columnOnFoot = mover.column && !mover.mounted;
    if (!IsRoadMove(from, to, mover.nonLeaders, mover.bridgeLoad, false) && !mover.notFormed &&
        IsObstructedMove(from, to, !columnOnFoot)) {
        return 0;
    }
    return ProfileStepCost(mover, from, HexDirectionBetween(from.x, from.y, to.x, to.y));
}
