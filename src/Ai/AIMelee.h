#pragma once
// The engine layer of the computer opponent's melee.
#include "src/Ai/AI.h"

class AIMelee : public AI {
public:
    AIMelee();
    ~AIMelee() override;
};
