#pragma once
// The figures of the declared melee that the melee layer keeps between the
// shell's calls, recomputed from the marked attackers.
#include <cstdint>

#include "src/Base/Hex.h"

struct MeleeDeclaration {
    Hex defendingHex;
    int effectiveDefence = 0;
    int actualDefence = 0;
    int effectiveAttack = 0;
    int actualAttack = 0;
    bool allMountedCavalry = true;
    bool allSkirmishers = true;
    bool allDefendersMounted = true;
    int attackStackPoints = 0;
    int attackCounterWeight = 0;
    int defenceCounterWeight = 0;
    int meleeForce = -1;
    bool defenderFatigueMultiplier = false;
    bool attackerFatigueMultiplier = false;
    std::uint32_t attackerSeed = 0;
    std::uint32_t defenderSeed = 0;
};
