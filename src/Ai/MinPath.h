#pragma once
// The engine layer of path search.
#include "src/Rules/Scenario.h"

class MinPath : public Scenario {
public:
    MinPath();
    ~MinPath() override;
};
