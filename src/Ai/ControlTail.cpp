// Control's part of a saved battle: who plays each side, then the orders
// still to plan.
#include <istream>
#include <limits>
#include <ostream>
#include <unordered_set>

#include "src/Ai/Control.h"
#include "src/Units/BattleText.h"

namespace {

// The commander's unit text carries its second flags from this version on.
constexpr int kFirstVersionWithSecondFlags = 14;

} // namespace

bool Control::FailLoad(const std::string& reason) {
    Reset();
    loadError = reason;
    return false;
}

bool Control::Load(std::istream& in, bool currentFormat) {
    ClearLeaders();
    ListClear(needList);
    if (!AIMove::Load(in, currentFormat)) {
        return FailLoad(std::string(loadError));
    }
    if (!ReadSide(in, 0) || !ReadSide(in, 1)) {
        return FailLoad("the control modes cannot be read");
    }
    if (!ReadNeedList(in)) {
        return FailLoad("the orders still to plan cannot be read");
    }
    if (controlModes[SideToMove()] != kManual) {
        RecomputeMaps();
        RefreshOrders();
    }
    return true;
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

// Records are read one by one; one whose path names no record is dropped, as
// the planning would meet an order without organisation. So is a second
// record of one organisation: the planning never queues one twice, and each
// copy would plan the organisation's whole tree again.
bool Control::ReadNeedList(std::istream& in) {
    int count = -1;
    if (!(in >> count) || count < 0) {
        return false;
    }
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    std::unordered_set<const Item*> queued;
    for (int i = 0; i < count; ++i) {
        AIOrder order;
        if (!ReadAIOrderLine(in, order, orderOfBattle, readVersion >= kFirstVersionWithSecondFlags,
                             Width(), Height())) {
            return false;
        }
        if (order.organisation != nullptr && queued.insert(order.organisation).second) {
            ListAppend(needList, order);
        }
    }
    return true;
}

void Control::WriteSide(std::ostream& out, int side) const {
    out << controlModes[side] << ' ' << int{fogOfWar[side]} << ' ' << ListCount(chosenLeaders[side])
        << '\n';
    for (const Item* leader : chosenLeaders[side]) {
        out << "    " << orderOfBattle.ItemPath(leader) << '\n';
    }
}

void Control::WriteNeedList(std::ostream& out) const {
    out << ListCount(needList) << '\n';
    for (const AIOrder& order : needList) {
        order.Write(out, orderOfBattle);
        out << '\n';
    }
}

bool Control::Save(std::ostream& out) {
    if (!AIMove::Save(out)) {
        return false;
    }
    WriteSide(out, 0);
    WriteSide(out, 1);
    WriteNeedList(out);
    return !out.fail();
}
