#pragma once
// The engine layer of what each side has seen of the other (spotting and fog
// of war): the recomputation of both sides' spotted grids, spotting from one
// hex and of one hex, and the sight questions of fire and the display.
//
// The values are those of the spotted grids (Unknown::NotSpotted, Spotted,
// SpottedUnderFog); each operation keeps its own rule for when a 2 is given.
#include <cstdint>

#include "common/addons/lib/List.h"
#include "src/Rules/Sight.h"
#include "src/Units/HexGrid.h"

class Spotted : public Sight {
public:
    Spotted();
    ~Spotted() override;

    // Marks the enemy hexes within the range that the hex sees for side a.
    void SpotFromHex(const Hex& hex, int side, int range) override;
    // The distance to the nearest hex of side a within the range (and the
    // maximum visibility) that holds a steady combat unit and is in sight;
    // 0 when none.
    int NearestSeenDistance(const Hex& hex, int side, int range) override;
    // After the lower layers, the layer's grids are made for the new map.
    bool LoadMapAndOrderOfBattle() override;
    // The same after a shift into another size.
    void ShiftMap(int dx, int dy, int newWidth, int newHeight) override;

    // A steady spotter: some unit neither supply, routed nor uncrewed
    // (leaders count). A weak one (`weak`): some supply or routed unit.
    bool HasSpottingUnit(int x, int y, bool weak) const;
    // Some hex of side a with a steady spotter sees the hex.
    bool CanSideSeeHex(const Hex& hex, int side);
    // Some hex of side a's enemy with a steady spotter within the range sees the hex.
    bool SeesAnyWithin(const Hex& hex, int side, int range);
    // The hex's opponent spots it (value 1) if it had no value for it and sees it.
    void SpotHex(const Hex& hex);
    // Side a (-1: the hex owner's opponent) has the hex at 1 or sees it now.
    bool IsHexSpotted(const Hex& hex, int side);
    // Both grids afresh, seen from the side to move.
    void RecomputeAll();
    // RecomputeAll, then every hex whose value changed for either side or
    // that was marked meanwhile is appended once, columns outer; the marks
    // are cleared.
    void RecomputeAndListChanges(List<Hex>& hexes);

    // The previous values of both sides' grids and the changed marks.
    HexGrid<int> previousSpotted[2];
    HexGrid<std::uint8_t> spotChanged;

private:
    void AllocateSpotGrids();
    void ReleaseSpotGrids();
    void UpdateOwnHex(int x, int y, int side);
    void MarkReleaseWhenSpotted(int x, int y);
    // Sight without report; a failed test leaves no blocking hex.
    bool SeesClearing(const Hex& from, const Hex& to);
    static void MarkIfUnseen(int& value, int level);
};
