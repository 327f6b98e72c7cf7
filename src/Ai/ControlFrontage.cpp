// Where the subordinates of an order are sent: the two frontage points
// beside its target, and the assignment of one queued order to one of them.
#include <algorithm>
#include <climits>

#include "src/Ai/Control.h"
#include "src/Units/Item.h"
#include "src/util/Dice.h"
#include "src/util/HexGeometry.h"

namespace {

// A hex is "more extreme" by one of four measures, toward its smallest or
// largest value.
enum Measure { kSum, kColumn, kRow, kRowLessColumn };
// The sign turns both directions into one "greater than" test. For kSmallest, 3 beats 5 because -3
// is greater than -5.
struct Extreme {
    Measure measure;
    int sign; // -1 smallest, +1 largest
};

// An offset as multiples of the spacing e and its halves t and m.
struct Offset {
    // These are factors, not distances; Shifted multiplies them by the spacing of the order at
    // hand.
    int e, t, m;
};
constexpr Offset z{0, 0, 0}, pE{1, 0, 0}, mE{-1, 0, 0}, pT{0, 1, 0}, mT{0, -1, 0}, pM{0, 0, 1},
    mM{0, 0, -1};

// Per octant from the centre to the target: which taken hexes the points
// start from, and how they are moved (x1, y1, x2, y2), for attack orders and
// for the others.
struct FrontageRow {
    // The first extreme selects the start of p1, the second that of p2.
    Extreme first, second;
    Offset attack[4], other[4];
};
constexpr int kSmallest = -1, kLargest = 1;
// Indexed directly by OctantBetween, so the rows must stay in its numbering. In row 0 with e = 5,
// t = 2 and m = 3, an attack moves p1 by (-5, 0) and p2 by (2, -3).
constexpr FrontageRow kFrontageRows[8] = {
    {{kSum, kSmallest}, {kColumn, kLargest}, {mE, z, pT, mM}, {mT, pM, pE, z}},
    {{kColumn, kSmallest}, {kRowLessColumn, kSmallest}, {mT, mM, pE, z}, {mE, z, pT, pM}},
    {{kColumn, kLargest}, {kRowLessColumn, kLargest}, {pT, pM, mE, z}, {pE, z, mT, mM}},
    {{kSum, kLargest}, {kColumn, kSmallest}, {pE, z, mT, pM}, {pT, mM, mE, z}},
    {{kRow, kSmallest}, {kSum, kLargest}, {mM, pT, z, mE}, {z, pE, pM, mT}},
    {{kRowLessColumn, kLargest}, {kRow, kSmallest}, {z, mE, pM, pT}, {mM, mT, z, pE}},
    {{kRowLessColumn, kSmallest}, {kRow, kLargest}, {z, pE, mM, mT}, {pM, pT, z, mE}},
    {{kRow, kLargest}, {kSum, kSmallest}, {pM, mT, z, pE}, {z, mE, mM, pT}},
};

long long MeasureOf(Measure measure, const Hex& hex) {
    switch (measure) {
    case kSum:
        // Widened before adding, so that coordinates near the ends of int cannot overflow;
        // kRowLessColumn does the same.
        return static_cast<long long>(hex.x) + hex.y;
    case kColumn:
        return hex.x;
    case kRow:
        return hex.y;
    case kRowLessColumn:
        return static_cast<long long>(hex.y) - hex.x;
    }
    return 0;
}

bool MoreExtreme(const Extreme& extreme, const Hex& candidate, const Hex& current) {
    // Strict, so a hex that only equals the current one does not replace it.
    return extreme.sign * MeasureOf(extreme.measure, candidate) >
           extreme.sign * MeasureOf(extreme.measure, current);
}

// Taken hexes and spacings are bounded well inside int, so the sums stay exact.
long long Shifted(int coordinate, const Offset& offset, int e, int t, int m) {
    return static_cast<long long>(coordinate) + static_cast<long long>(offset.e) * e +
           static_cast<long long>(offset.t) * t + static_cast<long long>(offset.m) * m;
}

int Clamped(long long value, int size) {
    // Keeps a coordinate within 0 to size - 1: on a width of 100, -3 becomes 0 and 104 becomes 99.
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    return static_cast<int>(std::clamp<long long>(value, 0, std::max(size - 1, 0)));
}

// Spacings from a hostile parameter file stay far from overflow.
constexpr long long kLargestSpacing = 1 << 20;

} // namespace

