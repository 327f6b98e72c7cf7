#include "src/Ai/Control.h"

#include <istream>
#include <ostream>

#include "src/Units/BattleText.h"

Control::Control() = default;

Control::~Control() = default;

void Control::SetSide(int side, int mode, bool fog, const List<Item*>* leaders) {
    controlModes[side] = mode;
    fogOfWar[side] = fog ? 1 : 0;
    ListClear(chosenLeaders[side]);
    if (leaders != nullptr) {
        ListAppendAll(chosenLeaders[side], *leaders);
    }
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
        fogOfWar[side] = fog ? 1 : 0;
    }
}

void Control::ClearLeaders() {
    ListClear(chosenLeaders[0]);
    ListClear(chosenLeaders[1]);
}

void Control::Reset() {
    ResetState();
    ResetMoveHexes();
    SetSweepFlags();
    for (int side = 0; side < 2; ++side) {
        SetSide(side, kManual, false, nullptr);
    }
}

bool Control::IsAIRunning(int side) const {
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
        controlModes[side] = mode >= kManual && mode < kModes ? mode : kManual;
        fogOfWar[side] = control.fog[side] ? 1 : 0;
    }
    ClearLeaders();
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
    CharString report = AIMove::NextPhase(hexes, routPath, arrivals, released, withdrawn);
    if (controlModes[SideToMove()] != kManual) {
        RecomputeMaps();
        Prime();
    }
    return report;
}

bool Control::FailLoad(const char* reason) {
    Reset();
    loadError = reason;
    return false;
}

bool Control::Load(std::istream& in, bool currentFormat) {
    ClearLeaders();
    if (!AIMove::Load(in, currentFormat)) {
        const std::string reason = loadError;
        Reset();
        loadError = reason;
        return false;
    }
    if (!ReadSides(in)) {
        return FailLoad("the control modes cannot be read");
    }
    if (controlModes[SideToMove()] != kManual) {
        RecomputeMaps();
        RefreshOrders();
    }
    return true;
}

bool Control::ReadSides(std::istream& in) {
    return ReadSide(in, 0) && ReadSide(in, 1);
}

// Mode, fog value and leader count, then one leader path per line. The count
// is believed only as far as the paths go.
bool Control::ReadSide(std::istream& in, int side) {
    int mode = kManual;
    int fog = 0;
    int count = 0;
    if (!(in >> mode >> fog >> count) || mode < kManual || mode >= kModes || count < 0) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        Item* leader = ReadItemPath(in, orderOfBattle);
        if (!in) {
            return false;
        }
        ListAppend(chosenLeaders[side], leader);
    }
    controlModes[side] = mode;
    fogOfWar[side] = fog != 0 ? 1 : 0;
    return true;
}

void Control::WriteSide(std::ostream& out, int side) const {
    out << controlModes[side] << ' ' << int{fogOfWar[side]} << ' ' << ListCount(chosenLeaders[side])
        << '\n';
    for (const Item* leader : chosenLeaders[side]) {
        out << "    " << orderOfBattle.ItemPath(leader) << '\n';
    }
}

bool Control::Save(std::ostream& out) {
    if (!AIMove::Save(out)) {
        return false;
    }
    WriteSide(out, 0);
    WriteSide(out, 1);
    return !out.fail();
}

bool Control::ReadScenario(std::istream& in) {
    Reset();
    return ReadBattleFile(in, true);
}

void Control::Prime() {}

void Control::RefreshOrders() {}
