// Step costs of the movement classes.
#include "src/Base/MapCell.h"
#include "src/Rules/Count.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

// The tables one class reads: most classes read their own, horse artillery
// mixes the cavalry and artillery tables.
struct Count::ClassTables {
    // The hexside tables are references into the parameters, so a ClassTables must not outlive the
    // MoveClassCosts it was built from.
    const HexsideValues& roads; // Path, Road, Pike and Rail values
    int streamValue;            // added to a Path into Water (a ford)
    // Held by value, so that HorseArtilleryCost can replace single entries without changing the
    // scenario's own table.
    TerrainValues terrain;
    const HexsideValues& hexside;
    int rate; // per level of elevation
};

Count::ClassTables Count::OwnTables(const MoveClassCosts& costs) {
    return {costs.hexside, costs.hexside[kStream], costs.terrain, costs.hexside, costs.elevation};
}

int Count::WeatherScaled(int cost) const {
    const long long percent = parameters.WeatherMoveCost(weather);
    const int scaled = static_cast<int>(static_cast<long long>(cost) * percent / 100);
    // Integer division can swallow a small surcharge: a cost of 1 at 150 percent comes out as 1
    // again, so it is raised to 2. A cost of 0 passes through unchanged and stays impossible.
    if (cost != 0 && scaled == cost && percent > 100) {
        return cost + 1;
    }
    // A cost of 0 means impossible, so good weather never scales a step down to it.
    if (cost > 0 && scaled < 1) {
        return 1;
    }
    return scaled;
}

int Count::HexsideCost(const Hex& a, const Hex& b, Direction d, const HexsideValues& table,
                       int rate) const {
    const Direction back = OppositeDirection(d);
    int cost = 0;
    for (int k = 0; k < kFeatureCount; ++k) {
        // Frozen water is no obstacle.
        if (IsRoadFeature(k) || (IsFrozen() && (k == kCreek || k == kStream))) {
            continue;
        }
        const bool onA = FeatureSidesAt(a.x, a.y, k).Contains(d);
        const bool onB = FeatureSidesAt(b.x, b.y, k).Contains(back);
        if (!onA && !onB) {
            continue;
        }
        // A table value of 0 closes the hexside, even if just the neighbour's side carries the
        // feature. The answer is -1 because 0 is a valid sum here, meaning no extra cost.
        if (table[k] == 0) {
            return -1;
        }
        // The side being left pays the full value. A feature found on the far side alone costs
        // half if its sidedness is 2, so a value of 3 adds 1, and nothing otherwise.
        if (onA) {
            cost += table[k];
        } else if (HexsideFeatureSidedness(k) == 2) {
            cost += table[k] / 2;
        }
    }
    const ParameterValues& v = parameters.values;
    // Works on both sides of the hexside are charged once.
    if (BreastworkSides(a.x, a.y).Contains(d) || BreastworkSides(b.x, b.y).Contains(back)) {
        cost += v.breastworkMovement;
    }
    // Fortifications count for the hex entered, not for the one left, and an abatis takes
    // precedence over a trench.
    if (HasFortification(b.x, b.y, 1)) {
        cost += v.abatisMovement;
    } else if (HasFortification(b.x, b.y, 2)) {
        cost += v.trenchMovement;
    }
    const int climb = ElevationLevelAt(b.x, b.y) - ElevationLevelAt(a.x, a.y);
    // Going down costs half of going up: at a rate of 2, climbing two levels adds 4, while
    // descending two gives -4 / -2 = 2. A single level down at a rate of 1 rounds to 0.
    cost += climb >= 1 ? climb * rate : (climb * rate) / -2;
    return cost;
}

int Count::TerrainCost(const Hex& a, const Hex& b, Direction d, const ClassTables& tables) const {
    int terrain = TerrainAt(b.x, b.y);
    if (terrain == kWater && IsFrozen()) {
        terrain = kField;
    }
    // A terrain code outside the table is treated as impassable instead of being used as an index.
    const int entry = terrain >= 0 && terrain < kTerrainCount ? tables.terrain[terrain] : 0;
    if (entry == 0) {
        return 0;
    }
    const int side = HexsideCost(a, b, d, tables.hexside, tables.rate);
    // The -1 of a closed hexside becomes 0 here, the value callers read as impossible; adding it
    // to the entry cost would make the step cheaper instead.
    return side < 0 ? 0 : entry + side;
}

