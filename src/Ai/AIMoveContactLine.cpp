// The area advance of an order: each unit of the cursor hex is led to its
// place on the order's line, inside a band of distances from the enemy.
#include <algorithm>
#include <climits>
#include <vector>

#include "src/Ai/AIMove.h"
#include "src/Units/UnitRole.h"

namespace {

// The band of a single-arm formation lies this far either side of the
// order's enemy distances.
constexpr int kBandMargin = 6;
// Near limits that LineBand sets as minimums: units stop at this distance instead of closing in.
constexpr int kColumnNear = 4;
constexpr int kMarchNear = 3;
constexpr int kChargeNear = 3;

// The arm of a unit type, as a bit.
int ArmBit(const UnitState& unit) {
    if (UnitRole::IsArtillery(unit)) {
        return 2;
    }
    return UnitRole::IsCavalry(unit) ? 4 : (UnitRole::IsInfantry(unit) ? 1 : 0);
}

} // namespace

// Counts the different arms, from 0 to 3, that the formation has among its combat units in the
// order's area. Infantry and cavalry give the bits 1 and 4, arms is 5, and the sum is 1 + 0 + 1 =
// 2.
int AIMove::ArmsInArea(const Item* formation, const AIOrder& order) const {
    if (formation == nullptr || order.area.IsEmpty()) {
        return 0;
    }
    int arms = 0;
    const HexRect& area = order.area;
    for (int x = area.minX; x <= area.maxX; ++x) {
        for (int y = area.minY; y <= area.maxY; ++y) {
            const AIHexView view = HexView(x, y);
            if (view.side != side) {
                continue;
            }
            for (const UnitState& unit : *view.units) {
                if (UnitRole::IsCombatUnit(unit) && formation->IsAncestorOf(unit.item)) {
                    arms |= ArmBit(unit);
                }
            }
        }
    }
    return (arms & 1) + ((arms >> 1) & 1) + ((arms >> 2) & 1);
}

// Sets the distances that ContactStopsBefore enforces. The start is a near limit of 1 and no far
// limit (-1); a formation of a single arm gets a band, and the selection's state then adjusts the
// near limit.
void AIMove::LineBand(const UnitState& unit, const UnitSelection& selection, const AIOrder& order,
                      bool march, int& nearLimit, int& farLimit) const {
    nearLimit = 1;
    farLimit = -1;
    if (ArmsInArea(unit.Formation(), order) == 1) {
        // These extremes mean that no enemy distance was recorded, and the arithmetic below would
        // overflow on INT_MIN.
        if (enemyDistanceMin == INT_MAX || enemyDistanceMax == INT_MIN) {
            farLimit = aiParameters[AIParameters::MapRange];
        } else {
            const int low = enemyDistanceMax - kBandMargin;
            const int high = enemyDistanceMin + kBandMargin;
            // The two bounds can cross. Distances 4 to 9 give 3 and 10 directly, while 2 to 20
            // give low 14 and high 8, which min and max put in order.
            nearLimit = std::min(low, high);
            farLimit = std::max(low, high);
        }
    }
    // The first matching case decides. A square drops the band altogether, while the other cases
    // only raise the near limit.
    if (AllSelectedInSquare(selection)) {
        nearLimit = 1;
        farLimit = -1;
    } else if (AnySelectedArtillery(selection)) {
        nearLimit = std::max(nearLimit, EngagementRange(unit));
    } else if (AllSelectedCharging(selection)) {
        nearLimit = std::max(nearLimit, kChargeNear);
    } else if (AnySelectedMountedCavalry(selection)) {
        nearLimit = std::max(nearLimit, aiParameters[AIParameters::ChargeRange]);
    } else if (!march) {
        // Units in column halt four hexes off unless the cursor hex is disorder terrain or
        // formation changes are held.
        if (!FormationChangesHeld() && unit.Has(UnitFlag::Column) && nearLimit < kColumnNear &&
            !IsDisorderTerrain(cursor.x, cursor.y, true)) {
            nearLimit = kColumnNear;
        }
    } else if (nearLimit <= 2 && (order.flags & AIOrder::kCrossing) == 0 &&
               !IsSideExitHex(order.target, UnitRole::SideOf(unit))) {
        nearLimit = kMarchNear;
    }
}

