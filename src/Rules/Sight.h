#pragma once
// The engine layer of line of sight between hexes.
#include "src/Rules/Retreat.h"

class Sight : public Retreat {
public:
    Sight();
    ~Sight() override;
};
