#pragma once
// The engine layer that chooses where a stack giving ground goes and moves it there.
#include "src/Rules/Move.h"

class Retreat : public Move {
public:
    Retreat();
    ~Retreat() override;
};
