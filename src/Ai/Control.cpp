/*
 * Sets who plays each side, and starts or refreshes the computer's planning when a mode change, a
 * new battle or a new phase calls for it. SetSide changes a side's mode, fog and leaders together
 * and clears the side's state, so a change of player does not carry old orders along. Planning
 * here is for the side to move: the maps are recomputed first, then Prime plans or RefreshOrders
 * updates the orders still held.
 */
#include "src/Ai/Control.h"

Control::Control() = default;

Control::~Control() = default;

// The side is used as a subscript unchecked, so callers test it first. `leaders` must not be the
// side's own list, which is emptied before the copy.
void Control::SetSide(int side, int mode, bool fog, const List<Item*>* leaders) {
    controlModes[side] = mode;
    fogOfWar[side] = fog ? 1 : 0;
    ListClear(chosenLeaders[side]);
    if (leaders != nullptr) {
        ListAppendAll(chosenLeaders[side], *leaders);
    }
    ClearSide(side);
}

void Control::StartPlanningIfSideToMove(int side) {
    if (side == SideToMove()) {
        RecomputeMaps();
        Prime();
    }
}

void Control::SetManual(int side) {
    if (IsSide(side)) {
        SetSide(side, kManual, false, nullptr);
    }
}

void Control::SetCommandControl(int side, const List<Item*>& leaders) {
    if (IsSide(side)) {
        SetSide(side, kCommandControl, false, &leaders);
        StartPlanningIfSideToMove(side);
    }
}

void Control::SetAutomatic(int side, bool fog) {
    if (IsSide(side)) {
        SetSide(side, kAutomatic, fog, nullptr);
        StartPlanningIfSideToMove(side);
    }
}

void Control::SetAutomatic(int side) {
    SetAutomatic(side, true);
}

void Control::SetAIFogOfWar(int side, bool fog) {
    if (IsSide(side)) {
        // Mode, leaders and orders stay as they are, unlike a change through SetAutomatic.
        fogOfWar[side] = fog ? 1 : 0;
    }
}

void Control::ClearLeaders() {
    ListClear(chosenLeaders[0]);
    ListClear(chosenLeaders[1]);
}

void Control::Reset() {
    ResetState();
    // The orders point into the order of battle that the next read replaces.
    ClearOrders();
    ListClear(needList);
    ResetMoveHexes();
    SetSweepFlags();
    for (int side = 0; side < 2; ++side) {
        SetSide(side, kManual, false, nullptr);
    }
}

bool Control::IsAIRunning(int side) const {
    // Command control with a leader chosen gives false here, yet NextPhase still plans for that
    // side, since it looks at the mode alone.
    return IsSide(side) && controlModes[side] != kManual && chosenLeaders[side].IsEmpty();
}

void Control::StatusText(CharString& text) const {
    AIMove::StatusText(text);
    if (IsSide(SideToMove()) && controlModes[SideToMove()] != kManual) {
        text += kAIStatusSuffix;
    }
}

bool Control::NewBattle(std::istream& in, CharString& report, List<Hex>& hexes,
                        List<Arrival>& arrivals, List<int>& released, List<int>& withdrawn,
                        const SideControl& control) {
    for (int side = 0; side < 2; ++side) {
        const int mode = control.modes[side];
        // A mode outside 0..2, such as 3, becomes manual play.
        controlModes[side] = mode >= kManual && mode < kModes ? mode : kManual;
        fogOfWar[side] = control.fog[side] ? 1 : 0;
    }
    ClearLeaders();
    ListClear(needList);
    if (!AIMove::NewBattle(in, report, hexes, arrivals, released, withdrawn)) {
        return false;
    }
    if (controlModes[SideToMove()] != kManual) {
        RecomputeMaps();
        Prime();
    }
    return true;
}

CharString Control::NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                              List<int>& released, List<int>& withdrawn) {
    // The side to move is asked for again after the phase change, which may pass the move on: the
    // side cleared here need not be the one planned for below.
    if (controlModes[SideToMove()] == kManual) {
        ClearSide(SideToMove());
    }
    CharString report = AIMove::NextPhase(hexes, routPath, arrivals, released, withdrawn);
    if (controlModes[SideToMove()] != kManual) {
        RecomputeMaps();
        // Orders are planned at the start of movement; the fire and melee
        // phases keep those the side still holds.
        if (CurrentPhase() != 0 && orderBook.Count(SideToMove()) > 0) {
            RefreshOrders();
        } else {
            Prime();
        }
    }
    return report;
}

void Control::ShiftMap(int dx, int dy, int newWidth, int newHeight) {
    AIMove::ShiftMap(dx, dy, newWidth, newHeight);
    ListClear(needList);
}

bool Control::ReadScenario(std::istream& in) {
    Reset();
    return ReadBattleFile(in, true);
}

void Control::RefreshOrders() {
    const int side = SideToMove();
    // Units are added up into the summaries, so old totals must go first or they would be counted
    // twice.
    orderBook.ClearSummaries();
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            if (SideOfHex(x, y) != side) {
                continue;
            }
            for (const UnitState& unit : stacks(x, y)) {
                // A unit without a formation enters no summary.
                if (Item* formation = unit.Formation()) {
                    orderBook.SummaryFor(formation).AddUnit(unit, x, y, false);
                }
            }
        }
    }
    for (const UnitStack& group : arrived[side]) {
        for (const UnitState& unit : group.units) {
            if (Item* formation = unit.Formation()) {
                // The last argument tells arrived units from those on the map, which pass false
                // above.
                orderBook.SummaryFor(formation).AddUnit(unit, group.hex.x, group.hex.y, true);
            }
        }
    }
    // Comes last because the orders are refreshed from the finished summaries.
    orderBook.Refresh(side);
}
