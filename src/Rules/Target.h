#pragma once
// The engine layer of fire.
#include "src/Rules/Spotted.h"

class Target : public Spotted {
public:
    Target();
    ~Target() override;
};
