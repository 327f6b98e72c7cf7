#pragma once
// The engine layer of supply: at the start of a player turn, units of the
// side to move that are low on or out of ammunition draw it from a wagon of
// their force in their hex or within five hexes.
#include <cstdint>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Rules/TripFire.h"
#include "src/Units/HexGrid.h"

class ProcedureTally;
class RedrawHexes;

class Supply : public TripFire {
public:
    Supply();
    ~Supply() override;

    // After the lower layers, the ring grid is made for the new map.
    bool LoadMapAndOrderOfBattle() override;
    void ShiftMap(int dx, int dy, int newWidth, int newHeight) override;

    // Every unit of the side to move marked low on or out of ammunition is
    // checked (routed ones are passed over) and resupplied when a source can
    // give its need. Hexes of the sources and of resupplied units are added
    // once; the text is the procedure's paragraph.
    CharString Resupply(List<Hex>& hexes);
    // The units of one hex; empty wagons left in it are then removed.
    void ResupplyHex(int x, int y, RedrawHexes& redraw, ProcedureTally& tally);
    // Ammunition points a unit needs: one per ten men, or part of ten.
    static int AmmoNeed(const UnitState& unit);
    // Draws the need from the unit's own hex or from the nearest reachable
    // wagon hex of its force; the source hex, or (-1, -1) when none could give it.
    Hex NearestSource(int need, const Hex& hex);

    // The ring of the current search per hex; Unmarked where it has not reached.
    HexGrid<std::uint8_t> supplyRings;

    static constexpr std::uint8_t Unmarked = 255;
    static constexpr int SourceReach = 5;

private:
    // The hex's first wagon belongs to the force and holds at least the need.
    bool CanGiveSupply(const Hex& hex, int force, int need) const;
    // The ring search may step into the hex: not held by the enemy, with no
    // enemy-held neighbour, next to a hex of the ring before across a hexside
    // that can be crossed.
    bool RingReaches(const Hex& hex, int ring, int enemy) const;
};
