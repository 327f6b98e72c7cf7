// The fire against one target unit: its casualties, their report, the
// elimination of the unit and the casualties of the hex's leaders.
#include <algorithm>
#include <string>

#include "src/Rules/Target.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"
#include "src/util/Helpers.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kOffensiveFire = 2;

bool IsShip(const UnitState& unit) {
    return UnitRole::KindOf(unit) == kShipKind;
}

bool TakesFire(const UnitState& unit) {
    return UnitRole::IsCombatUnit(unit) || IsShip(unit);
}

std::string CountWord(int n, const UnitState& unit) {
    const char* word = n == 1 ? " Man" : " Men";
    if (UnitRole::IsArtillery(unit)) {
        word = n == 1 ? " Gun" : " Guns";
    } else if (UnitRole::IsSupply(unit)) {
        word = n == 1 ? " Supply" : " Supplies";
    }
    return std::to_string(n) + word;
}

// Chance a / (a + 100) against a draw of the stream generator.
bool ChanceOf(long long a) {
    return a > 0 && a / (a + 100.0) > RandomUniform(false);
}

} // namespace

// Working state of one fire against one unit, passed on to ApplyLosses and EliminateTarget. The
// unit pointer becomes null on elimination, while item is copied at the start so that casualties
// can still be recorded afterwards.
struct Target::Resolution {
    Hex target;
    UnitState* unit = nullptr;
    const Item* item = nullptr;
    int range = 0;
    int total = 0;
    int fatigue = 0;
    long long aimed = 0; // the skirmishers' fire values
    bool allSkirmishers = false;
    bool guns = false;
    bool eliminated = false;
    std::string text;    // the long form
    std::string summary; // the short form
};

// Must run after the lost units have left the stack, because it marks the hex only if no units
// show there any more.
void Target::MarkMeleedAfterLoss(const Hex& hex) {
    if (phase == kOffensiveFire && !HexHasUnits(hex.x, hex.y) && !IsHexFullySpotted(hex.x, hex.y)) {
        MarkHexMeleed(hex.x, hex.y);
    }
}

// Adds up the firers' casualties first and applies them to the target in one go. When the unit is
// not the chosen one, only the artillery in the selection takes part. On return with eliminated
// set, the unit reference must not be used.
CharString Target::ResolveAgainst(const Hex& firing, const UnitSelection& selection,
                                  const Hex& target, UnitState& unit, bool chosen,
                                  std::uint32_t seed, bool& eliminated) {
    Resolution r;
    r.target = target;
    r.unit = &unit;
    r.item = unit.item;
    r.range = HexDistance(firing, target);
    r.guns = UnitRole::IsArtillery(unit);
    UnitSelection at = selection;
    at.hex = firing;
    r.allSkirmishers = AllSelectedSkirmishers(at);
    seedSum = 0;
    r.text = "Range = " + std::to_string(r.range) + "\nFire = ";
    const int m = FireModifier(firing, at, target, unit, chosen);
    // Kept at 1 or more because the casualties of gun targets are divided by it.
    const int menPerGun = std::max(1, parameters.values.menPerGun);
    // The target's strength in men (guns times men per gun).
    const int most = SaturatedInt(static_cast<long long>(unit.strength) * (r.guns ? menPerGun : 1));
    for (int i = 0; i < at.Size(); ++i) {
        const UnitState* firer = SelectedUnit(at, i);
        if (firer == nullptr || !TakesFire(*firer) || (!UnitRole::IsArtillery(*firer) && !chosen)) {
            continue;
        }
        seedSum += FireSeed(*firer, target, i + 1, firing, seed);
        const int value = FireValue(*firer, firing, r.range, m, unit, target);
        r.text += " " + std::to_string(value);
        if (UnitRole::IsSkirmisher(*firer)) {
            r.aimed += value;
        }
        int c = CasualtyDraw(value);
        c = ApplyAdvantage(c, std::max(c, most), UnitRole::SideOf(*firer));
        // Fatigue is drawn from the casualties in men, before they are turned into guns, so a hit
        // too light to cost a gun can still tire the crew.
        r.fatigue = SaturatedInt(static_cast<long long>(r.fatigue) + RandomFatigue(c));
        if (r.guns) {
            const int remainder = c % menPerGun;
            // The remainder becomes a chance of one more gun: with 25 men per gun, 60 casualties
            // are 2 guns and a 10 in 25 chance of a third.
            c = c / menPerGun + (remainder > RandomUniform(false) * menPerGun ? 1 : 0);
        }
        const long long total = static_cast<long long>(r.total) + c;
        // Once the losses reach the target's strength the remaining firers are skipped, and with
        // them their seeds, report values and fatigue.
        if (total >= unit.strength) {
            r.total = std::max(unit.strength, 0);
            break;
        }
        r.total = static_cast<int>(total);
    }
    r.text += "\n";
    const bool shortForm = ShortReports();
    if (r.total > 0) {
        ApplyLosses(r);
    } else if (r.fatigue == 0) {
        r.summary = "No Effect";
        r.text += "Fire had no effect\n";
    } else {
        if (TakesFire(unit)) {
            AddCombatFatigue(unit, r.fatigue, IsNight());
        }
        r.summary = "Fatigue";
        r.text += "Fire increased fatigue of target unit\n";
    }
    // Uses the saved item and the hex, since the unit itself may have been eliminated by now.
    RecordCasualties(r.item, target.x, target.y, r.total, false, true);
    eliminated = r.eliminated;
    return CharString(shortForm ? r.summary : r.text);
}

