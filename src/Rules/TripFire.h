#pragma once
// The engine layer of opportunity fire.
#include "src/Rules/Melee.h"

class TripFire : public Melee {
public:
    TripFire();
    ~TripFire() override;
};
