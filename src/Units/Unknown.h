#pragma once
// The engine layer that marks hexes next to a moving or firing unit as
// spotted when the opponent plays with fog of war.
#include "src/Units/Units.h"

class Unknown : public Units {
public:
    Unknown();
    ~Unknown() override;

    // Virtual operation declared here: whether the side's opponent is an A/I
    // playing with fog of war.
    virtual bool IsOpponentAIFogOfWar(int side) const;
};
