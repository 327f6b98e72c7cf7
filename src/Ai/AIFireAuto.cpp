// Automatic defensive fire: the unit of the side to move that answers an
// enemy's step into a hex.
#include <climits>

#include "common/addons/lib/RandomSource.h"
#include "src/Ai/AIFire.h"
#include "src/Units/Item.h"
#include "src/util/HexGeometry.h"

// Scans the whole map rather than the order areas, so a unit can answer whatever its orders are.
// The pick is seeded from the cursor and the clock, so the same state gives the same choice among
// equals.
CharString AIFire::AutoFire(Hex& hex, int& position, const Hex& target) {
    hex = Hex();
    position = 0;
    RandomSource pick(RandomSeed());
    int nearest = INT_MAX;
    const UnitState* chosen = nullptr;
    const int side = SideToMove();
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            const Hex at(x, y);
            const AIHexView view = HexView(at);
            if (view.side != side) {
                continue;
            }
            int n = 0;
            for (const UnitState& unit : *view.units) {
                ++n;
                if (unit.Has(UnitFlag::Fired) || !CanUnitFireAt(unit, at, target, false)) {
                    continue;
                }
                const int d = HexDistance(at, target);
                // With distances 4, 2 and 2, the first unit is taken, the second replaces it as
                // nearer, and the third goes to the seeded pick. The counter restarts before
                // nearest is updated, so ties at the old distance do not affect the new ones.
                if (d < nearest || (d == nearest && pick.Pick())) {
                    if (d < nearest) {
                        pick.SetCounter(2);
                    }
                    nearest = d;
                    chosen = &unit;
                    hex = at;
                    position = n;
                }
            }
        }
    }
    // The checks of refused units may have left a blocking hex, which must not outlast the search.
    ClearBlockingHex();
    if (chosen == nullptr) {
        return CharString();
    }
    CharString message = "Auto-fire from";
    if (NamesUnits() && chosen->item != nullptr) {
        message += " ";
        message += chosen->item->name;
    }
    message += LocationText(hex.x, hex.y);
    message += "\n";
    return message;
}
