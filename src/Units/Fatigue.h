#pragma once
// The engine layer that holds the scenario parameters and keeps the fatigue
// points of units: gains from combat and movement, the night rule, and the
// fatigue level the rules read.
#include <string>

#include "src/Units/Parameters.h"
#include "src/Units/Replace.h"

class Fatigue : public Replace {
public:
    Fatigue();
    ~Fatigue() override;

    // After the map and order of battle, the parameter file named by the battle.
    bool LoadMapAndOrderOfBattle() override;

    // 0 below 300 points, 1 below 600, else 2.
    static int FatigueLevel(const UnitState& unit);
    // Points up to the maximum; a unit already at it is marked for a disorder
    // check when `mark` is set. A negative amount lowers the points.
    void AddFatigue(UnitState& unit, int amount, bool mark);
    void AddCombatFatigue(UnitState& unit, int amount, bool night);
    // The same, and the unit is marked for a disorder check.
    void AddCombatFatigueWithCheck(UnitState& unit, int amount, bool night);
    void AddMovementFatigue(UnitState& unit, bool night);
    void AdjustForMoveFatigue(UnitState& unit, bool night, bool add);
    int RandomFatigue(int a);

    Parameters parameters;

private:
    void Failed(const std::string& reason, bool loaded);
    bool NightRule(bool night) const;
    void CombatFatigue(UnitState& unit, int amount, bool night, bool check);
    void ActivityFatigue(UnitState& unit, bool night);
};
