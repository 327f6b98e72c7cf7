#pragma once
// The engine layer of movement costs, stacking, zones of control and daylight.
#include "src/Units/Fatigue.h"

class Count : public Fatigue {
public:
    Count();
    ~Count() override;
};
