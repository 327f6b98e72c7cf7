#pragma once
// The engine layer of melee. It holds one declared melee between the shell's
// calls: begin (the defending hex), add attackers, predict, resolve. The
// committed attackers carry the declared-melee mark, which is never saved;
// the forces are recomputed from the marks on every addition and every
// readiness test, so they always match the units on the map.
#include <cstdint>
#include <vector>

#include "common/addons/lib/CharString.h"
#include "src/Base/Hex.h"
#include "src/Rules/MeleeDeclaration.h"
#include "src/Rules/Rout.h"
#include "src/Units/UnitSelection.h"

// The declared melee's figures (read by the computer opponent and the
// display) are the MeleeDeclaration part.
class Melee : public Rout, public MeleeDeclaration {
public:
    Melee();
    ~Melee() override;

    // Declaration. Each returns "" (or true) when done, else the refusal
    // (in LastMessage() for the bool forms); a refusal changes nothing.
    // `phaseCheck` refuses a melee outside the Melee Phase when the battle
    // is played by phases or with a separate melee phase.
    bool BeginMelee(const Hex& hex, bool phaseCheck);
    CharString BeginMeleeResult(const Hex& hex, bool phaseCheck);
    // Commits the selected units of `hex`, a neighbour of the defending hex;
    // the first refusal takes back the units this call committed.
    CharString AddAttackersResult(const Hex& hex, UnitSelection& selection);
    // One unit of `hex` joins the attack.
    bool CommitAttacker(UnitState& unit, const Hex& hex);
    // What stops a unit from attacking at all; "" when nothing does.
    CharString CanUnitAttack(const UnitState& unit) const;
    // Collects the defenders of `hex` into the defending force; the
    // effective defending force.
    int CollectDefenders(const Hex& hex);
    // "" when the melee can be resolved, else why not.
    CharString CheckDeclaredMelee();

    // Values.
    // The unit attacking from h into d charges: with `movementCheck` it must
    // also be charging with movement spent on an unobstructed move.
    bool IsCavalryCharge(const UnitState& unit, const Hex& h, const Hex& d,
                         bool movementCheck) const;
    bool AttacksAtDisadvantage(const UnitState& unit, const Hex& h, const Hex& d) const;
    // The attack from h strikes a flank of the defending hex d.
    bool StrikesFlank(const Hex& h, const Hex& d) const;
    // 20, 10 or 0 percent: the defenders that can fire at the attackers of h.
    int DefensiveFirePenalty(const Hex& h, const Hex& d) const;
    // The percentage the hexside between d and h (and the height of d) gives
    // the defender: 0 or less, at least -90.
    int HexsideValue(const Hex& h, const Hex& d) const;
    // -3 (the defender's strongest advantage) .. 3, from the effective forces.
    int OddsLevel() const;

    // The prediction text; `odds` gets -3..3, -4 when the melee is not
    // ready, 4 for an outcome without dice.
    CharString Predict(int& odds);
    // Resolves the declared melee and resets it. False with the readiness
    // refusal in `report` when it is not ready; else the report.
    bool Resolve(CharString& report);

    // The units of `hex` of the side opposing the side to move give ground:
    // in retreat mode they retreat one hex (with its report), else they make
    // one push-back step ("Cannot push skirmishers\n" and false when there
    // is no hex). `hex` follows them.
    bool PushBackSkirmishers(Hex& hex, bool retreatMode, CharString& report);
    // Clears the declared melee and the marks around its hex.
    void Reset();
    // The declared melee with its marked attackers, kept while other melees
    // are tried and put back afterwards.
    struct DeclaredMelee;
    DeclaredMelee SaveDeclaredMelee();
    void RestoreDeclaredMelee(const DeclaredMelee& saved);

    // The steps of a full resolution.
    struct Outcome {
        int defenderLoss = 0; // L
        int attackerLoss = 0; // A
        bool defenderLoses = false;
        bool skirmisherMelee = false;
    };
    // Who loses, with the caps on both losses.
    void DecideLoser(Outcome& o);
    // Each loss spread over its side's units; the men actually lost.
    int SpreadDefenderLoss(const Outcome& o);
    int SpreadAttackerLoss(const Outcome& o);

    struct DeclaredMelee {
        MeleeDeclaration declaration;
        std::vector<UnitState*> marked;
    };

private:
    void ClearForces();
    // Every sum again from the defenders and the marked attackers.
    void RecomputeForces();
    void CollectDeclaredDefenders();
    bool ShowsUnits(const Hex& hex) const;
    bool IsBridgeMelee() const;
    // Every unit of the hex has meleed (the hex showing units, not emptied).
    bool AllDefendersMeleed(const Hex& hex) const;
    bool TakesPartInDefence(const UnitState& unit, const Hex& hex) const;
    bool AllMarkedMountedCavalry() const;
    bool HexHasMarkedLeader(const Hex& hex) const;
    int MarkedNonLeaders(const Hex& hex) const;
    bool PassesMoveTest(const UnitState& unit, const Hex& h) const;
    bool IsBridgeAttack(const Hex& h, int movers) const;
    bool CheckAgainstDefendingHex(const UnitState& unit, const Hex& h);
    bool CheckRepeatedMelee(const UnitState& unit);
    void AddAttackValue(const UnitState& unit, const Hex& h, bool leaderBonus);
    int DefenceValue(const UnitState& unit, const Hex& d) const;
    bool CaughtByCharge(const UnitState& unit, const Hex& d) const;
    // The neighbours of the defending hex in direction order.
    std::vector<Hex> AttackingHexes() const;
    // The marked units of h, leaders with `leaders`, combat units else.
    std::vector<UnitState*> MarkedUnits(const Hex& h, bool leaders);

    // Resolution.
    CharString BridgeAttack();
    CharString Overrun();
    CharString Evade();
    CharString FullResolution();
    CharString LeaderCasualties(const Hex& hex, bool markedOnly);
    // Leaders and units of the hex of the side opposing the side to move
    // leave the map as prisoners; their names.
    CharString CaptureDefenders(const Hex& hex);
    // The supply left in the hex passes to the attacking force; the count.
    int CaptureDefendingSupply(const Hex& hex);
    bool Continuation(bool disorderAll, bool defenderLost, bool noDisorder);
    void Advance();
    UnitSelection OpposingUnits(const Hex& hex) const;
};
