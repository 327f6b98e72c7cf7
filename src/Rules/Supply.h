#pragma once
// The engine layer of supply.
#include "src/Rules/TripFire.h"

class Supply : public TripFire {
public:
    Supply();
    ~Supply() override;
};
