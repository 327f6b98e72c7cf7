// The work of the phase now beginning: the schedules, then by phase the
// start-of-turn procedures in their order, and the spotting update.
#include <utility>

#include "src/Rules/RedrawHexes.h"
#include "src/Rules/Scenario.h"
#include "src/Units/OptionalRules.h"

// The cursor is unset so that the next scan starts from the edge of the map. The turn length is
// chosen by the clock as it stands before the step.
bool Scenario::AdvancePhase() {
    scanCursor = Hex();
    const ParameterValues& v = parameters.values;
    return StepPhase(v.firstSide, IsDay() ? v.dayTurn : v.nightTurn);
}

// Works on the phase already set, so AdvancePhase comes first. Phases 2 and 3 return early,
// without the spotting update at the end.
CharString Scenario::NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                               List<int>& released, List<int>& withdrawn) {
    CharString report = PhaseReports(hexes, arrivals, released, withdrawn);
    switch (phase) {
    case 2:
        report += CheckDisorder(hexes);
        DropRepeatedHexes(hexes);
        return report;
    case 3:
        return report;
    case 0:
        report += StartOfPlayerTurn(hexes, routPath);
        break;
    default:
        break;
    }
    RecomputeAndListChanges(hexes);
    ReleaseSpottedFixed(hexes);
    DropRepeatedHexes(hexes);
    return report;
}

// Hexes off the map are dropped as well: (2,3), (-1,-1), (4,1), (2,3) becomes (2,3), (4,1).
void Scenario::DropRepeatedHexes(List<Hex>& hexes) const {
    List<Hex> once;
    RedrawHexes redraw(once, Width(), Height());
    for (const Hex& hex : hexes) {
        if (InBounds(hex.x, hex.y)) {
            redraw.Add(hex);
        }
    }
    hexes = std::move(once);
}

// The order matters: several steps draw random numbers, so moving one changes the results of those
// after it. Bridges are repaired before the random damage, so one just mended can be hit in the
// same turn. Routed units move last, after the rout check, and add no text to the report.
CharString Scenario::StartOfPlayerTurn(List<Hex>& hexes, List<Hex>& routPath) {
    ChangeWeather();
    Melee::Reset();
    EndCharges(hexes);
    CharString report;
    if ((rules & OptionalRule::Isolation) != 0) {
        report += ReportIsolated(hexes);
    }
    report += Undisorder(hexes);
    report += RallyUnits(hexes);
    report += RecoverFatigue(hexes);
    report += CheckRout(hexes);
    report += Resupply(hexes);
    report += ReplaceLeaders(-1, hexes);
    report += BuildBreastworks(hexes);
    report += RepairBridges(hexes);
    report += RandomBridgeDamage(hexes);
    report += RecrewBatteries(hexes);
    MoveRoutedUnits(hexes, routPath);
    return report;
}
