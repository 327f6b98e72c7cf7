#pragma once
// The engine layer of the unit queries of a hex, the clearing of unit flags,
// supply draws, the scenario advantage and the phase step with its per-phase
// flag reset; it declares the virtual operations of distances and sight.
#include <cstdint>

#include "src/Base/Hex.h"
#include "src/Units/Undo.h"

class Units : public Undo {
public:
    Units();
    ~Units() override;

    bool IsAIFogOfWar(int side) const override;
    // Virtual operations declared here, in slot order.
    virtual void RecomputeMaps();
    virtual int EnemyDistance(int x, int y) const;
    virtual int EnemyCavalryDistance(int x, int y) const;
    virtual int EnemyFootDistance(int x, int y) const;
    virtual int EnemyArtilleryDistance(int x, int y) const;
    virtual int EnemyFormedDistance(int x, int y) const;
    virtual bool IsInLineOfSight(const Hex& from, const Hex& to);
    virtual bool IsShortenedTwoRankLine(const UnitState& unit) const;

    // First unit of the hex whose record is of the kind; null when none.
    UnitState* FindUnitOfKind(int x, int y, int kind);
    const UnitState* FindUnitOfKind(int x, int y, int kind) const;
    bool HexHasInfantry(int x, int y) const;
    bool HexHasLeader(int x, int y) const;
    bool HexHasSupplyUnit(int x, int y) const;
    // The n-th (1-based) unit that is not a leader; null when none.
    UnitState* NthNonLeader(int x, int y, int n);
    bool HexHasBridge(int x, int y) const;

    void ClearHexFlags(int x, int y, std::uint32_t bits);
    void ClearAllUnitFlags(std::uint32_t bits);
    void ClearSideUnitFlags(std::uint32_t bits, int side);

    // The first supply unit of the source hex gives `amount`; emptied, it
    // leaves the map unless the source is the drawing hex itself.
    void DrawSupply(int amount, const Hex& source, const Hex& drawing);
    // Moves a value one by one, by draws against the advantage, down for the
    // side it works against and up (to `maximum`) for the other.
    int ApplyAdvantage(int value, int maximum, int side);

    // Advances the phase (turn length `minutes`, the scenario's first side)
    // and resets the flags the new phase starts without. False when the battle
    // is over: the last phase was played, or no side can still reach a goal.
    bool StepPhase(int firstSide, int minutes);

private:
    bool BattleGoesOn() const;
};
