// The offensive fire search leaves a hex alone when its units would melee.
#include "src/Ai/AIFire.h"

bool AIFire::WouldMelee(const Item* organisation) {
    if (!TryFromHex(organisation, false)) {
        return false;
    }
    // Only asked: the declaration is taken back for the Melee Phase.
    Melee::Reset();
    return true;
}
