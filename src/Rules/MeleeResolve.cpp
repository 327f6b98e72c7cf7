// The resolution of a declared melee: which case it is, the losses of both
// sides and who lost, the spread of each loss over the units, and the
// leaders struck down.
#include <algorithm>
#include <cmath>
#include <string>

#include "src/Base/MapCell.h"
#include "src/Rules/Melee.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"
#include "src/util/Helpers.h"

using namespace UnitRole;

namespace {

// A skirmisher melee costs a fifth, and at least one man of a small loss.
int SkirmisherLoss(int loss) {
    // Division drops the remainder: 0 stays 0, 4 gives 1, 9 gives 1 and 23 gives 4.
    return loss >= 1 && loss <= 4 ? 1 : loss / 5;
}

// Attackers may come from several hexes, so each is kept with its own, which the casualty record
// and the elimination need.
struct Member {
    UnitState* unit = nullptr;
    Hex hex;
};

} // namespace

// Returns false with the refusal in report when the declaration does not stand, otherwise true
// with the account of the melee. Each case calls Reset() at its end, so the declared figures must
// be read before that.
bool Melee::Resolve(CharString& report) {
    const CharString refusal = CheckDeclaredMelee();
    if (refusal.Length() > 0) {
        report = refusal;
        return false;
    }
    const Hex& d = defendingHex;
    ClearHexFlags(d.x, d.y, UnitFlag::Fixed);
    // Must be asked before the overrun: IsBridgeAttack accepts only a hex that is empty or holds
    // uncrewed guns, and such a hex has a defence of 0 as well.
    if (IsBridgeMelee()) {
        report = BridgeAttack();
    } else if (effectiveDefence == 0) {
        report = Overrun();
    } else if (!allMountedCavalry && SkirmishersCanEvade(effectiveAttack, d)) {
        report = Evade();
    } else {
        report = FullResolution();
    }
    return true;
}

