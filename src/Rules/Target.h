#pragma once
// The engine layer of fire: the selected units of one hex fire at one target
// hex. Each check is a bool that leaves its refusal in LastMessage() (only
// when asked to report), with a wrapper that gives "" or the text; the
// resolution draws every die from the global generators seeded by the
// situation, so a fire repeats while the clock is fixed.
#include <cstdint>
#include <vector>

#include "common/addons/lib/CharString.h"
#include "src/Base/Hex.h"
#include "src/Rules/Spotted.h"
#include "src/Rules/StackShare.h"
#include "src/Units/UnitSelection.h"
#include "src/Units/UnitState.h"

class Random;

class Target : public Spotted {
public:
    Target();
    ~Target() override;

    // The short report forms (a count and its word, "No Effect") are for
    // play the computer runs by itself: its session is running or it
    // commands the side to move. Melee and opportunity fire use it too.
    bool ShortReports() const;

    // Checks. `report` writes the refusal into LastMessage().
    // The order checks, then every selected non-leader against the hex.
    bool CheckFire(const Hex& firing, UnitSelection& selection, const Hex& target, bool report);
    // The order checks with report and the front test of the selection;
    // "" when all pass.
    CharString FireCheckResult(const Hex& firing, UnitSelection& selection, const Hex& target);
    // One unit against one target hex.
    bool CheckFireAtHex(const Hex& firing, const UnitState& unit, const Hex& target,
                        bool phaseExempt = false);
    // "Range of weapon exceeded by 1 hex" and the like; "" inside the ranges.
    CharString RangeRefusalText(const UnitState& unit, int range) const;
    bool CheckFiringUnit(const UnitState& unit, const Hex& firing, bool report, bool phaseExempt);
    // Not routed, fired, uncrewed, out of ammunition or charging, with a
    // weapon that reaches, not limbered artillery, mounted cavalry only
    // with a weapon that fires mounted.
    bool CanFire(const UnitState& unit) const;
    // The over-stacking test, the hex checks and the front test.
    bool CanUnitFireAt(const UnitState& unit, const Hex& firing, const Hex& target, bool report);
    // Within the stacking limit (or one counter) and the attack stack limit.
    bool CheckFiringStack(const Hex& firing);
    // Some part of the unit is in its hex's front (a non-zero density or
    // fire multiplier).
    bool HasPartInFront(const UnitState& unit, const Hex& hex) const;

    // Skirmishers of the selection face the target by the fewest hexsides.
    void FaceSkirmishersToTarget(const Hex& firing, const UnitSelection& selection,
                                 const Hex& target);
    static Direction TurnTowardTarget(Direction facing, Direction a, Direction b);

    // The fire of the selection at the hex, with the chosen target the
    // `chosen`-th non-leader; the result text (in the long form the whole
    // report), the ammunition lines in `ammunition`.
    CharString Fire(const Hex& firing, UnitSelection& selection, const Hex& target, int chosen,
                    CharString& ammunition);
    bool IsSpreadFireTarget(const UnitState& unit, const Hex& hex, bool chosen) const;
    // The 1-based stack positions of the hex's spread-fire targets.
    std::vector<int> SpreadFireTargets(const Hex& hex, const UnitState* chosen) const;
    // The hex shows units but none at the chosen position: only its leaders may suffer.
    CharString FireWithoutTarget(const Hex& firing, const UnitSelection& selection,
                                 const Hex& target, CharString& ammunition);
    // Fire at the bridge of a hex that shows no units.
    CharString FireAtBridge(const Hex& firing, const UnitSelection& selection, const Hex& target,
                            CharString& ammunition);

    // Remembers the hexes and copies of the first firing non-leader and of
    // the `n`-th non-leader of the target hex (blank when none).
    void RememberFireUnits(const UnitSelection& selection, int count, const Hex& firing,
                           const Hex& target, int n);

    // Resolution.
    // The unit's density and (second result) fire multiplier in its hex.
    int UnitStackDensity(const UnitState& unit, const Hex& hex, double& multiplier) const;
    // The percentage the fire at one target unit gains or loses.
    int FireModifier(const Hex& firing, const UnitSelection& selection, const Hex& target,
                     UnitState& unit, bool chosen);
    // The fire value of a firing unit at the range with the modifier, against
    // the target unit of the target hex.
    int FireValue(const UnitState& firer, const Hex& firing, int range, int modifier,
                  const UnitState& target, const Hex& targetHex) const;
    // The value at the range without modifiers or target.
    int UnitFireStrength(const UnitState& firer, const Hex& firing, int range) const;
    // The casualties of a fire value, drawn from the seed sum (and averaged
    // with the complement's draw under the averaged-fire rule).
    int CasualtyDraw(int value) const;
    // Leaders of the hex take the casualty test; `noMen` kills a leader left
    // without men. The lines of wounded and killed leaders.
    CharString LeaderFireCasualties(const Hex& hex, bool noMen);
    // One remaining combat unit of the hex takes the fatigue with a check.
    void FatigueAfterElimination(const Hex& hex, int fatigue, bool skirmishersOnly,
                                 Random* random = nullptr);
    // The pick rule over the hex's unit records, drawing from `random`
    // (a new clock-seeded generator when null).
    UnitState* RandomCombatUnit(const Hex& hex, Random* random = nullptr);
    // The hex moved twice to a neighbour by a six-sided die each.
    Hex ScatterHex(const Hex& hex) const;

    // The fire memory of the display.
    Hex firingHex;
    Hex targetHex;
    UnitState firingUnit;
    UnitState targetUnit;
    std::uint32_t seedSum = 0;

protected:
    // Stores the refusal when reporting; returns false.
    bool RefuseFire(const char* text);

private:
    struct Resolution;
    bool CheckOrder(const Hex& firing, UnitSelection& selection, const Hex& target);
    bool CheckWeaponRange(const UnitState& unit, int range);
    bool CheckTargetKind(const UnitState& unit, const Hex& target);
    bool ShowsUnits(const Hex& hex) const;
    bool CanSeeForFire(const Hex& firing, const UnitSelection& selection, const Hex& target);
    bool IsSpreadFireTarget(const UnitState& unit, bool chosen, const StackShare& share) const;
    CharString SpreadFire(const Hex& firing, const UnitSelection& selection, const Hex& target,
                          UnitState* chosen);
    CharString ResolveAgainst(const Hex& firing, const UnitSelection& selection, const Hex& target,
                              UnitState& unit, bool chosen, std::uint32_t seed, bool& eliminated);
    int TerrainModifier(const Hex& firing, const Hex& target, const UnitState& unit) const;
    int HexsideModifier(const Hex& firing, const Hex& target) const;
    int TargetMultiplied(int value, const UnitState& firer, const UnitState& target,
                         const Hex& targetHex) const;
    void ApplyLosses(Resolution& r);
    void EliminateTarget(Resolution& r);
    CharString AmmunitionAfterFire(const Hex& firing, const UnitSelection& selection);
    bool DepletionTest(UnitState& unit, const Hex& firing, int position, int& low, int& out);
    void MarkMeleedAfterLoss(const Hex& hex);
    std::uint32_t FireSeed(const UnitState& unit, const Hex& target, int position,
                           const Hex& firing, std::uint32_t extra) const;

    bool fireReport_ = false;
};
