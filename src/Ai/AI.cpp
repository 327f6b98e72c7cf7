#include "src/Ai/AI.h"

AI::AI() {
    aiParameters.Load();
}

AI::~AI() = default;

int AI::AIStackPercent() const {
    return aiParameters[AIParameters::StackPercent];
}

int AI::AIStrongpointStackPercent() const {
    return aiParameters[AIParameters::StrongpointStackPercent];
}

int AI::AIStackRange(int forSide) const {
    return aiParameters.ForSide(AIParameters::StackRangeFirstSide, forSide);
}

int AI::AISkirmisherRange() const {
    return aiParameters[AIParameters::SkirmisherRange];
}

int AI::AIMapRange() const {
    return aiParameters[AIParameters::MapRange];
}

bool AI::NewBattle(std::istream& in, CharString& report, List<Hex>& hexes, List<Arrival>& arrivals,
                   List<int>& released, List<int>& withdrawn) {
    return Column::NewBattle(in, report, hexes, arrivals, released, withdrawn);
}

bool AI::Load(std::istream& in, bool currentFormat) {
    return Column::Load(in, currentFormat);
}

bool AI::Save(std::ostream& out) {
    return WriteBattleFile(out);
}

CharString AI::NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                         List<int>& released, List<int>& withdrawn) {
    return Column::NextPhase(hexes, routPath, arrivals, released, withdrawn);
}
