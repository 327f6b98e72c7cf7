#pragma once
// The engine layer of isolation.
#include "src/Rules/Command.h"

class Isolation : public Command {
public:
    Isolation();
    ~Isolation() override;
};
