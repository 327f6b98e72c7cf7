// The start of a planning: the objective list, its scores and picks, and the
// orders of the top-level records.
#include "src/Ai/Control.h"

void Control::Prime() {}

void Control::RebuildObjectives(int) {}

AIOrder Control::BuildOrder(Item* organisation) {
    AIOrder order;
    order.organisation = organisation;
    return order;
}

ObjectiveEntry* Control::WeightedPick(int) {
    return nullptr;
}

ObjectiveEntry* Control::DefendPick(int) {
    return nullptr;
}

ObjectiveEntry* Control::FallbackPick(int) {
    return nullptr;
}

long long Control::SideStrengthValue(int, int, int, const Item*) const {
    return 0;
}