// Picks a way point for one unit of the cursor hex and moves it with its leaders. The arm's line
// hex is chosen by pointer before the move, so the unit isn't read again after fire that may have
// taken it.
bool AIMove::BuildLine(int position, AIOrder& order, List<Hex>& hexes) {
    const Hex start = cursor;
    const UnitState* unit = StackUnitAt(start, position);
    if (unit == nullptr) {
        return false;
    }
    const bool march = IsMarching(order);
    const int type = UnitRole::TypeOf(*unit);
    Hex* lineHex = type == kInfantry    ? &infantryLineHex
                   : type == kArtillery ? &artilleryLineHex
                   : type == kCavalry   ? &cavalryLineHex
                                        : nullptr;
    // Three cases: near the enemy the unit extends the line of its arm; an arriving commander
    // opens a new line on his hex when the order isn't marching; otherwise the unit heads for the
    // destination.
    if (wayPoint != Hex() && EnemyDistanceAt(wayPoint) <= AIStackRange(side)) {
        if (lineHex != nullptr && *lineHex != Hex()) {
            wayPoint = *lineHex;
        }
        wayPoint = FindLineHex(wayPoint, *unit);
    } else if (order.commanderHex != Hex() && order.commander.Has(UnitFlag::ArrivingLeader) &&
               !march) {
        wayPoint = commanderHex = order.commanderHex;
        commanderHexMode = 1;
    } else {
        wayPoint = destination;
    }
    UnitSelection selection(start);
    selection.Add(position);
    AddLeadersTakenAlong(selection, unit->Formation(), true, march, true);
    int nearLimit = 1;
    int farLimit = -1;
    LineBand(*unit, selection, order, march, nearLimit, farLimit);
    const bool moved = ContactMove(start, selection, nearLimit, farLimit, order, march, hexes);
    // Stored even when the unit did not move, so the next unit of this arm searches from the same
    // way point.
    if (lineHex != nullptr) {
        *lineHex = wayPoint;
    }
    return moved;
}

// Handles one hex per call: an optional formation change, then the first unit that can move. True
// means an action took place and hexes and stepMessage describe it.
bool AIMove::AdvanceHexTest(AIOrder& order, List<Hex>& hexes) {
    const Hex hex = cursor;
    if (hex == Hex()) {
        return false;
    }
    // Comes before the test of the side, so a scanned hex without own units can still mark the
    // order as crossing.
    if (destination != Hex() &&
        CrossingTest(hex, destination, order, aiParameters[AIParameters::SkirmisherRange])) {
        order.flags |= AIOrder::kCrossing;
    }
    if (HexView(hex).side != side) {
        return false;
    }
    bool changed = false;
    CharString changeText;
    if ((order.flags & AIOrder::kCrossing) == 0 && OrderSeesEnemy(order)) {
        std::vector<const UnitState*> columns;
        for (const UnitState& unit : *HexView(hex).units) {
            if (unit.Has(UnitFlag::Column)) {
                columns.push_back(&unit);
            }
        }
        changed = FormationChangeTest(hex, hexes);
        if (changed) {
            // Saved now because stepMessage is rewritten by the move that may follow.
            changeText = stepMessage;
            // Addresses compared only: a unit the fire took is never read.
            bool left = false;
            for (const UnitState& unit : *HexView(hex).units) {
                for (const UnitState* before : columns) {
                    left = left || (before == &unit && !unit.Has(UnitFlag::Column));
                }
            }
            // A change that brought no unit out of column is the whole action; after a deployment
            // the loop below may also move a unit.
            if (!left) {
                return true;
            }
        }
    }
    for (int position = 1;; ++position) {
        const UnitState* unit = StackUnitAt(hex, position);
        if (unit == nullptr) {
            break;
        }
        // Skirmishers are not led singly; PutSkirmishersInFront can take them along with another
        // unit's move.
        if (!UnitRole::IsCombatUnit(*unit) || order.organisation == nullptr ||
            !order.organisation->IsAncestorOf(unit->item) ||
            unit->Has(UnitFlag::Routed | UnitFlag::Uncrewed | UnitFlag::Fixed) ||
            UnitRole::IsSkirmisher(*unit)) {
            continue;
        }
        // These marks keep a unit out only when the hex has not changed formation in this call.
        if (!changed && (unit->value20 != 0 || (unit->flags2 & UnitFlag::AIPassedOver2) != 0)) {
            continue;
        }
        if (MustHold(*unit, hex)) {
            continue;
        }
        if (BuildLine(position, order, hexes)) {
            // One action, one message: the change is told before the move that followed it.
            if (changed) {
                stepMessage = changeText + stepMessage;
            }
            return true;
        }
    }
    // The units deployed but none of them could move: the change is the action.
    if (changed) {
        stepMessage = changeText;
        // Moves that came to nothing must leave no hexes behind, so only the hex of the change is
        // reported.
        ListClear(hexes);
        ListAppend(hexes, hex);
    }
    return changed;
}
