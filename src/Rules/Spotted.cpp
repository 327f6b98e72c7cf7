/*
 * Keeps for each side a grid of what it has seen, where spotted[s](x, y) is what side s knows of
 * hex (x, y), and answers single sight questions. RecomputeAll rebuilds both grids by walking the
 * hexes of the side to move, and one sight test per pair of hexes settles what both sides see.
 * RecomputeAndListChanges wraps it and compares the result with a snapshot and with the marks
 * SpotHex left in spotChanged. The searches run inside a SearchScope, because the unit-counting
 * flag and the blocking hex are members that all sight tests share.
 */
#include "src/Rules/Spotted.h"

#include <algorithm>

#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// Steady spotters within this distance release fixed enemies they see; enemies
// this close release them unseen; weak spotters see this far.
constexpr int ReleaseSightRange = 9;
constexpr int ReleaseNearRange = 4;
constexpr int WeakSpotRange = 3;

// Units count for blocking during the layer's searches; the flag, and with
// `keepBlocking` the blocking hex, are put back afterwards.
class SearchScope {
public:
    SearchScope(Sight& sight, bool keepBlocking)
        : sight_(sight), countAll_(sight.countAllUnits), blocking_(sight.blockingHex),
          keepBlocking_(keepBlocking) {
        sight_.countAllUnits = true;
    }
    // Runs on every way out, including returns from inside a search loop. Without keepBlocking the
    // blocking hex stays as the last sight test left it.
    ~SearchScope() {
        sight_.countAllUnits = countAll_;
        if (keepBlocking_) {
            sight_.blockingHex = blocking_;
        }
    }
    // A copy would put the saved values back a second time, at the end of its own life.
    SearchScope(const SearchScope&) = delete;
    SearchScope& operator=(const SearchScope&) = delete;

private:
    Sight& sight_;
    bool countAll_;
    Hex blocking_;
    bool keepBlocking_;
};

bool IsSide(int side) {
    return side == 0 || side == 1;
}

} // namespace

Spotted::Spotted() {
    AllocateSpotGrids();
}

Spotted::~Spotted() = default;

void Spotted::AllocateSpotGrids() {
    previousSpotted[0].Allocate(Width(), Height(), 0);
    previousSpotted[1].Allocate(Width(), Height(), 0);
    spotChanged.Allocate(Width(), Height(), 0);
}

void Spotted::ReleaseSpotGrids() {
    previousSpotted[0].Release();
    previousSpotted[1].Release();
    spotChanged.Release();
}

bool Spotted::LoadMapAndOrderOfBattle() {
    // The old grids go before the load and new ones come after it, since the lower layers set the
    // map size that AllocateSpotGrids reads. They are made even when the load fails, so the grids
    // exist either way.
    ReleaseSpotGrids();
    const bool loaded = Sight::LoadMapAndOrderOfBattle();
    AllocateSpotGrids();
    return loaded;
}

void Spotted::ShiftMap(int dx, int dy, int newWidth, int newHeight) {
    Sight::ShiftMap(dx, dy, newWidth, newHeight);
    AllocateSpotGrids();
}

// Only fills a blank: a hex already at Spotted is not lowered to SpottedUnderFog, so the order in
// which spotters are visited does not change the result.
void Spotted::MarkIfUnseen(int& value, int level) {
    if (value == NotSpotted) {
        value = level;
    }
}

bool Spotted::SeesClearing(const Hex& from, const Hex& to) {
    const bool seen = CanSee(from, to, false);
    if (!seen) {
        blockingHex = Hex(-1, -1);
    }
    return seen;
}

// The two kinds are not opposites. A steady battalion stacked with a wagon answers true to both,
// while a crewless gun that is not routed answers false to both.
bool Spotted::HasSpottingUnit(int x, int y, bool weak) const {
    for (const UnitState& unit : stacks(x, y)) {
        const bool supply = UnitRole::IsSupply(unit);
        if (weak ? supply || unit.Has(UnitFlag::Routed)
                 : !supply && !unit.Has(UnitFlag::Routed | UnitFlag::Uncrewed)) {
            return true;
        }
    }
    return false;
}

