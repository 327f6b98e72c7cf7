#pragma once
// The engine layer of the computer opponent's fire: in the fire phases it
// chooses, one fire per call, a firing unit of the current order's
// organisation with its target hex and unit, and resolves that fire on the
// next call. It also chooses the unit that answers a move with automatic
// defensive fire.
#include "common/addons/lib/CharString.h"
#include "src/Ai/AIMelee.h"
#include "src/Base/Hex.h"
#include "src/Units/UnitSelection.h"
#include "src/Units/UnitState.h"

class AIFire : public AIMelee {
public:
    // Classes of the preference pick; lower is better.
    enum PreferenceClass : int {
        kNoClass = 0,
        kChargingCavalry = 1,
        kDeclaredMelee = 2,
        kMountedOrGuns = 3,
        kColumn = 4,
        kDeployed = 5,
        kArtillery = 6,
        kScreened = 7,
        kSkirmishers = 11,
    };
    // A terrain fire modifier below this covers its hex.
    static constexpr int kCoveredModifier = -19;

    AIFire();
    ~AIFire() override;

    // The next fire of the side to move: its message, with the firing hex,
    // the target hex and the firing unit's stack position; "" when no order
    // is left (outside the Defensive Fire Phase the walk then starts again
    // at the first order) or once the phase's action cap is passed. With
    // `artilleryOnly` only artillery of orders without a script sequence fires.
    CharString NextFire(Hex& firing, Hex& target, int& position, bool artilleryOnly);
    // Fires the chosen fire with the units of its hex that join it: the
    // report with the ammunition lines, both hexes set.
    CharString ResolveFire(Hex& firing, Hex& target);
    // The nearest unit of the side to move that has not fired and can fire at
    // the target hex, equals by the seeded pick: "Auto-fire from ..." with its
    // hex and stack position, or "" when none can.
    CharString AutoFire(Hex& hex, int& position, const Hex& target);

    // How far the unit fires: its weapon's longest range, or with `half`
    // half of it plus one; a manual side's unit in the Defensive Fire Phase
    // by its side's automatic-defensive-fire setting instead.
    int FireRange(const UnitState& unit, bool half) const;
    // Whether the firer would fire at the unit `distance` hexes away.
    bool MayEngage(const UnitState& firer, const UnitState& unit, int distance) const;
    // What firing at the hex from `from` is worth: the best expected
    // casualties among the units it may engage there, 0 when none reaches
    // the firer's fire portions or the hex is not the enemy's.
    int TargetValue(const UnitState& firer, const Hex& from, const Hex& hex);
    // The target hex's unit the fire of the unit at stack position
    // `position` is aimed at, counted among the hex's non-leaders; 0 when
    // none. Equals go by a pick seeded with the cursor, the clock and the
    // position.
    int ChooseTargetUnit(const UnitState& firer, int position, const Hex& from, const Hex& hex);
    // The preference class of an enemy unit seen at `distance`; kNoClass
    // when it is no candidate.
    int PreferenceOf(const UnitState& unit, const Hex& hex, int distance) const;

    // Target choices of the unit at stack position `position` of the firing
    // hex; true with the target hex set. A refused hex leaves no blocking hex
    // behind.
    bool PreferencePick(const UnitState& unit, int position, const Hex& from, Hex& target);
    bool FrontNeighbourPick(const UnitState& unit, int position, const Hex& from, Hex& target);
    // The best hex of the square of radius `range` around `centre` (of its
    // front half when the centre is the firing hex).
    bool WindowSearch(const UnitState& unit, int position, const Hex& from, const Hex& centre,
                      int range, Hex& target);

    // The fire chosen by the last NextFire.
    CharString fireMessage;
    Hex fireFromHex;
    Hex fireAtHex;
    int fireFromPosition = 0;
    UnitState fireUnit;
    UnitState fireTargetUnit;
    // The target unit's number among the target hex's non-leaders; 0 none.
    int fireTargetNumber = 0;

private:
    bool DefensiveSearch();
    bool OffensiveSearch(bool artilleryOnly);
    bool FireFromUnit(const UnitState& unit, int position);
    bool TargetNear(const UnitState& unit, int position, const Hex& from, const Hex& near,
                    Hex& target);
    bool WindowAtCursor(const UnitState& unit, int position, const Hex& from, Hex& target);
    // The last step of a choice: the hex without line of sight scattered,
    // the target unit chosen, the message written and the fire kept.
    void ChooseFire(const UnitState& unit, int position, const Hex& from, Hex target);
    // The units of the hex that fire with the chosen one.
    UnitSelection CoFiring(const Hex& from, const Hex& target);
    // The fire check of the one unit; a refusal clears the blocking hex.
    bool Accepts(int position, const Hex& from, const Hex& target);
    // A hex of the side with a steady combat unit lies within 3 of the hex.
    bool HasSpotterNear(const Hex& hex, int side) const;
    // Expected casualties of the fire at the unit; a quarter against supply.
    int ExpectedAgainst(const UnitState& firer, const Hex& from, const UnitState& unit,
                        const Hex& hex) const;
    bool NamesUnits() const;
    // The organisation would melee from the cursor hex; nothing stays declared.
    bool WouldMelee(const Item* organisation);
    // The next order of the side's list; its walk starts.
    void NextOrder();
};
