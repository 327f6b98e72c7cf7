// Crossings of hexsides: blocked sides, roads, fords and bridges.
#include <algorithm>

#include "src/Base/MapCell.h"
#include "src/Rules/Count.h"
#include "src/Units/UnitRole.h"

// A hexside can be recorded in either of the two hexes it parts, so both are asked, and one record
// is enough. At the map edge Neighbour fails and the hex's own record decides alone.
bool Count::HexsideCarries(const Hex& hex, Direction d, int feature) const {
    if (FeatureSidesAt(hex.x, hex.y, feature).Contains(d)) {
        return true;
    }
    Hex other;
    return Neighbour(d, hex.x, hex.y, other) &&
           FeatureSidesAt(other.x, other.y, feature).Contains(OppositeDirection(d));
}

// Gathers the features of one hexside as a mask, bit k for feature k, so that a caller can test
// several of them after a single lookup. A feature counts when either of the two cells records it,
// as in HexsideCarries.
unsigned Count::HexsideFeatures(const Hex& hex, Direction d) const {
    unsigned features = 0;
    const MapCell& own = CellAt(hex.x, hex.y);
    for (int k = 0; k < kFeatureCount; ++k) {
        features |= own.features[k].Contains(d) ? 1u << k : 0u;
    }
    Hex other;
    if (Neighbour(d, hex.x, hex.y, other)) {
        const MapCell& cell = CellAt(other.x, other.y);
        // The neighbour names the shared side from its own centre, so its sets are asked for the
        // opposite direction.
        const Direction back = OppositeDirection(d);
        for (int k = 0; k < kFeatureCount; ++k) {
            features |= cell.features[k].Contains(back) ? 1u << k : 0u;
        }
    }
    return features;
}

namespace {

// Uses the bit layout of HexsideFeatures. Rail belongs to the mask, so a railway carries a creek
// crossing just as a road does.
constexpr unsigned kRoadFeatures = 1u << kPath | 1u << kRoad | 1u << kPike | 1u << kRail;

bool CarriesRoad(unsigned features) {
    return (features & kRoadFeatures) != 0;
}

} // namespace

// A kHigh side blocks in any weather, with or without a road. A creek blocks only while it is not
// frozen and no path, road, pike or rail crosses it. Bridges are not asked here; IsBridgedHexside
// answers for them.
bool Count::IsBlockedHexside(const Hex& hex, Direction d) const {
    const unsigned features = HexsideFeatures(hex, d);
    if (CarriesFeature(features, kHigh)) {
        return true;
    }
    return !IsFrozen() && CarriesFeature(features, kCreek) && !CarriesRoad(features);
}

// The counterpart of the creek test in IsBlockedHexside: an unfrozen creek with a road over it is
// true here and does not block there. Under frost there is nothing to cross, so the answer is
// false.
bool Count::RoadCrossesCreek(const Hex& hex, Direction d) const {
    if (IsFrozen()) {
        return false;
    }
    const unsigned features = HexsideFeatures(hex, d);
    return CarriesFeature(features, kCreek) && CarriesRoad(features);
}

bool Count::RoadCrossesStream(const Hex& hex, Direction d) const {
    if (IsFrozen()) {
        return false;
    }
    const unsigned features = HexsideFeatures(hex, d);
    return CarriesFeature(features, kStream) && CarriesRoad(features);
}

// A bridge is stored in one hex with the direction it spans, so the records of both hexes are
// tried, each in either direction. The strength must reach the load: a bridge of 100 bears a load
// of 100 but not one of 150. Both hexes are tested for bounds before their records are read.
bool Count::IsBridgedHexside(const Hex& a, const Hex& b, int load) const {
    const Direction d = HexDirectionBetween(a.x, a.y, b.x, b.y);
    if (!d.IsValid() || !InBounds(a.x, a.y) || !InBounds(b.x, b.y)) {
        return false;
    }
    const auto spans = [&](const BridgeRecord& bridge) {
        return bridge.strength >= load &&
               (bridge.direction == d || bridge.direction == OppositeDirection(d));
    };
    // The bridge in the start hex counts only when the move ends on land, while the one in the
    // target hex counts whatever the terrain.
    if (spans(bridges(a.x, a.y)) && TerrainAt(b.x, b.y) != kWater) {
        return true;
    }
    return spans(bridges(b.x, b.y));
}

