#pragma once
// The engine layer that marks hexes next to a moving or firing unit as
// spotted when the opponent plays with fog of war.
#include "src/Units/Units.h"

class Unknown : public Units {
public:
    // Spotted levels of a hex for one side.
    static constexpr int NotSpotted = 0;
    static constexpr int Spotted = 1;
    // Spotted while the opponent's computer player keeps fog of war.
    static constexpr int SpottedUnderFog = 2;

    Unknown();
    ~Unknown() override;

    // Virtual operation declared here: whether the side's opponent is an A/I
    // playing with fog of war.
    virtual bool IsOpponentAIFogOfWar(int side) const;

    // Under the opponent's fog of war, the enemy hexes next to (x, y) that no
    // High or Gate hexside screens are marked seen by the side; then the side
    // spots from the hex.
    void SpotAdjacentEnemies(int x, int y, int side);
    // Marks the hex seen by the side (-1: the side to move).
    void MarkSpotted(int x, int y, int side);
};