int Count::RoadCost(const Hex& a, const Hex& b, Direction d, const ClassTables& tables) const {
    // The first match decides the price, so a bridge over a creek comes before any road type, and
    // a hexside with both Road and Path is charged as Road.
    if (RoadCrossesCreek(a, d)) {
        return parameters.values.bridgeMovementCost;
    }
    const unsigned features = HexsideFeatures(a, d);
    if (CarriesFeature(features, kRoad)) {
        return tables.roads[kRoad];
    }
    if (CarriesFeature(features, kPath)) {
        const int path = tables.roads[kPath];
        // Fording: frozen water is crossed as a field.
        const bool ford = TerrainAt(b.x, b.y) == kWater && !IsFrozen();
        // The ford surcharge is withheld from a Path value of 0, which would otherwise turn an
        // impossible step into a possible one. With a Path of 1 and a stream value of 2 the ford
        // costs 3.
        return path + (ford && path != 0 ? tables.streamValue : 0);
    }
    if (CarriesFeature(features, kPike)) {
        return tables.roads[kPike];
    }
    if (CarriesFeature(features, kRail)) {
        return tables.roads[kRail];
    }
    return parameters.values.bridgeMovementCost;
}

int Count::ClassCost(const Hex& hex, Direction d, int movers, int load, const ClassTables& tables,
                     bool roadAllowed) const {
    Hex to;
    // Tested ahead of the road, so a road does not open a blocked hexside.
    if (!Neighbour(d, hex.x, hex.y, to) || IsBlockedHexside(hex, d)) {
        return 0;
    }
    if (roadAllowed && IsRoadMove(hex, to, movers, load, true)) {
        // The road price is final: if it is 0 the step is impossible, with no second try at the
        // terrain cost.
        return WeatherScaled(RoadCost(hex, to, d, tables));
    }
    return WeatherScaled(TerrainCost(hex, to, d, tables));
}

int Count::LineInfantryCost(const UnitState& unit, const Hex& hex, Direction d) const {
    Hex to;
    if (!Neighbour(d, hex.x, hex.y, to) || IsBlockedHexside(hex, d)) {
        return 0;
    }
    const ClassTables tables = OwnTables(parameters.values.moveCosts[kLineInfantryClass]);
    int cost = TerrainCost(hex, to, d, tables);
    // Leaving the front arc costs extra, but an impossible step must stay 0. The surcharge is
    // added before the weather scaling and so grows with it.
    if (cost != 0 && !HexInArc(hex, unit.facing, to)) {
        cost += parameters.values.rearMove;
    }
    return WeatherScaled(cost);
}

int Count::ColumnInfantryCost(const Hex& hex, Direction d, int movers, int load) const {
    return ClassCost(hex, d, movers, load,
                     OwnTables(parameters.values.moveCosts[kColumnInfantryClass]), true);
}

int Count::CavalryCost(const Hex& hex, Direction d, int movers, int load, bool charging,
                       bool chargeExcess) const {
    // A charge gets no road rate. For a unit already beyond its allowance this cost serves as a
    // passability test, and the step then takes a flat 1 into open terrain and is impossible
    // elsewhere.
    const int cost = ClassCost(hex, d, movers, load,
                               OwnTables(parameters.values.moveCosts[kCavalryClass]), !charging);
    if (!chargeExcess || cost == 0) {
        return cost;
    }
    Hex to;
    // The result can be ignored because a cost other than 0 means ClassCost has already found this
    // neighbour.
    Neighbour(d, hex.x, hex.y, to);
    return IsOpenTerrain(to) ? 1 : 0;
}

int Count::ArtilleryCost(const Hex& hex, Direction d, int movers, int load) const {
    return ClassCost(hex, d, movers, load, OwnTables(parameters.values.moveCosts[kArtilleryClass]),
                     true);
}

