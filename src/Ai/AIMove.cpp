#include "src/Ai/AIMove.h"

AIMove::AIMove() = default;

AIMove::~AIMove() = default;

bool AIMove::NewBattle(std::istream& in, CharString& report, List<Hex>& hexes,
                       List<Arrival>& arrivals, List<int>& released, List<int>& withdrawn) {
    return AIFire::NewBattle(in, report, hexes, arrivals, released, withdrawn);
}

bool AIMove::Load(std::istream& in, bool currentFormat) {
    return AIFire::Load(in, currentFormat);
}

bool AIMove::Save(std::ostream& out) {
    return AIFire::Save(out);
}

CharString AIMove::NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                             List<int>& released, List<int>& withdrawn) {
    return AIFire::NextPhase(hexes, routPath, arrivals, released, withdrawn);
}
