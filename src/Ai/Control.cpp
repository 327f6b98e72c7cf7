#include "src/Ai/Control.h"

Control::Control() = default;

Control::~Control() = default;

bool Control::NewBattle(std::istream& in, CharString& report, List<Hex>& hexes,
                        List<Arrival>& arrivals, List<int>& released, List<int>& withdrawn) {
    return AIMove::NewBattle(in, report, hexes, arrivals, released, withdrawn);
}

bool Control::Load(std::istream& in, bool currentFormat) {
    return AIMove::Load(in, currentFormat);
}

bool Control::Save(std::ostream& out) {
    return AIMove::Save(out);
}

CharString Control::NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                              List<int>& released, List<int>& withdrawn) {
    return AIMove::NextPhase(hexes, routPath, arrivals, released, withdrawn);
}