int Count::HorseArtilleryCost(const Hex& hex, Direction d, int movers, int load) const {
    const MoveClassCosts& cavalry = parameters.values.moveCosts[kCavalryClass];
    const MoveClassCosts& artillery = parameters.values.moveCosts[kArtilleryClass];
    // Roads and most terrain are priced as for cavalry, while fords, hexsides and elevation are
    // priced as for artillery. The loop then takes three terrains over from the artillery table as
    // well.
    ClassTables tables{cavalry.hexside, artillery.hexside[kStream], cavalry.terrain,
                       artillery.hexside, artillery.elevation};
    for (int terrain : {kMarsh, kChateau, kRough}) {
        tables.terrain[terrain] = artillery.terrain[terrain];
    }
    return ClassCost(hex, d, movers, load, tables, true);
}

int Count::SupplyWagonCost(const Hex& hex, Direction d, int movers, int load) const {
    return ClassCost(hex, d, movers, load,
                     OwnTables(parameters.values.moveCosts[kSupplyWagonClass]), true);
}

int Count::ChargeExcessMovement(const UnitState& unit) const {
    if (!UnitRole::IsMountedCavalry(unit) || !unit.Has(UnitFlag::Charging)) {
        return 0;
    }
    // With an allowance of 12, 15 points spent give an excess of 3. At exactly 12 the excess is 0,
    // so the next step is still priced normally.
    const int excess = unit.value20 - parameters.CavalryAllowance(*unit.item);
    return excess > 0 ? excess : 0;
}

bool Count::IsBoatBorne(const UnitSelection& selection) const {
    bool any = false;
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit == nullptr || UnitRole::IsLeader(*unit)) {
            continue;
        }
        // Both flags are required together, and one unit lacking either decides for the whole
        // selection. Leaders are passed over, so a selection of leaders alone, like an empty one,
        // is not boat-borne.
        if ((unit->flags & (UnitFlag::BoatBorne | UnitFlag::Column)) !=
            (UnitFlag::BoatBorne | UnitFlag::Column)) {
            return false;
        }
        any = true;
    }
    return any;
}

int Count::MoveCost(const UnitState& unit, const Hex& hex, Direction d, int movers, bool boatBorne,
                    int load) const {
    Hex to;
    if (unit.item == nullptr || !Neighbour(d, hex.x, hex.y, to)) {
        return 0;
    }
    // This comes before the choice by kind, so it applies to every kind of unit. The crossing
    // takes half the allowance without weather scaling; frozen or bridged water falls through to
    // the ordinary costs.
    if (boatBorne && TerrainAt(to.x, to.y) == kWater && !IsFrozen() &&
        !IsBridgedHexside(hex, to, load)) {
        return parameters.MoveAllowance(*unit.item, unit.flags, unit.value20, false) / 2;
    }
    const bool column = unit.Has(UnitFlag::Column);
    switch (UnitRole::KindOf(unit)) {
    case kLeaderKind: {
        const int cost = CavalryCost(hex, d, movers, load, false, false);
        // A leader steps at the cavalry price and falls back on the infantry column where cavalry
        // cannot go.
        return cost != 0 ? cost : ColumnInfantryCost(hex, d, movers, load);
    }
    case kSupplyKind:
        return SupplyWagonCost(hex, d, movers, load);
    case kShipKind:
        return 1;
    case kUnitKind:
        break;
    default:
        return 0;
    }
    switch (UnitRole::TypeOf(unit)) {
    case kInfantry: {
        const int cost =
            column ? ColumnInfantryCost(hex, d, movers, load) : LineInfantryCost(unit, hex, d);
        // Tripled after the weather scaling, so an impossible step remains 0.
        return (unit.flags2 & UnitFlag::MovingMark2) != 0 ? cost * 3 : cost;
    }
    case kArtillery:
        // Guns that are not in column cannot step at all.
        return column ? ArtilleryCost(hex, d, movers, load) : 0;
    case kHorseArtillery:
        return column ? HorseArtilleryCost(hex, d, movers, load) : 0;
    case kCavalry:
        if (!column) {
            // Cavalry out of column pays the line infantry price, including the surcharge for
            // leaving its front, and gets no road rate.
            return LineInfantryCost(unit, hex, d);
        }
        return CavalryCost(hex, d, movers, load, unit.Has(UnitFlag::Charging),
                           ChargeExcessMovement(unit) > 0);
    default:
        return 0;
    }
}
