/*
 * Keeps the movement step's target hexes and sweep flags in line with the battle's life cycle,
 * each operation wrapping the AIFire one of the same name. A new battle, a phase change and a map
 * shift clear the hexes and raise all four flags. Save writes three hexes and the mode after the
 * base class's part, in the order Load reads them, so the two must change together.
 */
#include "src/Ai/AIMove.h"

#include <istream>
#include <ostream>

AIMove::AIMove() = default;

AIMove::~AIMove() = default;

void AIMove::ResetMoveHexes() {
    wayPoint = secondWayPoint = destination = Hex();
    infantryLineHex = cavalryLineHex = artilleryLineHex = Hex();
    commanderHex = Hex();
    commanderHexMode = kNoCommanderLine;
}

void AIMove::SetSweepFlags() {
    placingReinforcements = true;
    skirmisherSweepPending = true;
    chargeSweepPending = true;
    orderSetUpPending = true;
}

bool AIMove::NewBattle(std::istream& in, CharString& report, List<Hex>& hexes,
                       List<Arrival>& arrivals, List<int>& released, List<int>& withdrawn) {
    // Done before the base call, so a failed read still leaves no hex of the previous battle.
    ResetMoveHexes();
    SetSweepFlags();
    return AIFire::NewBattle(in, report, hexes, arrivals, released, withdrawn);
}

CharString AIMove::NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                             List<int>& released, List<int>& withdrawn) {
    ResetMoveHexes();
    SetSweepFlags();
    return AIFire::NextPhase(hexes, routPath, arrivals, released, withdrawn);
}

void AIMove::ShiftMap(int dx, int dy, int newWidth, int newHeight) {
    AIFire::ShiftMap(dx, dy, newWidth, newHeight);
    ResetMoveHexes();
    SetSweepFlags();
}

bool AIMove::Load(std::istream& in, bool currentFormat) {
    // The flags are not saved: every sweep starts afresh after a load, even a failed one.
    SetSweepFlags();
    if (!AIFire::Load(in, currentFormat)) {
        return false;
    }
    Hex way;
    Hex second;
    Hex commander;
    int mode = kNoCommanderLine;
    way.Read(in);
    second.Read(in);
    commander.Read(in);
    in >> mode;
    const auto onMapOrNone = [this](const Hex& hex) {
        return HexOnMapOrNone(hex, Width(), Height());
    };
    // The stream test is needed beside the range test: a failed extraction leaves mode at 0, which
    // is in range.
    if (!in || !onMapOrNone(way) || !onMapOrNone(second) || !onMapOrNone(commander) ||
        mode < kNoCommanderLine || mode > kLastCommanderHexMode) {
        loadError = "the movement step's hexes cannot be read";
        return false;
    }
    wayPoint = way;
    secondWayPoint = second;
    commanderHex = commander;
    commanderHexMode = mode;
    return true;
}

bool AIMove::Save(std::ostream& out) {
    if (!AIFire::Save(out)) {
        return false;
    }
    wayPoint.Write(out) << ' ';
    secondWayPoint.Write(out) << ' ';
    commanderHex.Write(out) << ' ' << commanderHexMode << '\n';
    return !out.fail();
}
