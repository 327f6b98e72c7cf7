// The area walk of the current order, the whole-map sweep, and the areas of
// a side's orders.
#include <algorithm>

#include "src/Ai/AI.h"
#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"

namespace {

// Where the walk of a code starts in the area.
Hex ScanStart(const HexRect& area, int code) {
    // Bit 0 of the code starts x at its high end, bit 1 does the same for y: code 2 starts at
    // minX, maxY.
    const bool xDown = (code & 1) != 0;
    const bool yDown = (code & 2) != 0;
    return Hex(xDown ? area.maxX : area.minX, yDown ? area.maxY : area.minY);
}

// A unit whose nearness to the enemy the walk measures.
bool MeasuresEnemyDistance(const UnitState& unit, const Item* formation) {
    return unit.item != nullptr && unit.Formation() == formation &&
           !unit.Has(UnitFlag::Routed | UnitFlag::Uncrewed | UnitFlag::Fixed) &&
           !UnitRole::IsArtillery(unit) && !UnitRole::IsLeader(unit) && !UnitRole::IsSupply(unit);
}

} // namespace

// Puts the cursor on the first hex of the current order's area. NextScanHex moves on from there,
// so a caller has to work the cursor's hex before asking for the next one or the first is skipped.
void AI::StartScan() {
    if (orderBook.current == nullptr) {
        // A default Hex stands for no hex, which the walks below take as their end.
        cursor = Hex();
        scanCode = 1;
        return;
    }
    const AIOrder& order = orderBook.current->value;
    scanCode = order.ScanCode();
    // Outside phase 0 the enemy distances are not measured again and keep their earlier values.
    if (CurrentPhase() == 0) {
        ScanEnemyDistances(order);
    }
    cursor = order.area.IsEmpty() ? Hex() : ScanStart(order.area, scanCode);
}

void AI::ScanEnemyDistances(const AIOrder& order) {
    // When no unit counts, the minimum stays above the maximum (INT_MAX against INT_MIN), so the
    // pair is no usable range.
    enemyDistanceMin = INT_MAX;
    enemyDistanceMax = INT_MIN;
    const HexRect& area = order.area;
    if (area.IsEmpty()) {
        return;
    }
    const int side = SideToMove();
    // The area may reach past the map; the loops are clipped to it before HexView is asked.
    for (int x = std::max(area.minX, 0); x <= area.maxX && x < Width(); ++x) {
        for (int y = std::max(area.minY, 0); y <= area.maxY && y < Height(); ++y) {
            const AIHexView view = HexView(x, y);
            if (view.side != side) {
                continue;
            }
            // One matching unit is enough, because the distance belongs to the hex and not to the
            // unit.
            const bool counts =
                std::any_of(view.units->begin(), view.units->end(), [&order](const UnitState& u) {
                    return MeasuresEnemyDistance(u, order.organisation);
                });
            if (counts) {
                const int d = view.distance[kEnemyMap];
                enemyDistanceMin = std::min(enemyDistanceMin, d);
                enemyDistanceMax = std::max(enemyDistanceMax, d);
            }
        }
    }
}

// Codes below 4 run along x and then step y; the others run along y and then step x. With x 2..4,
// y 5..6 and code 1 the walk goes (4,5), (3,5), (2,5), (4,6), (3,6), (2,6) and ends.
bool AI::NextScanHex() {
    if (cursor == Hex() || orderBook.current == nullptr ||
        orderBook.current->value.area.IsEmpty()) {
        cursor = Hex();
        return false;
    }
    const HexRect& area = orderBook.current->value.area;
    // The directions come from the code stored by StartScan, while the area is read anew at each
    // step, so an area changed during the walk moves the point where a line turns.
    const bool xDown = (scanCode & 1) != 0;
    const bool yDown = (scanCode & 2) != 0;
    const int dx = xDown ? -1 : 1;
    const int dy = yDown ? -1 : 1;
    const int firstX = xDown ? area.maxX : area.minX;
    const int firstY = yDown ? area.maxY : area.minY;
    Hex next = cursor;
    if (scanCode < 4) {
        next.x += dx;
        if (next.x < area.minX || next.x > area.maxX) {
            next.x = firstX;
            next.y += dy;
        }
    } else {
        next.y += dy;
        if (next.y < area.minY || next.y > area.maxY) {
            next.y = firstY;
            next.x += dx;
        }
    }
    // The step after the last line leaves the area, which clears the cursor; further calls then
    // return false until a new start.
    cursor = area.Contains(next.x, next.y) ? next : Hex();
    return cursor != Hex();
}

