#pragma once
// The engine layer of the computer opponent's fire and of automatic defensive fire.
#include "src/Ai/AIMelee.h"

class AIFire : public AIMelee {
public:
    AIFire();
    ~AIFire() override;
};
