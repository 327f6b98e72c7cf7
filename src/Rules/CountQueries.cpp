// Detachment reach and the small unit and hex queries of the other layers.
#include <algorithm>

#include "src/Base/MapCell.h"
#include "src/Rules/Count.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// The limit itself is out of reach: a distance of 3 passes, 4 does not.
constexpr int kDetachmentReach = 4;

} // namespace

// Takes the first unit of the same item that is not a skirmisher, scanning the map by columns; it
// does not look for the nearest. 0 means the same hex or that none was found, and
// DetachmentInReach accepts both.
int Count::DistanceToItem(const UnitState& unit, const Hex& hex) const {
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            for (const UnitState& other : stacks(x, y)) {
                if (other.item == unit.item && !UnitRole::IsSkirmisher(other)) {
                    return HexDistance(hex.x, hex.y, x, y);
                }
            }
        }
    }
    return 0;
}

// Only skirmishers detached from ordinary units are tied to their parent. Light, guard and
// skirmisher items act on their own, and the null test must stay ahead of the calls on the item.
bool Count::DetachmentInReach(const UnitState& unit, const Hex& hex) const {
    if (!UnitRole::IsSkirmisher(unit) || unit.item == nullptr || unit.item->IsLight() ||
        unit.item->IsGuard() || unit.item->IsSkirmisherUnit()) {
        return true;
    }
    return DistanceToItem(unit, hex) < kDetachmentReach;
}

bool Count::CanRally(const UnitState& unit, const Hex& hex) const {
    return DetachmentInReach(unit, hex);
}

// The cheapest way for column infantry into the hex: its terrain or any road type the hex records,
// on whichever side. Terrain at 4 with a road at 2 gives 2. A result of 0 means that nothing gives
// a cost of entry.
int Count::EntryCost(const Hex& hex) const {
    const MoveClassCosts& costs = parameters.values.moveCosts[kColumnInfantryClass];
    int terrain = TerrainAt(hex.x, hex.y);
    // Changed before the ford cost is worked out, so a path over frozen water does not pay for the
    // stream either.
    if (terrain == kWater && IsFrozen()) {
        terrain = kField;
    }
    int best = terrain >= 0 && terrain < kTerrainCount ? costs.terrain[terrain] : 0;
    // A path into water is a ford and costs the stream as well.
    const int ford = terrain == kWater ? costs.hexside[kStream] : 0;
    for (int k : {kPath, kRoad, kPike, kRail}) {
        int value = costs.hexside[k];
        // A path cost of 0 means closed and must stay 0; with the stream added it would look like
        // an open way. A cost of 3 with a stream of 2 becomes 5.
        if (k == kPath && value != 0) {
            value += ford;
        }
        if (FeatureSidesAt(hex.x, hex.y, k).IsEmpty() || value <= 0) {
            continue;
        }
        // A best of 0 stands for no entry so far, so it is replaced and not compared, or it would
        // win every minimum.
        best = best <= 0 ? value : std::min(best, value);
    }
    return WeatherScaled(std::max(best, 0));
}

// Accepts a road recorded on the neighbour's side of the hexside too, whereas EntryCost reads only
// the hex's own sets.
bool Count::HasRoad(const Hex& hex) const {
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        for (int k : {kPath, kRoad, kPike, kRail}) {
            if (HexsideCarries(hex, d, k)) {
                return true;
            }
        }
    }
    return false;
}

// True for an empty hex as well. A unit without an item has range 0 and so does not count as able
// to fire.
bool Count::HexCannotFire(const Hex& hex) const {
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        if (WeaponMaxRange(unit) > 0 && !unit.Has(UnitFlag::OutOfAmmunition)) {
            return false;
        }
    }
    return true;
}

// Only units with the Acted flag are looked at. A null item accepts any of them; otherwise the
// item must be the unit's formation or that formation's direct commander, and no higher level is
// searched.
bool Count::HasActiveUnitOf(const Hex& hex, const Item* item) const {
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        if (!unit.Has(UnitFlag::Acted)) {
            continue;
        }
        const Item* formation = unit.Formation();
        if (item == nullptr || formation == item ||
            (formation != nullptr && formation->Commander() == item)) {
            return true;
        }
    }
    return false;
}

bool Count::IsDeployedInfantryOrCavalry(const UnitState& unit, bool notInSquare) {
    if (!UnitRole::IsInfantry(unit) && !UnitRole::IsCavalry(unit)) {
        return false;
    }
    if (unit.Has(UnitFlag::Column | UnitFlag::Routed)) {
        return false;
    }
    return !notInSquare || !unit.Has(UnitFlag::Square);
}

bool Count::IsFormedInfantryColumn(const UnitState& unit) {
    return UnitRole::IsInfantry(unit) && unit.Has(UnitFlag::Column) &&
           !unit.Has(UnitFlag::Skirmisher | UnitFlag::Routed);
}

bool Count::IsMountedCavalry(const UnitState& unit) {
    return UnitRole::IsMountedCavalry(unit);
}