void AI::StartMapSweep() {
    cursor = Width() > 0 && Height() > 0 ? Hex(0, 0) : Hex();
}

bool AI::NextMapHex() {
    if (cursor == Hex()) {
        return false;
    }
    // Goes row by row: on a map 10 wide, (9,0) is followed by (0,1).
    Hex next(cursor.x + 1, cursor.y);
    if (next.x >= Width()) {
        next = Hex(0, cursor.y + 1);
    }
    cursor = InBounds(next.x, next.y) ? next : Hex();
    return cursor != Hex();
}

// The result points into the order book's own node, so it must not be kept once that order may be
// removed.
const AIOrder* AI::OrderOf(const Item* organisation) const {
    const AIOrderBook::Node* node = orderBook.Find(organisation);
    return node == nullptr ? nullptr : &node->value;
}

int AI::OrderKindOf(const Item* organisation) const {
    const AIOrder* order = OrderOf(organisation);
    // A missing order and a held order of this kind look the same to the caller; OrderOf tells
    // them apart.
    return order == nullptr ? AIOrder::kNoOrder : order->kind;
}

const AIOrder* AI::OrderForUnit(const UnitState& unit) const {
    if (unit.item == nullptr) {
        return nullptr;
    }
    const AIOrder* own = OrderOf(unit.item);
    // A unit's own order goes before that of its formation.
    return own != nullptr ? own : OrderOf(unit.Formation());
}

// A unit without an order is neither attacking nor defending, so false here does not mean that it
// defends.
bool AI::IsAttacking(const UnitState& unit) const {
    const AIOrder* order = OrderForUnit(unit);
    return order != nullptr && order->IsAttack();
}

bool AI::IsDefending(const UnitState& unit) const {
    const AIOrder* order = OrderForUnit(unit);
    return order != nullptr && order->IsDefend();
}

void AI::RebuildAreas(int side) {
    if (side != 0 && side != 1) {
        return;
    }
    // The areas are emptied first so that hexes the units have left drop out. Arrived groups are
    // not covered here, so WidenFromArrivals has to run after this, not before.
    orderBook.EmptyAreas(side);
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            const AIHexView view = HexView(x, y);
            if (view.side != side) {
                continue;
            }
            for (const UnitState& unit : *view.units) {
                orderBook.WidenToHex(unit, x, y);
            }
        }
    }
}

void AI::WidenFromArrivals(int side) {
    if (side != 0 && side != 1) {
        return;
    }
    for (const UnitStack& group : arrived[side]) {
        // A group whose hex is off the map widens nothing.
        if (!InBounds(group.hex.x, group.hex.y)) {
            continue;
        }
        for (const UnitState& unit : group.units) {
            orderBook.WidenToHex(unit, group.hex.x, group.hex.y);
        }
    }
}

void AI::StartFirstOrder() {
    const int s = SideToMove();
    if (orderBook.Count(s) == 0) {
        orderBook.current = nullptr;
        cursor = Hex();
        return;
    }
    // Sorted before the pick, as the sort can change which order is at the front.
    orderBook.SortBySequence(s);
    orderBook.current = ListAt(orderBook.Orders(s), 1);
    StartScan();
}