// The order carries the result: the losses are drawn and corrected before they are spread, the
// attackers' marks are used by Continuation and the leader rolls before Advance() clears them, and
// the beaten defenders leave before the hex is entered.
CharString Melee::FullResolution() {
    const Hex d = defendingHex;
    const bool averaged = (rules & OptionalRule::AveragedMeleeResults) != 0;
    // Each draw seeds the generator afresh, so neither loss depends on how many random figures
    // were used before it. With averaging, a second draw from the inverted seed is added: 31 and
    // 40 give 71 / 2 = 35. The sum is made in long long so that it cannot overflow.
    auto draw = [&](bool attackTable, int force, std::uint32_t seed) {
        auto once = [&](std::uint32_t s) {
            SetRandomSeed(s, true);
            return attackTable ? parameters.AttackCasualties(force, false)
                               : parameters.DefenseCasualties(force, false);
        };
        const int first = once(seed);
        return averaged ? static_cast<int>((static_cast<long long>(first) + once(~seed)) / 2)
                        : first;
    };
    Outcome o;
    o.defenderLoss = draw(true, effectiveAttack, defenderSeed);
    o.attackerLoss = draw(false, effectiveDefence, attackerSeed);
    // A square against nothing but mounted cavalry halves both losses, rounding down: 25 becomes
    // 12.
    if (allMountedCavalry && HexFormedUnitsInSquare(d.x, d.y)) {
        o.defenderLoss /= 2;
        o.attackerLoss /= 2;
    }
    // Must precede both spreads, because it still lowers the losses and sets the fatigue
    // multipliers that they use.
    DecideLoser(o);
    const int defenderApplied = SpreadDefenderLoss(o);
    const int attackerApplied = SpreadAttackerLoss(o);

    // Any loss disorders the defending leaders and combat units, unless the attackers were all
    // skirmishers and the defenders more than a small skirmisher screen. DecideLoser may have
    // cleared allSkirmishers for a large attack.
    if (defenderApplied > 0 && !(allSkirmishers && !o.skirmisherMelee)) {
        for (UnitState& unit : stacks(d.x, d.y)) {
            if (IsLeader(unit) || IsCombatUnit(unit)) {
                DisorderUnit(unit, false);
            }
        }
    }
    // The whole stack is marked, supply included, whether or not a unit took part.
    for (UnitState& unit : stacks(d.x, d.y)) {
        unit.flags |= UnitFlag::Meleed;
    }
    const bool continues = Continuation(!o.skirmisherMelee, o.defenderLoses, false);

    CharString leaders;
    // Leaders are at risk only on a side that really lost men. For the attackers only marked
    // leaders roll, for the defenders every leader in the hex.
    if (defenderApplied > 0) {
        leaders += LeaderCasualties(d, false);
    }
    if (attackerApplied > 0) {
        for (const Hex& h : AttackingHexes()) {
            leaders += LeaderCasualties(h, true);
        }
    }

    CharString after;
    if (o.defenderLoses) {
        Hex hex = d;
        PushBackSkirmishers(hex, true, after);
        // Units that found no way out are captured, unless the option forbids eliminations;
        // skirmishers left alone in the hex are captured even then.
        if ((rules & OptionalRule::NoMeleeEliminations) == 0 || HexOnlySkirmishers(d.x, d.y)) {
            const CharString captured = CaptureDefenders(d);
            if (captured.Length() > 0) {
                after += CharString("Defending units captured and removed:\n") + captured;
            }
        }
        // Supply does not keep the attackers out, but it has to be taken or destroyed first, since
        // Advance() stops at any enemy unit still in the hex.
        const bool taken = ListCount(stacks(d.x, d.y)) == 0 || HexOnlySupply(d.x, d.y);
        if (taken) {
            const int supplies = CaptureDefendingSupply(d);
            if (supplies > 0) {
                after += CharString(std::to_string(supplies) + " supply units captured\n");
            }
            Advance();
        }
    }

    std::string text;
    if (ShortReports()) {
        text = std::to_string(attackerApplied) + " Attacker, " + std::to_string(defenderApplied) +
               " Defender";
        if (leaders.Length() > 0) {
            text += ", Leader casualty";
        }
    } else {
        text = "Loss of " + std::to_string(defenderApplied) + " to defender and " +
               std::to_string(attackerApplied) + " to attacker\n";
        text += o.defenderLoses ? "Defender loser\n" : "Attacker loser\n";
        text += "Effective attacking force of " + std::to_string(effectiveAttack) + " (actual " +
                std::to_string(actualAttack) + ")\n";
        text += "Effective defending force of " + std::to_string(effectiveDefence) + " (actual " +
                std::to_string(actualDefence) + ")\n";
        if (continues) {
            text += "Attacking cavalry can continue to melee\n";
        }
        if (leaders.Length() > 0) {
            text += "Leader casualties:\n" + std::string(leaders.View());
        }
        text += after.View();
    }
    Reset();
    return CharString(text);
}

// The caps apply in this order: the Chateau and the square, the skirmisher
// rule, the loss of a defender who holds, and an attack that costs the
// attackers every man.
void Melee::DecideLoser(Outcome& o) {
    const Hex& d = defendingHex;
    int& loss = o.defenderLoss;
    int& attackerLoss = o.attackerLoss;
    // A square that costs the cavalry even one man is not beaten by the comparison of losses,
    // however large its own loss. The Chateau holds in the same way.
    const bool squareHolds =
        allMountedCavalry && HexFormedUnitsInSquare(d.x, d.y) && attackerLoss > 0;
    o.defenderLoses = loss > attackerLoss && TerrainAt(d.x, d.y) != kChateau && !squareHolds;

    // With a stacking limit of 1000 this is 125: an attack of 126 points no longer counts as a
    // skirmisher attack, and defending skirmishers of 125 still count as a screen.
    const int eighth = parameters.values.maxStacking / 8;
    if (attackStackPoints > eighth) {
        allSkirmishers = false;
    }
    o.skirmisherMelee = HexOnlySkirmishers(d.x, d.y) && SkirmisherStrength(d) <= eighth;
    if (o.skirmisherMelee) {
        const bool rough = IsDisorderTerrain(d.x, d.y, true);
        // A screen in clear ground gives way to formed attackers once its loss reaches a fifth of
        // theirs: against 60 lost, 12 is enough. This uses the full losses, so it has to stand
        // before the reductions below.
        if (!allSkirmishers && loss >= attackerLoss / 5 && !rough) {
            o.defenderLoses = true;
        }
        // Only mounted cavalry on clear ground inflicts the full loss on a screen. Elsewhere the
        // loss falls to a fifth while the multiplier keeps fatigue at the full scale: 50 becomes
        // 10 men, but fatigue is drawn from 5 x 10.
        if (!(allMountedCavalry && !rough)) {
            defenderFatigueMultiplier = true;
            loss = SkirmisherLoss(loss);
        }
        if (allSkirmishers) {
            attackerFatigueMultiplier = true;
            attackerLoss = SkirmisherLoss(attackerLoss);
        }
    }
    // A defender who holds cannot lose more men than the attackers brought.
    if (!o.defenderLoses) {
        loss = std::min(loss, actualAttack);
    }
    if (o.defenderLoses && attackerLoss >= actualAttack) {
        o.defenderLoses = false;
    }
}

