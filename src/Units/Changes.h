#pragma once
// The engine layer of the queries and changes on the units of one hex stack.
#include "src/Units/Forces.h"

class Changes : public Forces {
public:
    Changes();
    ~Changes() override;
};
