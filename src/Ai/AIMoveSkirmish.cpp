// Skirmisher detachments of an order's area: sent out ahead of their parents
// and called back to them, with the tests that hold them in.
#include <algorithm>

#include "src/Ai/AIMove.h"
#include "src/Base/MapCell.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// Skirmishers go out only while the enemy foot is this near, and no nearer.
constexpr int kNearestFootToDeploy = 2;
// Nor within this of a reference hex that enemy cavalry closes on.
constexpr int kCavalryShyDistance = 5;
// Enemy formed troops this near keep a detachment from screening.
constexpr int kFormedTooNear = 2;

} // namespace

// Carries out one action per call. The cursor stays on the hex that acted, so the next call looks
// at the same stack again before moving on.
bool AIMove::SkirmisherSweep(AIOrder& order, List<Hex>& hexes) {
    const int side = SideToMove();
    for (; cursor != Hex(); NextScanHex()) {
        if (HexView(cursor).side != side) {
            continue;
        }
        // Sending out is tried before calling back, and the recall asks that the parent is not
        // behind its detachment in value20.
        if (DeploySkirmishers(order, cursor, hexes) || RecallSkirmishers(cursor, true, hexes)) {
            return true;
        }
    }
    // The whole area has been scanned without an action; the sweep is marked done and the cursor
    // goes back to the start for the next scan.
    skirmisherSweepPending = false;
    StartScan();
    return false;
}

// Goes through the stack by position until one unit acts: a detachment already out is moved as a
// screen, while a whole unit gets skirmishers split off.
bool AIMove::DeploySkirmishers(const AIOrder& order, const Hex& hex, List<Hex>& hexes) {
    const Hex reference = secondWayPoint != Hex() ? secondWayPoint : destination;
    int foot = HexView(hex).distance[kFootMap];
    if (reference != Hex()) {
        // The larger distance counts. With enemy foot 3 hexes from this hex but 9 from the
        // reference, foot is 9, and a SkirmisherRange of 7 allows no more than 8, so nobody is
        // sent out.
        foot = std::max(foot, HexView(reference).distance[kFootMap]);
    }
    for (int position = 1;; ++position) {
        const UnitState* unit = StackUnitAt(hex, position);
        if (unit == nullptr) {
            return false;
        }
        if (!MayDeploy(*unit, order, hex)) {
            continue;
        }
        if (UnitRole::IsSkirmisher(*unit)) {
            // A detachment that is held back or cannot move is passed over; it never reaches the
            // split below.
            if (!ScreenHeldBack(*unit, order, hex) && ScreenMove(position, hexes)) {
                return true;
            }
            continue;
        }
        // The reference must be set before its cavalry distance is read, so that test leads its
        // group. Having a detachment out already, standing in water and a crossing hazard each
        // rule the unit out by themselves.
        if (unit->Has(UnitFlag::ExtendedLine | UnitFlag::DetachmentParent) ||
            (order.flags & AIOrder::kCrossing) != 0 || HexView(hex).terrain == kWater ||
            HasCrossingHazard(hex, true) || foot < kNearestFootToDeploy ||
            foot > aiParameters[AIParameters::SkirmisherRange] + 1 ||
            (reference != Hex() && EnemyCavalryClose(reference) &&
             HexDistance(hex, reference) < kCavalryShyDistance)) {
            continue;
        }
        UnitSelection selection(hex);
        selection.Add(position);
        // A refused change is no action, so the next unit in the stack gets its chance.
        if (!ChangeSkirmishers(selection, false)) {
            continue;
        }
        WriteCommandMessage("Deploying skirmishers", selection, CharString());
        // The unit has not left its hex; listing it still shows the caller where something
        // happened.
        ListAppend(hexes, hex);
        return true;
    }
}

// The cavalry and distance tests in SkirmisherHold are also what RecallSkirmishers goes by, so a
// hex that calls skirmishers back for those reasons does not send them out again.
bool AIMove::MayDeploy(const UnitState& unit, const AIOrder& order, const Hex& hex) {
    return order.organisation != nullptr && order.organisation->IsAncestorOf(unit.item) &&
           UnitRole::IsInfantry(unit) && !unit.Has(UnitFlag::Routed | UnitFlag::Fixed) &&
           !unit.item->IsPioneer() && unit.value20 == 0 && !SkirmisherHold(hex, unit);
}

// Formed enemy at distance 0 or 1 holds any detachment back. A light one must also stay within
// ObjectiveRadius of the commander's hex, unless that hex is unset or the order is an extreme
// attack.
bool AIMove::ScreenHeldBack(const UnitState& detachment, const AIOrder& order, const Hex& hex) {
    if (HexView(hex).distance[kFormedMap] < kFormedTooNear) {
        return true;
    }
    return detachment.item->IsLight() && order.commanderHex != Hex() &&
           HexDistance(hex, order.commanderHex) > aiParameters[AIParameters::ObjectiveRadius] &&
           order.kind != AIOrder::kAttackExtreme;
}