bool Control::IsWaterOrMarsh(const Hex& hex) const {
    const int terrain = HexView(hex).terrain;
    return terrain == kWater || terrain == kMarsh;
}

// Derives the spacing from a command distance of the order's force. With a distance of 5, the
// first and last branches give 15 / 2 = 7 and the middle one gives 15; kAttackExtreme then halves
// these to 3 and 7.
int Control::FrontageSpacing(const AIOrder& order) const {
    const Item* organisation = order.organisation;
    if (organisation == nullptr) {
        // A spacing of 0 leaves the frontage points on the hexes they start from.
        return 0;
    }
    const int kind = organisation->Kind();
    const int force = organisation->force;
    long long d = 0;
    if (kind > kCorps) {
        d = 3LL * parameters.CommandDistance(kBrigade, force) / 2;
    } else if ((kind == kArmy || kind == kWing) && (headerFlags & 0x1) != 0) {
        d = 3LL * parameters.CommandDistance(kDivision, force);
    } else {
        d = 3LL * parameters.CommandDistance(kDivision, force) / 2;
    }
    if (order.kind == AIOrder::kAttackExtreme) {
        d /= 2;
    }
    return static_cast<int>(std::clamp<long long>(d, -kLargestSpacing, kLargestSpacing));
}

// Finds the two outer ends of the line formed by the target and the taken hexes, then steps
// outward from each by the spacing. With nothing taken yet both points are the target, so the
// first subordinate is aimed there.
void Control::FrontagePoints(const AIOrder& order, const Hex& centre, const List<Hex>& taken,
                             Hex& p1, Hex& p2) const {
    const Hex target = order.target;
    p1 = target;
    p2 = target;
    if (taken.IsEmpty()) {
        return;
    }
    const ObjectiveRecord& objective = *HexView(target).objective;
    const int side = OrderSide(order.organisation);
    // For an objective of negative value owned by the order's own side there is no frontage: both
    // points stay on the target.
    if (objective.value < 0 && side >= 0 && SideOfForce(objective.owner) == side) {
        return;
    }
    const FrontageRow& row = kFrontageRows[OctantBetween(centre.x, centre.y, target.x, target.y)];
    // Both searches start from the target, so it counts as part of the line even when it is not in
    // taken.
    for (const Hex& hex : taken) {
        if (MoreExtreme(row.first, hex, p1)) {
            p1 = hex;
        }
        if (MoreExtreme(row.second, hex, p2)) {
            p2 = hex;
        }
    }
    const int e = FrontageSpacing(order);
    const int t = e / 2;
    // Rounded up where t is rounded down, so that for a spacing of 0 or more the halves add up to
    // e: 7 gives 3 and 4.
    const int m = (e + 1) / 2;
    const Offset* moves = order.IsAttack() ? row.attack : row.other;
    const int width = Width();
    const int height = Height();
    p1 = Hex(Clamped(Shifted(p1.x, moves[0], e, t, m), width),
             Clamped(Shifted(p1.y, moves[1], e, t, m), height));
    p2 = Hex(Clamped(Shifted(p2.x, moves[2], e, t, m), width),
             Clamped(Shifted(p2.y, moves[3], e, t, m), height));
    // Tested after the clamp, so the terrain is read at a map position. Each point falls back to
    // the target on its own; the other may still stand.
    if (IsWaterOrMarsh(p1)) {
        p1 = target;
    }
    if (IsWaterOrMarsh(p2)) {
        p2 = target;
    }
}

