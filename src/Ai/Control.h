#pragma once
// The top of the engine object: who plays each side (the control modes) and
// the planning of the computer opponent. The program, the tools and the tests
// create the engine as a Control.
#include "src/Ai/AIMove.h"

class Control : public AIMove {
public:
    Control();
    ~Control() override;
};
