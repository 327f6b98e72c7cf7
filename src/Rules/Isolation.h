#pragma once
// The engine layer of isolation: under the isolation rule, the units of the
// side to move that cannot trace a way to a map edge or to one of their
// side's supply sources are flagged isolated and listed; the others lose the
// flag, and their batteries take a step of ammunition.
#include <cstdint>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Rules/Command.h"
#include "src/Units/HexGrid.h"

class UnitReportList;

class Isolation : public Command {
public:
    Isolation();
    ~Isolation() override;

    // After the lower layers, the reach grid is made for the new map.
    bool LoadMapAndOrderOfBattle() override;
    void ShiftMap(int dx, int dy, int newWidth, int newHeight) override;

    // Only under the isolation rule (else "" and no flag changes): the flood,
    // then the lines. Changed hexes are added once.
    CharString ReportIsolated(List<Hex>& hexes);
    // Marks every hex the side to move reaches from the map edge, Blocked
    // hexes and its own supply sources.
    void FloodFromEdges();
    // Flags and lists the units of the side to move by the reach grid:
    // "***** The following units are isolated *****" and a line per isolated
    // unit (at most eight named), "" when none is.
    CharString ReportLines(List<Hex>& hexes);
    // Each returns whether the unit's isolated flag changed.
    bool ClearIsolated(UnitState& unit);
    bool MarkIsolated(UnitState& unit, int x, int y, UnitReportList& lines);

    // 1 where the flood reached, 0 elsewhere.
    HexGrid<std::uint8_t> isolationReach;

private:
    bool IsFloodSeed(int x, int y) const;
    // The side to move may hold the hex in its way.
    bool IsPassable(const Hex& hex) const;
    // The flood may cross from a into its neighbour b (in direction d).
    bool StepHolds(const Hex& a, Direction d, const Hex& b) const;
    void FloodFrom(const Hex& seed);
    // A unit that is never isolated where it stands.
    bool CannotBeIsolated(const UnitState& unit, int x, int y) const;
};