void Spotted::SpotFromHex(const Hex& hex, int side, int range) {
    if (!IsSide(side) || !InBounds(hex.x, hex.y)) {
        return;
    }
    SearchScope scope(*this, true);
    // At night even a steady unit counts as weak here, so the hex can give no more than
    // SpottedUnderFog, and that only within WeakSpotRange.
    const bool good = HasSpottingUnit(hex.x, hex.y, false) && !IsNight();
    const int r = std::min(range, MaximumVisibility());
    int x0, x1, y0, y1;
    ClipSquare(hex.x, hex.y, r, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int d = HexDistance(hex.x, hex.y, x, y);
            int& value = spotted[side](x, y);
            // The cheap tests come first so that the sight line is walked only for enemy hexes
            // whose value can still rise. The distance test is needed because the clipped square
            // is wider than the hex range at its corners.
            if (d > r || value == Unknown::Spotted || SideOfHex(x, y) != OtherSide(side) ||
                !CanSee(hex, Hex(x, y), false)) {
                continue;
            }
            // A good spotter gives Spotted at 3 hexes and SpottedUnderFog at 4. One that is not
            // good gives SpottedUnderFog at 3 and nothing at 4.
            if (d <= WeakSpotRange) {
                if (good) {
                    value = Unknown::Spotted;
                } else {
                    MarkIfUnseen(value, SpottedUnderFog);
                }
            } else if (good) {
                MarkIfUnseen(value, SpottedUnderFog);
            }
        }
    }
}

int Spotted::NearestSeenDistance(const Hex& hex, int side, int range) {
    if (!IsSide(side) || !InBounds(hex.x, hex.y)) {
        return 0;
    }
    SearchScope scope(*this, true);
    const int r = std::min(range, MaximumVisibility());
    // The -1 stands for "none yet", so that a first find at any distance is taken. It becomes 0 on
    // return, which a caller cannot tell from a find in the hex itself.
    int nearest = -1;
    int x0, x1, y0, y1;
    ClipSquare(hex.x, hex.y, r, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int d = HexDistance(hex.x, hex.y, x, y);
            if (d <= r && SideOfHex(x, y) == side && HasSteadyCombatUnit(x, y) &&
                NeedsSpotCheck(x, y) && CanSee(hex, Hex(x, y), false) &&
                (nearest < 0 || d < nearest)) {
                nearest = d;
            }
        }
    }
    return std::max(nearest, 0);
}

bool Spotted::CanSideSeeHex(const Hex& hex, int side) {
    if (!IsSide(side) || !InBounds(hex.x, hex.y)) {
        return false;
    }
    // The blocking hex is not put back: SeesClearing empties it on each failed test, so a search
    // whose tests fail leaves no marked hex behind.
    SearchScope scope(*this, false);
    int x0, x1, y0, y1;
    ClipSquare(hex.x, hex.y, MaximumVisibility(), x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            if (SideOfHex(x, y) == side && HasSpottingUnit(x, y, false) &&
                SeesClearing(Hex(x, y), hex)) {
                return true;
            }
        }
    }
    return false;
}

// Here `side` is the side being looked at: the spotters are sought among its enemy's hexes, and
// the line runs from them to the hex.
bool Spotted::SeesAnyWithin(const Hex& hex, int side, int range) {
    if (!IsSide(side) || !InBounds(hex.x, hex.y)) {
        return false;
    }
    SearchScope scope(*this, true);
    const int r = std::min(range, MaximumVisibility());
    int x0, x1, y0, y1;
    ClipSquare(hex.x, hex.y, r, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            if (HexDistance(hex.x, hex.y, x, y) <= r && SideOfHex(x, y) == OtherSide(side) &&
                HasSpottingUnit(x, y, false) && CanSee(Hex(x, y), hex, false)) {
                return true;
            }
        }
    }
    return false;
}

void Spotted::SpotHex(const Hex& hex) {
    if (!InBounds(hex.x, hex.y)) {
        return;
    }
    const int opponent = OtherSide(SideOfHex(hex.x, hex.y));
    // Any earlier value ends the call, so a hex at SpottedUnderFog is not raised here. The sight
    // search comes last because it is the costly part.
    if (!IsSide(opponent) || spotted[opponent](hex.x, hex.y) != NotSpotted ||
        !CanSideSeeHex(hex, opponent)) {
        return;
    }
    spotted[opponent](hex.x, hex.y) = Unknown::Spotted;
    // The mark is needed because the grid already holds the new value when RecomputeAndListChanges
    // takes its snapshot; comparing values alone would then miss this hex.
    spotChanged(hex.x, hex.y) = 1;
}

