#pragma once
// The engine layer of line of sight between hexes: a straight line from
// centre to centre, rising or falling evenly from the viewer's elevation to
// the target's, is blocked by an intermediate hex whose terrain (or formed
// units) stand above it.
#include "common/addons/lib/CharString.h"
#include "src/Base/Hex.h"
#include "src/Rules/Retreat.h"

class Sight : public Retreat {
public:
    Sight();
    ~Sight() override;

    // Whether the viewer sees the target. The blocking hex is set either way;
    // with `report` a failure writes its reason text.
    bool CanSee(const Hex& viewer, const Hex& target, bool report);
    // CanSee without report; a failed test leaves no blocking hex behind.
    bool IsInLineOfSight(const Hex& from, const Hex& to) override;
    // True when the intermediate hex lets the line pass (total distance D,
    // total rise R from the viewer to the target).
    bool HexBlocksSight(const Hex& viewer, const Hex& hex, int distance, int rise);
    // In hexes: 180 by day, the twilight visibility at dawn and dusk, 1 at
    // night; a weather visibility other than 0 may lower it.
    int MaximumVisibility() const;

    // Reason of the last reported failure; a success leaves it.
    CharString sightReason;
    // Units count for blocking even where slot 3 shows the hex empty.
    bool countAllUnits = false;
    // The last test passed over a hex of skirmishers only that would have
    // blocked if formed.
    bool passedOverSkirmishers = false;
    bool sightReport = false;
    // The hex that blocked the last test; (-1, -1) when none.
    Hex blockingHex;

    // For the map display, which marks that hex and lets it go again when
    // the selection is cleared.
    const Hex& BlockingHex() const { return blockingHex; }
    void ClearBlockingHex() { blockingHex = Hex(-1, -1); }

private:
    // Each walker returns the result of the test.
    bool ColumnWalk(const Hex& viewer, const Hex& target, int distance, int rise);
    bool HorizontalWalk(const Hex& viewer, const Hex& target, int distance, int rise);
    bool SteepWalk(const Hex& viewer, const Hex& target, int distance, int rise, bool down);
    bool GeneralWalk(const Hex& viewer, const Hex& target, int distance, int rise);
    // Whether (x, y) stops the line (the opposite of HexBlocksSight).
    bool Stops(const Hex& viewer, int x, int y, int distance, int rise);
    void Report(const CharString& reason);
};
