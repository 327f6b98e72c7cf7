#pragma once
// The engine layer of melee.
#include "src/Rules/Rout.h"

class Melee : public Rout {
public:
    Melee();
    ~Melee() override;
};