bool Control::ChoosePoint(const AIOrder& order, const Hex& p1, const Hex& p2, int n,
                          Hex& point) const {
    // A point with no hex (the target of an order without one) loses to the other.
    if (!IsHex(p1) || !IsHex(p2) || p1 == p2) {
        point = IsHex(p1) ? p1 : p2;
        return IsHex(point);
    }
    // Alternates the criterion with n: an even n takes the point nearer the enemy, an odd n the
    // one nearer the target. Armies use the enemy distance throughout, as does an order whose
    // target is no hex to measure from.
    const bool byEnemy = n % 2 == 0 || order.organisation->Kind() == kArmy || !IsHex(order.target);
    const auto value = [&](const Hex& p) {
        return byEnemy ? HexView(p).distance[kEnemyMap] : HexDistance(p, order.target);
    };
    const int v1 = value(p1);
    const int v2 = value(p2);
    if (v1 != v2) {
        point = v1 < v2 ? p1 : p2;
    } else {
        point = RandomUniform(false) < 0.5 ? p2 : p1;
    }
    return true;
}

// Moves one order from queue to scratch with a target. False means that nothing could be chosen,
// in which case queue, scratch and taken are unchanged.
bool Control::Assign(const AIOrder& order, const Hex& centre, List<AIOrder>& scratch,
                     List<AIOrder>& queue, List<Hex>& taken, bool parentMounted,
                     bool parentArtillery) {
    Hex p1;
    Hex p2;
    FrontagePoints(order, centre, taken, p1, p2);
    // Counts the places on the frontage including the one now sought; it steers ChoosePoint and
    // the test for toTarget.
    const int n = ListCount(taken) + 1;
    ListNode<AIOrder>* choice = nullptr;
    Hex point;
    // An attack looks for the closest pairing of queued order and point, so the order and its hex
    // are settled together. For the other kinds the point is chosen first and the nearest order
    // goes there.
    if (order.IsAttack()) {
        int best = INT_MAX;
        ListIterator<AIOrder> it(queue);
        while (ListNode<AIOrder>* node = ListNext(it)) {
            const OrgSummary& summary = SummaryOfOrder(node->value);
            if (!summary.HasStrength()) {
                continue;
            }
            for (const Hex& p : {p1, p2}) {
                if (!IsHex(p)) {
                    continue;
                }
                const int distance = HexDistance(summary.Centre(), p);
                // On a tie a later pairing replaces the earlier one with a chance of one half, so
                // this loop consumes a random draw for each tie.
                if (distance < best || (distance == best && RandomUniform(false) < 0.5)) {
                    best = distance;
                    choice = node;
                    point = p;
                }
            }
        }
    } else if (order.organisation != nullptr && ChoosePoint(order, p1, p2, n, point)) {
        // False, because queued orders may still carry their former kind after a change of the
        // parent.
        choice = NearestOrder(queue, point, false);
    }
    if (choice == nullptr) {
        return false;
    }
    const OrgSummary& summary = SummaryOfOrder(choice->value);
    // Formations that differ from the parent's character go to the target itself instead of taking
    // a place in the line.
    const bool toTarget = (summary.allArtillery && !parentArtillery) ||
                          (summary.allMounted && !parentMounted) || n % 4 == 0 ||
                          IsWaterOrMarsh(point);
    // Copied before the node is removed from the queue below.
    AIOrder copy = choice->value;
    const Hex target = toTarget ? order.target : point;
    copy.SetOrder(order.kind, target.x, target.y, 0);
    // An order sent to the target takes no frontage place, so it neither widens the line nor
    // raises n for the next call.
    if (!toTarget) {
        ListAppend(taken, point);
    }
    copy.flags &= ~(AIOrder::kWeak | AIOrder::kArrived);
    if (summary.IsWeak()) {
        copy.flags |= AIOrder::kWeak;
    }
    ListRemove(queue, choice);
    ListAppend(scratch, copy);
    return true;
}
