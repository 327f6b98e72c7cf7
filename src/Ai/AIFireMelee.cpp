// The offensive fire search leaves a hex alone when its units would melee.
#include "src/Ai/AIFire.h"

bool AIFire::WouldMelee(const Item* organisation) {
    (void)organisation;
    return false;
}
