// garvessa-tool ai plan: the computer opponent plans the side to move, with
// the planning's log lines, then its orders.
#include <iostream>
#include <string>

#include "AiCommand.h"
#include "src/Ai/AIOrder.h"
#include "src/Ai/Control.h"
#include "src/util/Log.h"

namespace ai_tool {

namespace {

int Plan(Session& session) {
    if (!session.operands.empty()) {
        return UsageFail("plan");
    }
    Control& engine = session.engine;
    AIOrder order;
    List<AIOrder> scratch;
    // An organisation under a leader the person kept (a saved battle's) keeps
    // the order the planning gave it so far.
    while (engine.Need(order, scratch)) {
        engine.PlaceOrders(order, scratch);
    }
    const List<AIOrder>& orders = engine.orderBook.Orders(engine.SideToMove());
    std::cout << "orders " << ListCount(orders) << '\n';
    for (const AIOrder& placed : orders) {
        placed.Write(std::cout, engine.orderOfBattle);
        std::cout << '\n';
    }
    return 0;
}

// Both sides played by the computer, its log on the standard output from
// before the start, so the start's own planning shows too.
tool::ScenarioStart AutomaticStart() {
    tool::ScenarioStart start;
    start.control.modes[0] = Control::kAutomatic;
    start.control.modes[1] = Control::kAutomatic;
    start.before = [](Control&) {
        SetAiLogSink([](const std::string& line) { std::cout << line; });
        SetAiLogLevel(1);
    };
    return start;
}

const RegisterSubcommand registration(
    "plan", "",
    "plans the side to move (a scenario starts with both sides automatic): the planning's A/I log "
    "lines, then 'orders N' and the side's orders, one record a line",
    Plan, FileUse::Battle, {}, AutomaticStart());

} // namespace

} // namespace ai_tool
