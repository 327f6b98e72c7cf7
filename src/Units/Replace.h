#pragma once
// The engine layer of eliminations and of the replacement of lost leaders.
#include "src/Units/Unknown.h"

class Replace : public Unknown {
public:
    Replace();
    ~Replace() override;
};