void Target::ApplyLosses(Resolution& r) {
    UnitState& unit = *r.unit;
    constexpr std::uint32_t kDetachment = UnitFlag::Skirmisher | UnitFlag::Squadron;
    // A small remnant of a formed unit breaks up and is lost whole.
    if (!unit.Has(kDetachment) && !r.guns && !UnitRole::IsSupply(unit) &&
        unit.strength - r.total <= 10 * RandomUniform(false)) {
        // With 105 men and a loss of 100, 5 remain, and they are lost too if the draw is 0.5 or
        // more. A remnant above 10 survives. Guns, supply and detachments are exempt and fight on
        // at low strength.
        r.total = unit.strength;
    }
    // Worded after the breakup test, which may have raised the loss.
    r.summary = CountWord(r.total, unit);
    const std::string loss = "Loss of " + std::to_string(r.total);
    // The target is named only at a range of one hex; farther off the report keeps its identity
    // back.
    if (r.range == 1) {
        r.text += loss + " to " + std::string(CommanderName(unit).View()) + "\n";
    } else {
        r.text += loss + " to target unit\n";
    }
    unit.strength -= r.total;
    std::string leaders;
    if (unit.strength <= 0) {
        // The unit reference is dead after this call, so the leader check works from the hex.
        EliminateTarget(r);
        leaders = LeaderFireCasualties(r.target, true).View();
    } else {
        const int loss = r.total;
        // The chance grows with the loss against what is left: 10 lost with 400 remaining is 10 /
        // 50, or 0.2. The floor of 25 holds it down for small units, so with 100 remaining it is
        // 10 / 35.
        const double large = loss / static_cast<double>(std::max(25, unit.strength / 10) + loss);
        if (large > RandomUniform(false)) {
            AddCombatFatigueWithCheck(unit, r.fatigue, IsNight());
        } else {
            AddCombatFatigue(unit, r.fatigue, IsNight());
        }
        // Fire by skirmishers alone threatens leaders by twice its fire value, not by the men it
        // hit.
        if (ChanceOf(r.allSkirmishers ? 2 * r.aimed : loss)) {
            leaders = LeaderFireCasualties(r.target, true).View();
        }
        if (r.guns && FatigueLevel(unit) > 0) {
            // Gun crews that show a fatigue level after the loss owe a morale check.
            unit.flags |= UnitFlag::MoraleCheck;
        }
    }
    if (!leaders.empty()) {
        r.summary += ", Leader casualty";
        r.text += leaders;
    }
}

void Target::EliminateTarget(Resolution& r) {
    // Read before the elimination, because the record is no longer there when
    // FatigueAfterElimination needs the answer.
    const bool skirmisher = UnitRole::IsSkirmisher(*r.unit);
    r.text += "*** Target unit was eliminated ***\n";
    EliminateUnit(r.unit, r.target.x, r.target.y);
    r.unit = nullptr;
    r.eliminated = true;
    MarkMeleedAfterLoss(r.target);
    FatigueAfterElimination(r.target, r.fatigue, skirmisher);
}

CharString Target::LeaderFireCasualties(const Hex& hex, bool noMen) {
    std::string lines;
    // Losses are gathered here and removed after the walk; removing them inside the loop would
    // disturb it and shift the positions still to come.
    UnitSelection lost(hex);
    int position = 0;
    for (UnitState& unit : stacks(hex.x, hex.y)) {
        ++position;
        if (!UnitRole::IsLeader(unit)) {
            continue;
        }
        // Set for leaders who come through unharmed as well.
        unit.flags |= UnitFlag::Acted;
        SetRandomSeed(ActionSeed(unit, hex.x, hex.y, turn, phase, position), true);
        const int roll = RollDie(parameters.values.leaderLossDie, true);
        const int force = unit.item->force;
        const std::string name(CommanderName(unit).View());
        // One roll is held against both limits in turn. With a wound limit of 2 and a kill limit
        // of 5, a roll of 1 or 2 wounds, 3 to 5 kills and 6 or more spares the leader, unless
        // noMen is set and the hex has no men left.
        if (roll <= parameters.FireWoundThreshold(force)) {
            lines += "Wounded: " + name + "\n";
            RecordLostLeader(unit, hex.x, hex.y, LostLeader::Wounded);
        } else if (roll <= parameters.FireKillThreshold(force) ||
                   (noMen && HexManStrength(hex) == 0)) {
            lines += "Killed: " + name + "\n";
            RecordLostLeader(unit, hex.x, hex.y, LostLeader::Killed);
        } else {
            continue;
        }
        lost.Add(position);
    }
    if (lost.Size() > 0) {
        EliminateSelected(lost);
        // Losing its last leaders can empty the hex as well, so the mark is tested again after the
        // removal.
        MarkMeleedAfterLoss(hex);
    }
    return CharString(lines);
}
