#pragma once
// The engine layer of the command chain and undisorder.
#include "src/Rules/Supply.h"

class Command : public Supply {
public:
    Command();
    ~Command() override;
};
