// The need list worked one organisation at a time, and the passes after it.
#include "src/Ai/Control.h"

bool Control::Need(AIOrder&, List<AIOrder>&) {
    return false;
}

void Control::PlaceOrders(const AIOrder&, List<AIOrder>&) {}

void Control::ApplyScript(AIOrder&, bool&) {}

bool Control::FallBackHex(const Hex&, Hex&) const {
    return false;
}

bool Control::UnderChosenLeader(const Item*) const {
    return false;
}