// Calls back only a detachment whose parent stands in the same hex, and does one recall per call.
bool AIMove::RecallSkirmishers(const Hex& hex, bool parentMoved, List<Hex>& hexes) {
    if (HexView(hex).side != SideToMove()) {
        return false;
    }
    for (int position = 1;; ++position) {
        UnitState* detachment = StackUnitAt(hex, position);
        if (detachment == nullptr) {
            return false;
        }
        if (!UnitRole::IsSkirmisher(*detachment)) {
            continue;
        }
        const UnitState* parent =
            FindDetachmentParent(*detachment, hex.x, hex.y, LineLimit(*detachment));
        // With parentMoved, a parent at value20 2 cannot take in a detachment at 3, while equal
        // values pass. The parent must also be in a place or state where skirmishers are held in.
        if (parent == nullptr || parent->Has(UnitFlag::Disordered) ||
            (parentMoved && parent->value20 < detachment->value20) ||
            !SkirmisherHold(hex, *parent)) {
            continue;
        }
        UnitSelection selection(hex);
        selection.Add(position);
        if (!ChangeSkirmishers(selection, false)) {
            continue;
        }
        // The parent took the detachment in (or is it, sent out whole): named where it stands.
        UnitSelection named(hex);
        int at = 0;
        // The parent is looked up by address, because the change may have altered the stack and
        // its old position cannot be relied on.
        for (const UnitState& unit : *HexView(hex).units) {
            ++at;
            if (&unit == parent) {
                named.Add(at);
            }
        }
        WriteCommandMessage("Recalling skirmishers", named, CharString());
        ListAppend(hexes, hex);
        return true;
    }
}

// A unit without an item gets the three-rank limit.
int AIMove::LineLimit(const UnitState& unit) const {
    return unit.item != nullptr && unit.item->IsTwoRankLine() ? parameters.values.twoLineInfantry
                                                              : parameters.values.threeLineInfantry;
}

// Answers only for units whose detachment state matches withDetachment; for the others it returns
// false, which means "not judged" rather than strong.
bool AIMove::IsTooWeakForSkirmishers(const UnitState& unit, bool withDetachment) const {
    const bool out = unit.Has(UnitFlag::DetachmentParent);
    if (unit.item == nullptr || out != withDetachment || (UnitRole::IsSkirmisher(unit) && !out)) {
        return false;
    }
    const int full = unit.item->Strength();
    // The limit is capped at full strength, so a small unit is not measured against a line it
    // could never fill. With full strength 600 and a limit of 500, line is 500 and the threshold
    // 333 for light units, 375 for others.
    const int line = std::min(LineLimit(unit), full);
    const int threshold = unit.item->IsLight() ? 2 * line / 3 : 3 * line / 4;
    if (!withDetachment) {
        return unit.strength < threshold;
    }
    // The share sent out is counted back in. With full strength 600 and a fraction of 6 that adds
    // 100: against 375, a parent of 280 passes with 380 and one of 270 is too weak with 370.
    return unit.strength + full / parameters.values.skirmisherFraction < threshold;
}

// One hex is added to the charge range, so with a range of 6 cavalry at 7 is still close.
bool AIMove::EnemyCavalryClose(const Hex& hex) const {
    return HexView(hex).distance[kCavalryMap] <= aiParameters[AIParameters::ChargeRange] + 1;
}

int AIMove::SideApproachReach() const {
    return aiParameters.ForSide(AIParameters::FormationReachFirstSide, SideToMove());
}

// Skirmishers are kept in for any of three reasons: cavalry close in open terrain, too little
// strength, or an enemy beyond the side's formation reach, where a screen has no use yet.
bool AIMove::SkirmisherHold(const Hex& hex, const UnitState& unit) {
    if (EnemyCavalryClose(hex) && IsOpenTerrain(hex)) {
        return true;
    }
    // A detachment is judged by its parent's strength, a whole unit by its own.
    const bool weak =
        UnitRole::IsSkirmisher(unit) ? ParentTooWeak(unit) : IsTooWeakForSkirmishers(unit, false);
    return weak || EnemyDistanceAt(hex) > SideApproachReach();
}

// Searches around cursor, not around a hex given by the caller, so cursor must be where the
// detachment stands. at is reset first and remains unset when no parent is found.
UnitState* AIMove::FindScreenParent(const UnitState& detachment, Hex& at) {
    at = Hex();
    if (!InBounds(cursor.x, cursor.y)) {
        return nullptr;
    }
    // A whole unit sent out is its own parent, standing where it stands.
    if (detachment.Has(UnitFlag::DetachmentParent)) {
        at = cursor;
        return const_cast<UnitState*>(&detachment);
    }
    const int radius = aiParameters[AIParameters::MapRange];
    const int side = SideToMove();
    const int limit = LineLimit(detachment);
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    ClipSquare(cursor.x, cursor.y, radius, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            // ClipSquare gives a square, and the distance test trims it to the true hex radius.
            // The first match in x, then y order is returned, which need not be the nearest.
            if (HexDistance(cursor.x, cursor.y, x, y) > radius || HexView(x, y).side != side) {
                continue;
            }
            if (UnitState* parent = FindDetachmentParent(detachment, x, y, limit)) {
                at = Hex(x, y);
                return parent;
            }
        }
    }
    return nullptr;
}

// A detachment whose parent cannot be found is not held back on this account.
bool AIMove::ParentTooWeak(const UnitState& detachment) {
    Hex at;
    const UnitState* parent = FindScreenParent(detachment, at);
    return parent != nullptr && IsTooWeakForSkirmishers(*parent, true);
}
