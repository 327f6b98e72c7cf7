// Where organisations stand, for the map display: the rectangle of each
// one's units with its commander's hex, and the targets and dates of the
// A/I script orders given to an organisation or its superiors.
#include <set>

#include "src/Rules/Scenario.h"
#include "src/Units/AIScriptOrder.h"
#include "src/Units/UnitRole.h"

namespace {

// One unit may widen several entries, one for each listed organisation above it; entries without
// an item are skipped.
void Widen(List<ItemExtent>& extents, const UnitState& unit, const Hex& hex) {
    for (ItemExtent& extent : extents) {
        if (extent.item == nullptr || !extent.item->IsAncestorOf(unit.item)) {
            continue;
        }
        // Only a commanding leader goes through Add; other units widen the rectangle alone.
        // ItemLocation later prefers the single hex in `last` to the rectangle.
        if (unit.IsCommandingLeader()) {
            extent.Add(hex);
        } else {
            extent.rect.Include(hex);
        }
    }
}

} // namespace

// Fills only the entries already listed, so CollectScriptItems has to run first if script
// organisations are wanted.
void Scenario::ComputeItemExtents(List<ItemExtent>& extents) const {
    // Computed afresh, so a list kept by the display does not grow stale.
    for (ItemExtent& extent : extents) {
        extent.rect = HexRect();
        extent.last = Hex();
    }
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            for (const UnitState& unit : stacks(x, y)) {
                Widen(extents, unit, Hex(x, y));
            }
        }
    }
    // Units still in the schedule count at their arrival hex; an entry whose hex is off the map
    // has no place to show and is left out.
    for (const ReinforcementEntry& entry : reinforcements) {
        if (!InBounds(entry.stack.hex.x, entry.stack.hex.y)) {
            continue;
        }
        for (const UnitState& unit : entry.stack.units) {
            Widen(extents, unit, entry.stack.hex);
        }
    }
}

Hex Scenario::ItemLocation(const List<ItemExtent>& extents, const Item* record) {
    for (const ItemExtent& extent : extents) {
        if (extent.item != record) {
            continue;
        }
        if (extent.last != Hex()) {
            return extent.last;
        }
        if (!extent.rect.IsEmpty()) {
            // Whole-number midpoint: columns 3 to 8 and rows 2 to 5 give (5, 3). The hex may hold
            // none of the organisation's units.
            return Hex((extent.rect.minX + extent.rect.maxX) / 2,
                       (extent.rect.minY + extent.rect.maxY) / 2);
        }
        return Hex();
    }
    return Hex();
}

template <class Visit>
void Scenario::VisitScriptOrders(int forSide, const Item* record, Visit visit) const {
    // With no valid script selected the visitor is not called, so the callers below keep their
    // "none" result.
    if (aiScriptSelected < 0 || aiScriptSelected >= static_cast<int>(aiScripts.size())) {
        return;
    }
    for (const AIScriptOrder& order :
         aiScripts[static_cast<std::size_t>(aiScriptSelected)].orders) {
        if (order.item == nullptr || SideOfForce(order.item->force) != forSide) {
            continue;
        }
        // A null record takes in all of the side's orders, which CollectScriptItems relies on.
        if (record == nullptr || order.item->IsAncestorOf(record)) {
            visit(order);
        }
    }
}

void Scenario::CollectScriptItems(int forSide, List<ItemExtent>& extents) const {
    // Seeded with the items already listed, so a second call, or a call for the other side,
    // appends no duplicates.
    std::set<const Item*> listed;
    for (const ItemExtent& extent : extents) {
        listed.insert(extent.item);
    }
    VisitScriptOrders(forSide, nullptr, [&](const AIScriptOrder& order) {
        if (listed.insert(order.item).second) {
            ListAppend(extents, ItemExtent(order.item));
        }
    });
}

Hex Scenario::PreviousScriptHex(int forSide, const AIScriptOrder& given) const {
    const AIScriptOrder* latest = nullptr;
    VisitScriptOrders(forSide, given.item, [&](const AIScriptOrder& order) {
        // Both comparisons are strict: an order of the same date as the given one does not count,
        // and of two equally late orders the first listed stays. With orders at 10:00, 12:00 and
        // 14:00 and the last one given, the 12:00 target is returned.
        if (order.date < given.date && (latest == nullptr || latest->date < order.date)) {
            latest = &order;
        }
    });
    return latest != nullptr ? latest->target : Hex();
}

Date Scenario::NextScriptDate(int forSide, const AIScriptOrder& given) const {
    // Returned when no later order exists, so a caller has to compare with this date before using
    // the result.
    const Date none(1850, 1, 1, 12, 0);
    const AIScriptOrder* earliest = nullptr;
    VisitScriptOrders(forSide, given.item, [&](const AIScriptOrder& order) {
        if (given.date < order.date && (earliest == nullptr || order.date < earliest->date)) {
            earliest = &order;
        }
    });
    return earliest != nullptr ? earliest->date : none;
}