namespace {

// The loss of each unit in turn: a share drawn around its part of the
// side's counter weight, the unit that completes the weight (or reaches
// the loss) taking the rest. The share is in men, at most `most`; only
// what a unit could take counts, so the rest falls on the units after it.
class Spread {
public:
    Spread(int total, int weight) : total_(total), weight_(weight) {}

    int Share(int w, int most) {
        running_ += w;
        // Twice the fair part, so that an even draw averages about the fair part. For a loss of 30
        // over weights 2, 1 and 1 with random figures of 0.5, the first unit takes 15 of at most
        // 30, the second 8 of at most 15, and the last completes the weight and takes the
        // remaining 7.
        const long long part = weight_ > 0 ? 2LL * total_ * w / weight_ : 0;
        const double drawn = std::trunc(RandomUniform(false) * (1.0 + static_cast<double>(part)));
        int share = 0;
        if (weight_ <= 0 || running_ >= weight_ || given_ + drawn > total_) {
            share = total_ - given_;
        } else {
            share = static_cast<int>(drawn);
        }
        // A unit of 5 men asked for 12 gives 5, and given_ grows by 5 only. If the last unit is
        // too small as well, the rest of the loss is dropped, which is why the callers report the
        // sum of the shares and not the drawn loss.
        share = std::clamp(share, 0, std::max(0, most));
        given_ += share;
        return share;
    }

private:
    int total_;
    int weight_;
    int running_ = 0;
    int given_ = 0;
};

} // namespace

// The units must be the ones CollectDefenders counted into defenceCounterWeight, hence the same
// TakesPartInDefence test; otherwise the weight would be completed too early or not at all. They
// are gathered first, so that eliminating one does not disturb the walk over the stack.
int Melee::SpreadDefenderLoss(const Outcome& o) {
    const Hex d = defendingHex;
    const int menPerGun = std::max(1, parameters.values.menPerGun);
    std::vector<UnitState*> units;
    for (UnitState& unit : stacks(d.x, d.y)) {
        if (TakesPartInDefence(unit, d)) {
            units.push_back(&unit);
        }
    }
    Spread spread(o.defenderLoss, defenceCounterWeight);
    int applied = 0;
    for (UnitState* unit : units) {
        const bool guns = IsArtillery(*unit);
        const int before = unit->strength;
        // Guns share the loss in men. With 25 men to a gun, 4 guns stand for 100; a share of 60
        // costs 2 guns, and a share of 20 costs none but still counts as 20 men in the total.
        const long long men = guns ? static_cast<long long>(before) * menPerGun : before;
        const int most = std::max(0, SaturatedInt(men));
        const int share = spread.Share(CounterWeight(*unit), most);
        const int lost = guns ? share / menPerGun : share;
        applied += share;
        unit->strength -= lost;
        RecordCasualties(unit->item, d.x, d.y, lost, false, true);
        if (unit->strength <= 0) {
            EliminateUnit(unit, d.x, d.y);
            continue;
        }
        const int f = RandomFatigue(defenderFatigueMultiplier ? 5 * share : share);
        // A beaten unit takes double fatigue, always with the check. One that holds takes one and
        // a half times, so a drawn 20 gives 40 or 30.
        if (o.defenderLoses) {
            AddCombatFatigueWithCheck(*unit, 2 * f, IsNight());
            continue;
        }
        // The chance of a check grows with the share of men lost: 50 of 500 gives 50 / (50 + 50) =
        // 0.5. The floor of 25 spares small units: 5 of 40 gives 5 / 30, about 0.17.
        const double chance = share / static_cast<double>(std::max(25, before / 10) + share);
        if (share > 0 && chance > RandomUniform(false)) {
            AddCombatFatigueWithCheck(*unit, 3 * f / 2, IsNight());
        } else {
            AddCombatFatigue(*unit, 3 * f / 2, IsNight());
        }
    }
    return applied;
}

