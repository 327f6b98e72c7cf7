#include "src/Units/Unknown.h"

Unknown::Unknown() = default;

Unknown::~Unknown() = default;

bool Unknown::IsOpponentAIFogOfWar(int) const {
    return false;
}
