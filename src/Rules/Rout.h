#pragma once
// The engine layer of disorder, rally and rout.
#include "src/Rules/Target.h"

class Rout : public Target {
public:
    Rout();
    ~Rout() override;
};
