#pragma once
// The engine layer of opportunity fire: after units step into a hex, an
// enemy hex within reach may fire at them out of turn. The shell finds one
// pending fire after a step, resolves it, shows its report and looks for
// the next; each fire in a row divides the chance of the next by a growing
// divisor, and a unit that fired is marked so that it fires once.
#include <cstdint>
#include <vector>

#include "common/addons/lib/CharString.h"
#include "src/Base/Hex.h"
#include "src/Rules/Melee.h"

class TripFire : public Melee {
public:
    TripFire();
    ~TripFire() override;

    // After the lower layers, no fire is pending and the divisor is 1.
    bool LoadMapAndOrderOfBattle() override;

    // After a move into the hex: picks a firing hex at random and stores the
    // pending fire; true when one was chosen.
    bool FindTripFire(const Hex& target);
    // Stores a pending fire from the given hex; true when one of its units
    // can fire at the target and was chosen.
    bool SetTripFire(const Hex& firing, const Hex& target);
    bool HasTripFire() const { return tripFiringHex.x >= 0; }
    // Fires the pending fire and returns its report ("" when none is pending).
    CharString ResolveTripFire();

    // The unit of `hex` can fire at the target out of turn.
    bool CanUnitTripFire(const UnitState& unit, const Hex& hex, const Hex& target);
    // Picks the firing unit among those that can and prepares its fire;
    // false (and no firing hex) when none can.
    bool ChooseFiringUnit(const Hex& hex, const Hex& target);
    // Chooses the target unit, spots both hexes when they see each other,
    // faces skirmishers and fills the fire memory; false without a target.
    bool PrepareTripFire(UnitState& unit, const Hex& hex, const Hex& target);
    // The target unit's number among the non-leaders of the target hex, the
    // numbering the fire uses; 0 when none.
    int ChooseTarget(const UnitState& unit, const Hex& hex, const Hex& target);
    // How far the unit fires out of turn.
    int TripFireRange(const UnitState& unit) const;
    // The battle's automatic-defensive-fire setting of the side for its
    // artillery or its other units: 0 short, 1 half range, 2 full range.
    int AutoFireSetting(int side, bool artillery) const;
    // How far the unit reaches under its side's setting: short (4 hexes for
    // artillery, 1 for others), half its weapon's range plus one, or all of it.
    int AutoFireRange(const UnitState& unit) const;
    // The marks of the units that fired, within 20 hexes of the hex.
    void ClearTripFireMarks(const Hex& target);
    // The units of the target hex that the fire marked take their disorder
    // check.
    void AfterTripFire(const Hex& target);

    // The pending fire: both hexes (-1, -1) when none, the firing unit's
    // stack position and the target's number; the divisor of the next one.
    Hex tripFiringHex;
    Hex tripTargetHex;
    int tripFiringPosition = 0;
    int tripTargetNumber = 0;
    int tripDivisor = 1;

protected:
    // Expected casualties of the unit's fire at one unit of the target hex.
    int ExpectedCasualties(const UnitState& unit, const Hex& hex, const UnitState& victim,
                           const Hex& target) const;

private:
    // One pass of ChooseTarget; `admits` picks the units it looks at.
    template <class Admits>
    int ChooseTargetPass(const UnitState& unit, const Hex& hex, const Hex& target, Admits admits);
    // The chance that the hex fires at the target, before the divisor.
    double TripFireChance(const Hex& hex, const Hex& target) const;
    bool CanHexTripFire(const Hex& hex, const Hex& target);
    bool DrawsTripFire(const Hex& target) const;
    void ClearPendingTripFire();
    // The hexes of the map within `reach` of the centre, columns outer.
    std::vector<Hex> HexesWithin(const Hex& centre, int reach) const;
    void EndTripFires(const Hex& target);
};
