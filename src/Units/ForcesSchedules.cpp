/*
 * Gives callers of Forces one entry to the schedules, while the work is done by a ScheduleChecks
 * object built on this Forces for each call. PhaseReports joins the three reports at the start of
 * a turn's phases and then clears the per-hex marks. The lists passed in are filled along the way,
 * and the text is returned.
 */
#include "src/Units/Forces.h"

#include "src/Units/ScheduleChecks.h"

// ---------------------------------------------------------------------------
// The schedules: reinforcements, releases and withdrawals

CharString Forces::ReinforcementReport(List<Arrival>& arrivals) {
    return ScheduleChecks(*this).Reinforcements(arrivals);
}

CharString Forces::ReleaseReport(List<int>& released, List<Hex>& hexes) {
    return ScheduleChecks(*this).Releases(released, hexes);
}

CharString Forces::WithdrawalReport(List<int>& withdrawn, List<Hex>& hexes) {
    return ScheduleChecks(*this).Withdrawals(withdrawn, hexes);
}

bool Forces::ArriveGroup(int position, int x, int y) {
    // Positions count from 1. A default Hex is let through as a destination though it is no map
    // hex; other coordinates must be in bounds, and a refusal changes nothing.
    ListNode<ReinforcementEntry>* entry =
        position >= 1 ? ListAt(reinforcements, position) : nullptr;
    if (entry == nullptr || (Hex(x, y) != Hex() && !InBounds(x, y))) {
        return false;
    }
    ScheduleChecks(*this).Arrive(entry, x, y);
    return true;
}

List<UnitStack>& Forces::ArrivedList(int s) {
    // A side other than 0 or 1 means the side now playing, and list 0 if that is not 1 either.
    return arrived[s == 0 || s == 1 ? s : (side == 1 ? 1 : 0)];
}

bool Forces::HasArrivalsToPlace() const {
    return phase == 0 && (side == 0 || side == 1) && !arrived[side].IsEmpty();
}

CharString Forces::ReleaseFormation(const Item* record, List<int>& released, List<Hex>& hexes) {
    return ScheduleChecks(*this).ReleaseFormation(record, released, hexes);
}

void Forces::ReleaseSpottedFixed(List<Hex>& hexes) {
    ScheduleChecks(*this).ReleaseSpottedFixed(hexes);
}

void Forces::SetFixed(const ItemList& records, List<Hex>& hexes, bool release) {
    ScheduleChecks(*this).SetFixed(records, hexes, release);
}

CharString Forces::PhaseReports(List<Hex>& hexes, List<Arrival>& arrivals, List<int>& released,
                                List<int>& withdrawn) {
    // In later phases nothing is reported and the marks below are kept.
    if (phase != 0) {
        return CharString();
    }
    CharString text = ReinforcementReport(arrivals);
    text += ReleaseReport(released, hexes);
    text += WithdrawalReport(withdrawn, hexes);
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            // The melee hexes have to be gathered before the fill below wipes their marks. They
            // are appended without checking whether a report has already listed the hex.
            if ((hexWord(x, y) & HexMeleed) != 0) {
                ListAppend(hexes, Hex(x, y));
            }
        }
    }
    hexWord.Fill(0);
    arrivalSpent.Fill(0);
    return text;
}
