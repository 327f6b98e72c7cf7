#pragma once
// The engine layer of column moves.
#include "src/Ai/MinPath.h"

class Column : public MinPath {
public:
    Column();
    ~Column() override;
};