// A path with water at either end is a ford, so the answer is the same for going in and coming
// out.
bool Count::IsFordMove(const Hex& a, const Hex& b) const {
    const Direction d = HexDirectionBetween(a.x, a.y, b.x, b.y);
    if (!d.IsValid()) {
        return false;
    }
    const bool water = TerrainAt(a.x, a.y) == kWater || TerrainAt(b.x, b.y) == kWater;
    return water && HexsideCarries(a, d, kPath);
}

// Movers above 1 are refused outright. With 0 movers the test of the target stack is passed over
// and the hexside alone decides.
bool Count::IsRoadMove(const Hex& a, const Hex& b, int movers, int load, bool enemyAllowed) const {
    const Direction d = HexDirectionBetween(a.x, a.y, b.x, b.y);
    if (!d.IsValid() || movers > 1) {
        return false;
    }
    // Road movement is for a single unit: it may not join other units.
    if (movers == 1 && CountNonLeaders(b.x, b.y) > 0) {
        // A start hex without a side gives a negative value; the side in play then stands in for
        // it.
        const int own = SideOfHex(a.x, a.y) >= 0 ? SideOfHex(a.x, a.y) : side;
        const bool enemy = SideOfHex(b.x, b.y) == OtherSide(own);
        // Units of the mover's own side in the target hex bar the move even when enemyAllowed is
        // set.
        if (!(enemy && enemyAllowed)) {
            return false;
        }
    }
    const unsigned features = HexsideFeatures(a, d);
    // Rail alone does not make a road move, although it is in kRoadFeatures.
    return CarriesFeature(features, kPike) || CarriesFeature(features, kRoad) ||
           CarriesFeature(features, kPath) || IsBridgedHexside(a, b, load) || IsFordMove(a, b);
}

// Looks at the neighbours only, not at the hex itself, and returns the first hit in the order of
// directions from Up. A record without a valid direction is passed over, whatever its strength.
// Hex() stands for none found.
Hex Count::FindDamagedBridge(const Hex& hex) const {
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!Neighbour(d, hex.x, hex.y, n)) {
            continue;
        }
        const BridgeRecord& bridge = bridges(n.x, n.y);
        if (bridge.direction.IsValid() && bridge.strength < kDamagedBridge) {
            return n;
        }
    }
    return Hex();
}

// The load is on the scale of BridgeRecord::strength. Kinds and types not named here weigh 1, the
// least value BridgeLoad gives.
int Count::UnitBridgeLoad(const UnitState& unit) {
    switch (UnitRole::KindOf(unit)) {
    case kLeaderKind:
        return 50;
    case kSupplyKind:
        return 150;
    case kUnitKind:
        break;
    default:
        return 1;
    }
    switch (UnitRole::TypeOf(unit)) {
    case kInfantry:
        return 50;
    case kCavalry:
        return 100;
    case kArtillery:
    case kHorseArtillery:
        return 150;
    default:
        return 1;
    }
}

// Positions in a selection count from 1, so anything lower is refused. The pointer leads into the
// stack's own list node and must not be kept once that unit leaves the list.
const UnitState* Count::SelectedUnit(const UnitSelection& selection, int i) const {
    const Hex& hex = selection.hex;
    if (!InBounds(hex.x, hex.y) || i < 0 || i >= selection.Size() || selection.positions[i] < 1) {
        return nullptr;
    }
    const ListNode<UnitState>* node = ListAt(stacks(hex.x, hex.y), selection.positions[i]);
    return node == nullptr ? nullptr : &node->value;
}

// The heaviest unit decides, not the sum: infantry of 50 with a battery of 150 needs a bridge of
// 150, not 200. An empty selection gives 1.
int Count::BridgeLoad(const UnitSelection& selection) const {
    int load = 1;
    for (int i = 0; i < selection.Size(); ++i) {
        if (const UnitState* unit = SelectedUnit(selection, i)) {
            load = std::max(load, UnitBridgeLoad(*unit));
        }
    }
    return load;
}
