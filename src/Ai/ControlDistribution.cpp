// A parent order shared out among the orders of its subordinates.
#include "src/Ai/Control.h"

void Control::Distribute(const AIOrder&, List<AIOrder>&, bool) {}

bool Control::PassesStrengthFilter(const OrgSummary&, int) const {
    return true;
}

void Control::FrontagePoints(const AIOrder& order, const Hex&, const List<Hex>&, Hex& p1,
                             Hex& p2) const {
    p1 = order.target;
    p2 = order.target;
}

bool Control::Assign(const AIOrder&, const Hex&, List<AIOrder>&, List<AIOrder>&, List<Hex>&, bool,
                     bool) {
    return false;
}
