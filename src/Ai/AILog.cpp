// The A/I log line of an order.
#include <cstdio>

#include "src/Ai/AI.h"
#include "src/Units/Item.h"
#include "src/util/Log.h"

namespace {

// Indexed by record kind, so the order must follow the kind values, with the ship kind last.
const char* const kRecordKinds[] = {"Army",   "Wing", "Corps",  "Division", "Brigade",
                                    "Leader", "Unit", "Supply", "Ship"};
const char* const kOrderKinds[] = {"DE", "D", "NO", "A", "AE"};
// Indexed by the two low bits of the order's flags: 1 gives S, 2 gives C and 3 gives both.
const char* const kFlagMarks[] = {"-", "S", "C", "SC"};

const char* RecordKindName(int kind) {
    return kind >= 0 && kind <= kShipKind ? kRecordKinds[kind] : "";
}

// A kind outside the table gives an empty name, so a damaged order can still be logged.
const char* OrderKindName(int kind) {
    return kind >= 0 && kind < AIOrder::kKinds ? kOrderKinds[kind] : "";
}

} // namespace

CharString AI::OrderLogLine(const char* label, const AIOrder& order) const {
    const Item* organisation = order.organisation;
    // An order without an organisation is logged as A, like one of the second side.
    const bool firstSide = organisation != nullptr && SideOfForce(organisation->force) == 0;
    const ObjectiveRecord& objective = *HexView(order.target).objective;
    const bool hasObjective = objective.value != 0;
    char line[256];
    // The precisions cut long texts to keep the columns aligned, and the buffer size bounds the
    // whole line. A target worth 50 prints as O(0050), one without an objective as N(0000).
    std::snprintf(line, sizeof line,
                  "%02d:%02d %-5.5s: %s %-8.8s (%-20.20s): %-2.2s (%-2.2s) %03d/%03d -> "
                  "%03d/%03d %s(%04d) %03d",
                  hour, minute, label, firstSide ? "F" : "A",
                  organisation == nullptr ? "" : RecordKindName(organisation->Kind()),
                  organisation == nullptr ? "" : organisation->name.c_str(),
                  OrderKindName(order.kind), kFlagMarks[order.flags & 3], order.commanderHex.x,
                  order.commanderHex.y, order.target.x, order.target.y, hasObjective ? "O" : "N",
                  hasObjective ? objective.value : 0, order.sequence);
    return CharString(line);
}

void AI::LogOrder(const char* label, const AIOrder& order) const {
    // Tested first, so no line is built when the log level is below 1.
    if (AiLogLevel() < 1 || order.organisation == nullptr) {
        return;
    }
    LogRaw(LogDest::Ai, "AI::LogOrder", "%s\n", OrderLogLine(label, order).c_str());
}
