#pragma once
// The engine layer of disorder, rally and rout: the morale procedures the
// phase driver runs for the side to move. Each scans the map column by
// column (rows top to bottom), acts on the hexes of the side to move unless
// said otherwise, adds the hexes whose units changed to the caller's list
// once, and returns its report paragraph. Every die is seeded with the
// unit's action seed, its hex, the turn, the phase and the running count of
// units the procedure checked, so a procedure repeats with the clock fixed.
#include <vector>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Rules/ProcedureReport.h"
#include "src/Rules/Target.h"

class RedrawHexes;

class Rout : public Target {
public:
    Rout();
    ~Rout() override;

    // The disorder check of the Offensive Fire phase: every unit with a
    // pending check takes it.
    CharString CheckDisorder(List<Hex>& hexes);
    // Morale against a die of 6; a unit below the roll is disordered (true).
    // Artillery without fatigue is not tested.
    bool DisorderTest(UnitState& unit, const Hex& hex, int n);

    // The side not to move: charging units end their charge disordered.
    void EndCharges(List<Hex>& hexes);

    // Routed units try to rally; fixed units in an enemy zone are released.
    CharString RallyUnits(List<Hex>& hexes);
    bool RallyTest(UnitState& unit, const Hex& hex, ProcedureTally& tally);

    // Resting units shed fatigue; the work of breastworks and bridges adds
    // its own, and the active-last-turn mark goes.
    CharString RecoverFatigue(List<Hex>& hexes);
    // The fatigue the unit shed (0 when it was not checked).
    int RecoveryStep(UnitState& unit, const Hex& hex, ProcedureTally& tally);

    // The rout check of units with a pending check, the spread of each rout
    // to the hex and its neighbours, and the list of routed units.
    CharString CheckRout(List<Hex>& hexes);
    // True when the unit routs (or, already routed, loses stragglers).
    bool RoutTest(UnitState& unit, const Hex& hex, int bonus, int n);
    // Tests the untested combat units of a hex of `side`: skirmishers, and
    // with `allUnits` every one. True when some unit routed.
    bool SpreadRout(const Hex& hex, int side, int bonus, bool allUnits, RedrawHexes& redraw,
                    ProcedureTally& tally);
    // Every unit of the map routed in this pass is named (at most eight) and
    // routed; every unit loses the marks of the pass.
    CharString ListRouted();

    // Routed units that have not moved retreat up to six hexes. Hexes left
    // on the first step and the last hex go to `hexes`, those left on later
    // steps to `routPath`.
    void MoveRoutedUnits(List<Hex>& hexes, List<Hex>& routPath);
    // The unit's position and those of the hex's leaders that go with it.
    UnitSelection LeaderPositions(const UnitState& unit, const Hex& hex) const;

protected:
    // Calls `visit` with each hex of the side, columns outer, rows top to
    // bottom, as every procedure scans the map.
    template <class Visit> void ForEachSideHex(int ofSide, Visit visit) {
        for (int x = 0; x < Width(); ++x) {
            for (int y = 0; y < Height(); ++y) {
                if (SideOfHex(x, y) == ofSide) {
                    visit(Hex(x, y));
                }
            }
        }
    }

private:
    void SpreadFrom(const Hex& origin, int side, bool allUnits, RedrawHexes& redraw,
                    ProcedureTally& tally);
    void RetreatRoutedUnit(UnitState& unit, const Hex& start, RedrawHexes& redraw,
                           RedrawHexes& path);
    void SeedFor(const UnitState& unit, const Hex& hex, int n) const;
};
