// garvessa-tool ai show: who plays each side and the computer opponent's
// orders, the movement step and what is still to be planned.
#include <iostream>
#include <string>

#include "AiCommand.h"
#include "src/Ai/AIOrder.h"
#include "src/Ai/Control.h"

namespace ai_tool {

namespace {

// Indexed by a side's control mode, so the names must stand in the order of the mode constants.
// With the size fixed by kModes, a further mode without a name here would leave a null pointer to
// print.
const char* const kModeNames[Control::kModes] = {"manual", "command control", "automatic"};

void ShowOrders(const Control& engine, const List<AIOrder>& orders) {
    for (const AIOrder& order : orders) {
        std::cout << "    ";
        order.Write(std::cout, engine.orderOfBattle);
        std::cout << '\n';
    }
}

// Only reads the engine, as Show does: both hold it const, so showing a battle plans nothing and
// changes no order.
void ShowSide(const Control& engine, int side) {
    std::cout << "side " << side << ": " << kModeNames[engine.controlModes[side]] << ", fog "
              << int{engine.fogOfWar[side]} << ", leaders " << ListCount(engine.chosenLeaders[side])
              << '\n';
    for (const Item* leader : engine.chosenLeaders[side]) {
        std::cout << "    leader " << engine.orderOfBattle.ItemPath(leader) << '\n';
    }
    const List<AIOrder>& orders = engine.orderBook.Orders(side);
    std::cout << "  orders " << ListCount(orders) << '\n';
    ShowOrders(engine, orders);
}

int Show(Session& session) {
    if (!session.operands.empty()) {
        return UsageFail("show");
    }
    const Control& engine = session.engine;
    for (int side = 0; side < 2; ++side) {
        ShowSide(engine, side);
    }
    const int side = engine.SideToMove();
    // The current order is given as its place in the list of the side to move, which ShowSide has
    // already printed, rather than as a whole record.
    std::cout << "current order " << engine.orderBook.PositionOf(side, engine.orderBook.current)
              << " of side " << side << ", cursor " << engine.cursor.x << ' ' << engine.cursor.y
              << '\n';
    std::cout << "movement: way point " << engine.wayPoint.x << ' ' << engine.wayPoint.y
              << ", second way point " << engine.secondWayPoint.x << ' ' << engine.secondWayPoint.y
              << ", commander hex " << engine.commanderHex.x << ' ' << engine.commanderHex.y
              << ", commander-hex mode " << engine.commanderHexMode << '\n';
    // The list is read as it stands and keeps its entries, unlike "ai plan", which calls Need
    // until nothing is left to plan.
    std::cout << "to plan " << ListCount(engine.needList) << '\n';
    ShowOrders(engine, engine.needList);
    return 0;
}

const RegisterSubcommand registration(
    "show", "",
    "who plays each side (mode, fog, leaders) with its orders, the current order and cursor, the "
    "movement step's hexes and the orders still to plan",
    Show);

} // namespace

} // namespace ai_tool