bool Spotted::IsHexSpotted(const Hex& hex, int side) {
    if (!InBounds(hex.x, hex.y)) {
        return false;
    }
    if (side == -1) {
        side = OtherSide(SideOfHex(hex.x, hex.y));
    }
    if (!IsSide(side)) {
        return false;
    }
    // A recorded SpottedUnderFog is not enough by itself. The fresh search only answers the
    // question and writes nothing to the grid.
    return spotted[side](hex.x, hex.y) == Unknown::Spotted || CanSideSeeHex(hex, side);
}

void Spotted::RecomputeAll() {
    ClearSpotted();
    const int s = side;
    const int e = OtherSide(s);
    if (!IsSide(s)) {
        return;
    }
    SearchScope scope(*this, false);
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            const int owner = SideOfHex(x, y);
            if (owner == s) {
                UpdateOwnHex(x, y, s);
            } else if (owner == e && !HexOnlyUncrewedGuns(x, y)) {
                // A side knows its own hexes, except those holding nothing but crewless guns,
                // which have to be seen like an enemy's.
                spotted[e](x, y) = Unknown::Spotted;
            }
        }
    }
}

// Tests one hex p of side s against its surroundings, and writes both ways: what the enemy sees of
// p, and what p sees of the other hex.
void Spotted::UpdateOwnHex(int px, int py, int s) {
    const int e = OtherSide(s);
    const Hex p(px, py);
    if (!HexOnlyUncrewedGuns(px, py)) {
        spotted[s](px, py) = Unknown::Spotted;
    }
    const bool steadyHere = HasSpottingUnit(px, py, false);
    const bool weakHere = HasSpottingUnit(px, py, true);
    // The search reaches at least 9 hexes even when visibility is lower, because the release rules
    // have their own ranges. With a visibility of 1, an unseen enemy 3 hexes away still marks the
    // fixed units of p, as 3 is within ReleaseNearRange.
    const int r = std::max(MaximumVisibility(), ReleaseSightRange);
    int x0, x1, y0, y1;
    ClipSquare(px, py, r, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int d = HexDistance(px, py, x, y);
            const int owner = SideOfHex(x, y);
            const bool enemy = owner == e;
            if (d > r || !(enemy || (owner == s && HexOnlyUncrewedGuns(x, y)))) {
                continue;
            }
            // This one result serves both directions below, so sight is taken to be mutual.
            if (!SeesClearing(p, Hex(x, y))) {
                if (enemy && d <= ReleaseNearRange) {
                    MarkReleaseWhenSpotted(px, py);
                }
                continue;
            }
            if (HasSpottingUnit(x, y, false)) {
                spotted[e](px, py) = Unknown::Spotted;
                if (enemy && d <= ReleaseSightRange) {
                    MarkReleaseWhenSpotted(px, py);
                }
            } else if (HasSpottingUnit(x, y, true) && d <= WeakSpotRange) {
                MarkIfUnseen(spotted[e](px, py), SpottedUnderFog);
            }
            if (steadyHere) {
                spotted[s](x, y) = Unknown::Spotted;
            } else if (weakHere && d <= WeakSpotRange) {
                MarkIfUnseen(spotted[s](x, y), SpottedUnderFog);
            }
        }
    }
}

// Only sets a flag on the fixed units; they stay fixed as far as this layer goes.
void Spotted::MarkReleaseWhenSpotted(int x, int y) {
    for (UnitState& unit : stacks(x, y)) {
        if (unit.Has(UnitFlag::Fixed)) {
            unit.flags |= UnitFlag::ReleaseWhenSpotted;
        }
    }
}

void Spotted::RecomputeAndListChanges(List<Hex>& hexes) {
    // Must come before RecomputeAll, which overwrites both grids.
    previousSpotted[0] = spotted[0];
    previousSpotted[1] = spotted[1];
    RecomputeAll();
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            if (spotted[0](x, y) != previousSpotted[0](x, y) ||
                spotted[1](x, y) != previousSpotted[1](x, y) || spotChanged(x, y) != 0) {
                ListAppend(hexes, Hex(x, y));
            }
        }
    }
    // Cleared only after the loop has read the marks, so that the next call does not list the same
    // hexes again.
    spotChanged.Fill(0);
}
