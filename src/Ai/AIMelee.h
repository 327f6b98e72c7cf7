#pragma once
// The engine layer of the computer opponent's melee: in the Melee Phase it
// finds, one declaration per call, a stack of the current order's
// organisation that should attack a neighbouring enemy hex, declares the
// melee through the melee layer and resolves it on the next call.
#include "common/addons/lib/CharString.h"
#include "src/Ai/AI.h"
#include "src/Base/Direction.h"
#include "src/Base/DirectionSet.h"
#include "src/Base/Hex.h"

class AIMelee : public AI {
public:
    AIMelee();
    ~AIMelee() override;

    // The next declaration of the side to move: its message, with `hex` set
    // to the defending hex; "" when no order is left, or once the phase's
    // action cap is passed.
    CharString NextMelee(Hex& hex);
    // Resolves the declared melee: its report, with `hex` set to the
    // defending hex; the orders around that hex follow the units.
    CharString ResolveMelee(Hex& hex);
    // The orders of the units next to the hex, of the side not moving, take
    // in the hexes those units hold now.
    void UpdateOrdersAroundHex(const Hex& hex);

    // The attempt of the organisation from the cursor hex: true with the melee
    // declared and the message built; refused, no melee stays declared.
    // `phaseCheck` refuses outside the Melee Phase when playing by phases.
    bool TryFromHex(const Item* organisation, bool phaseCheck);
    // A charge or a melee of the organisation from `from` toward `d`.
    bool ChargeToward(const Hex& from, Direction d, const Item* organisation, bool phaseCheck);
    bool MeleeToward(const Hex& from, Direction d, const Item* organisation, bool phaseCheck);

    // Attack strengths of the organisation against `target`; computing them
    // commits the attackers they count.
    int MeleeStrength(const Item* organisation, const Hex& target);
    int ChargeStrength(const Item* organisation, const Hex& target);
    // What the attackers of the organisation in `from` add against `target`.
    int HexMeleeStrength(const Item* organisation, const Hex& from, const Hex& target, bool charge);
    // The chance (out of 100) that a charge with movement to spare fails.
    int ChargeRisk(const UnitState& unit) const;
    int DefenderStrength(const Hex& target) const;
    // The two directions a unit of `from` tries, from its facing and what
    // stands there; the second may be none.
    void ChooseDirections(const UnitState& unit, const Hex& from, bool mounted, Direction& primary,
                          Direction& secondary) const;
    // The lowest predicted odds at which the A/I melees from `from` into `target`.
    int MeleeThreshold(const Hex& from, const Hex& target) const;

    // The message of the current declaration and its defending hex.
    CharString meleeMessage;
    Hex meleeHex;

private:
    // The kind of the current order ("No Order" without one).
    bool AttackOrdered() const;
    bool DefendOrdered() const;
    // The messages name the units unless the side to move plays the A/I with
    // fog of war.
    bool ShowsUnitNames() const;
    bool IsHeldByOtherSide(const Hex& hex) const;
    // The neighbour toward `d`, held by the other side.
    bool EnemyToward(const Hex& from, Direction d, Hex& target) const;
    // The melee begun against `target` with the message's heading; refused,
    // nothing stays declared.
    bool BeginAttack(const Hex& target, bool phaseCheck, const char* heading);
    bool IsUnderOrAbove(const UnitState& unit, const Item* organisation) const;
    bool CommitsFromHex(const Item* organisation, const Hex& from, const Hex& target, bool charge,
                        int& strength);
    bool RefusesMeleeFrom(const Hex& from, Direction d, const Hex& target) const;
    bool IsLoneAttackingHex(const Hex& from, const Hex& target) const;
    // The melee is declared when the defender is worth nothing or the odds
    // reach `threshold`; otherwise it is taken back.
    bool DeclareIfOdds(const Hex& target, int threshold);
    bool TryDirections(const Hex& from, const Item* organisation, bool phaseCheck, bool mounted,
                       Direction primary, Direction secondary, DirectionSet& tried);
};
