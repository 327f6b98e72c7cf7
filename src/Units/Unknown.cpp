/*
 * Marks enemy hexes as spotted around a given hex, but only when the opponent query, false by
 * default, reports fog of war; MarkSpotted stores the level in the map of one side.
 */
#include "src/Units/Unknown.h"

#include "src/Units/OptionalRules.h"

Unknown::Unknown() = default;

Unknown::~Unknown() = default;

bool Unknown::IsOpponentAIFogOfWar(int) const {
    return false;
}

void Unknown::SpotAdjacentEnemies(int x, int y, int side) {
    if (!IsOpponentAIFogOfWar(side)) {
        return;
    }
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (Neighbour(d, x, y, n) && !HasHighOrGateHexside(x, y, DirectionSet(d.Value())) &&
            SideOfHex(n.x, n.y) == OtherSide(side)) {
            MarkSpotted(n.x, n.y, side);
        }
    }
    SpotFromHex(Hex(x, y), side, 6);
}

void Unknown::MarkSpotted(int x, int y, int side) {
    if (side == -1) {
        side = this->side;
    }
    // The side indexes the maps, so anything but 0 or 1 is dropped.
    if (side != 0 && side != 1) {
        return;
    }
    if ((rules & OptionalRule::Phases) != 0 && IsAIFogOfWar(OtherSide(side))) {
        // A hex already spotted keeps its level.
        if (EnemySpotLevel(x, y) == NotSpotted) {
            spotted[side](x, y) = SpottedUnderFog;
        }
        return;
    }
    spotted[side](x, y) = Spotted;
}