// Mirrors the defenders' spread with the fatigue turned round: one and a half times for winners,
// double for losers. Strength is taken directly as men, because artillery is not allowed to
// attack.
int Melee::SpreadAttackerLoss(const Outcome& o) {
    std::vector<Member> members;
    for (const Hex& h : AttackingHexes()) {
        for (UnitState* unit : MarkedUnits(h, false)) {
            members.push_back({unit, h});
        }
    }
    Spread spread(o.attackerLoss, attackCounterWeight);
    int applied = 0;
    for (const Member& m : members) {
        UnitState& unit = *m.unit;
        const int share = spread.Share(CounterWeight(unit), unit.strength);
        applied += share;
        unit.strength -= share;
        RecordCasualties(unit.item, m.hex.x, m.hex.y, share, false, true);
        if (unit.strength <= 0) {
            unit.flags &= ~UnitFlag::DeclaredMelee;
            EliminateUnit(&unit, m.hex.x, m.hex.y);
            continue;
        }
        const int f = RandomFatigue(attackerFatigueMultiplier ? 5 * share : share);
        AddCombatFatigue(unit, o.defenderLoses ? 3 * f / 2 : 2 * f, IsNight());
    }
    return applied;
}

CharString Melee::LeaderCasualties(const Hex& hex, bool markedOnly) {
    const Hex& d = defendingHex;
    CharString lines;
    UnitSelection lost(hex);
    int position = 0;
    for (UnitState& unit : stacks(hex.x, hex.y)) {
        ++position;
        if (!IsLeader(unit) || (markedOnly && !unit.Has(UnitFlag::DeclaredMelee))) {
            continue;
        }
        // Each leader has his own seed, made from himself, the defending hex, the turn, the phase
        // and his position, so his fate does not hang on the rolls before his.
        SetRandomSeed(ActionSeed(unit, d.x, d.y, turn, phase, position), true);
        const int roll = RollDie(parameters.values.leaderLossDie, true);
        const int force = unit.item->force;
        const CharString name = CommanderName(unit);
        int kind = LostLeader::Killed;
        // The thresholds are tried in turn, each covering what the one before left. With 2, 4 and
        // 5, a roll of 2 wounds, 3 or 4 kills, 5 captures and 6 leaves him unharmed.
        if (roll <= parameters.MeleeWoundThreshold(force)) {
            lines += CharString("Wounded: ") + name + "\n";
            kind = LostLeader::Wounded;
        } else if (roll <= parameters.MeleeKillThreshold(force)) {
            lines += CharString("Killed: ") + name + "\n";
        } else if (roll <= parameters.MeleeCaptureThreshold(force)) {
            lines += CharString("Captured: ") + name + "\n";
            kind = LostLeader::Captured;
        } else {
            continue;
        }
        RecordLostLeader(unit, hex.x, hex.y, kind);
        lost.Add(position);
    }
    // Wounded and captured leaders leave the map as well as the killed. They go together after the
    // walk, so that the positions noted in it stay right.
    if (lost.Size() > 0) {
        EliminateSelected(lost);
    }
    return lines;
}
