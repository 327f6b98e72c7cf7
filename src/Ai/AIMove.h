#pragma once
// The engine layer of the computer opponent's movement step.
#include "src/Ai/AIFire.h"

class AIMove : public AIFire {
public:
    AIMove();
    ~AIMove() override;
};
