/*
 * Keeps what is needed to take moves back: snapshots of hexes and a grid of direction marks. A
 * move is recorded before it changes the stacks; afterwards the caller either restores the
 * snapshots or clears them to make the moves final. Restoring leaves snapshots and trail in place,
 * and clearing empties the list that CollectTouchedHexes reads, so the hexes must be collected
 * first.
 */
#include "src/Units/Undo.h"

Undo::Undo() {
    AllocateTrail();
}

Undo::~Undo() = default;

void Undo::AllocateTrail() {
    trail.Allocate(Width(), Height(), 0);
}

bool Undo::LoadMapAndOrderOfBattle() {
    trail.Release();
    const bool ok = Changes::LoadMapAndOrderOfBattle();
    // The grid takes the size of the map now loaded, and is allocated even after a failed load.
    AllocateTrail();
    ClearAll();
    return ok;
}

void Undo::RememberHex(int x, int y) {
    // The first snapshot wins: a hex crossed by three moves goes back to its state before the
    // first.
    for (const UndoSnapshot& snapshot : snapshots) {
        if (snapshot.x == x && snapshot.y == y) {
            return;
        }
    }
    UndoSnapshot snapshot;
    snapshot.x = x;
    snapshot.y = y;
    snapshot.stack = stacks(x, y);
    snapshot.owner = objectives(x, y).owner;
    ListAppend(snapshots, snapshot);
}

void Undo::SetTrail(int x1, int y1, int x2, int y2) {
    const int index = Direction::ToIndex(HexDirectionBetween(x1, y1, x2, y2));
    // An index of 6 or more is no hex side and leaves no mark. The 1 added keeps 0 free for "no
    // trail", so marks run from 1 to 6.
    if (index < 6 && trail.Contains(x1, y1)) {
        trail(x1, y1) = static_cast<std::uint8_t>(1 + index);
    }
}

void Undo::RecordMoveTrail(int x1, int y1, int x2, int y2) {
    RememberHex(x1, y1);
    RememberHex(x2, y2);
    SetTrail(x1, y1, x2, y2);
}

void Undo::MarkTrail(int x1, int y1, int x2, int y2) {
    SetTrail(x1, y1, x2, y2);
    // This mark may lie on a hex without a snapshot, so clearing and collecting must go through
    // the whole grid.
    trailOnly = true;
}

void Undo::RestoreSnapshots() {
    for (const UndoSnapshot& snapshot : snapshots) {
        if (!stacks.Contains(snapshot.x, snapshot.y)) {
            continue;
        }
        stacks(snapshot.x, snapshot.y) = snapshot.stack;
        objectives(snapshot.x, snapshot.y).owner = snapshot.owner;
    }
}

void Undo::ClearSnapshots() {
    // Recorded moves put their marks on remembered hexes, so wiping those is enough unless
    // trailOnly is set.
    for (const UndoSnapshot& snapshot : snapshots) {
        if (trail.Contains(snapshot.x, snapshot.y)) {
            trail(snapshot.x, snapshot.y) = 0;
        }
    }
    ListClear(snapshots);
    if (trailOnly) {
        trail.Fill(0);
        trailOnly = false;
    }
}

void Undo::ClearAll() {
    trail.Fill(0);
    trailOnly = false;
    ListClear(snapshots);
}

void Undo::CollectTouchedHexes(List<Hex>& hexes) const {
    ListClear(hexes);
    for (const UndoSnapshot& snapshot : snapshots) {
        ListAppend(hexes, Hex(snapshot.x, snapshot.y));
    }
    if (!trailOnly) {
        return;
    }
    // A hex that has both a snapshot and a mark is listed twice.
    for (int x = 0; x < trail.Width(); ++x) {
        for (int y = 0; y < trail.Height(); ++y) {
            if (trail(x, y) != 0) {
                ListAppend(hexes, Hex(x, y));
            }
        }
    }
}

int Undo::TrailMark(int x, int y) const {
    return trail.Contains(x, y) ? trail(x, y) : 0;
}
