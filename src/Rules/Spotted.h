#pragma once
// The engine layer of what each side has seen of the other (spotting and fog of war).
#include "src/Rules/Sight.h"

class Spotted : public Sight {
public:
    Spotted();
    ~Spotted() override;
};
