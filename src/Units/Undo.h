#pragma once
// The engine layer that lets the player take back the moves of the current
// phase: a snapshot of each hex before a move first changes it, and the trail
// of the directions in which units left hexes, which the map display draws.
#include <cstdint>

#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Units/Changes.h"
#include "src/Units/HexGrid.h"
#include "src/Units/UndoSnapshot.h"

class Undo : public Changes {
public:
    Undo();
    ~Undo() override;

    bool LoadMapAndOrderOfBattle() override;

    // Stores the hex's stack and objective owner unless it is already stored.
    void RememberHex(int x, int y);
    // Before a one-hex move: both hexes remembered, the leaving direction marked.
    void RecordMoveTrail(int x1, int y1, int x2, int y2);
    // Marks the leaving direction without a snapshot.
    void MarkTrail(int x1, int y1, int x2, int y2);
    // Every remembered hex gets back its stack and owner; the snapshots stay.
    void RestoreSnapshots();
    // The moves become final: their trail and snapshots are dropped.
    void ClearSnapshots();
    void ClearAll();
    // The hexes to redraw after a restore or commit.
    void CollectTouchedHexes(List<Hex>& hexes) const;

    // 0 no trail, else 1 + the clockwise index of the direction units left by.
    int TrailMark(int x, int y) const;

    List<UndoSnapshot> snapshots;
    HexGrid<std::uint8_t> trail;
    bool trailOnly = false;

private:
    void SetTrail(int x1, int y1, int x2, int y2);
    void AllocateTrail();
};
