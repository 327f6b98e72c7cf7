// The work of the phase now beginning: the schedules, then by phase the
// start-of-turn procedures in their order, and the spotting update.
#include <utility>

#include "src/Rules/RedrawHexes.h"
#include "src/Rules/Scenario.h"
#include "src/Units/OptionalRules.h"

CharString Scenario::NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                               List<int>& released, List<int>& withdrawn) {
    CharString report = PhaseReports(hexes, arrivals, released, withdrawn);
    switch (phase) {
    case 2:
        // The disorder check of the routing layer goes here.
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

CharString Scenario::StartOfPlayerTurn(List<Hex>& hexes, List<Hex>&) {
    ChangeWeather();
    Melee::Reset();
    CharString report;
    // The end of charges of the routing layer goes here.
    if ((rules & OptionalRule::Isolation) != 0) {
        report += ReportIsolated(hexes);
    }
    report += Undisorder(hexes);
    // Rally, fatigue recovery and the rout check of the routing layer go here.
    report += Resupply(hexes);
    report += ReplaceLeaders(-1, hexes);
    report += BuildBreastworks(hexes);
    report += RepairBridges(hexes);
    report += RandomBridgeDamage(hexes);
    report += RecrewBatteries(hexes);
    // The routed units' moves (first steps to `hexes`, later ones to the
    // rout-path list) go here.
    return report;
}
