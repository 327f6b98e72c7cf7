// A fire order: the sight test, the choice of target units (spread fire of
// artillery over the hex), fire without a target unit and at a bridge.
#include <algorithm>
#include <string>

#include "src/Rules/Target.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"
#include "src/util/Helpers.h"
#include "src/util/HexGeometry.h"

namespace {

char WeaponOf(const UnitState& unit) {
    return unit.item == nullptr ? ' ' : unit.item->WeaponCode();
}

std::string FireLines(int range) {
    return "Range = " + std::to_string(range) + "\nFire = ";
}

// Gives ResolveAgainst a seed that differs from one target name to another, so targets in the same
// hex need not share their draws.
std::uint32_t NameHash(const UnitState& unit) {
    return HashString(CommanderName(unit).c_str());
}

} // namespace

// Sight runs from hex to hex, so the first direct firer settles it for the rest. A selection with
// no direct firer passes without a sight test.
bool Target::CanSeeForFire(const Hex& firing, const UnitSelection& selection, const Hex& target) {
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit == nullptr || UnitRole::IsLeader(*unit) ||
            parameters.CanFireIndirect(WeaponOf(*unit))) {
            continue;
        }
        if (!CanSee(firing, target, false)) {
            blockingHex = Hex(-1, -1);
            return false;
        }
    }
    return true;
}

// The outcome is returned and the ammunition report goes out separately through the last
// parameter, empty if the order is refused. The units are remembered before the fire is resolved,
// because losses may change the stacks afterwards.
CharString Target::Fire(const Hex& firing, UnitSelection& selection, const Hex& target, int chosen,
                        CharString& ammunition) {
    ammunition = CharString();
    selection.hex = firing;
    DropMissingSelected(selection);
    if (!CanSeeForFire(firing, selection, target)) {
        return "No LOS from firing unit to target";
    }
    RememberFireUnits(selection, selection.Size(), firing, target, chosen);
    CharString result;
    if (!ShowsUnits(target)) {
        result = FireAtBridge(firing, selection, target, ammunition);
    } else {
        // Fire at the enemy lifts the Fixed flag in the target hex; a hex held by the side to move
        // keeps it.
        if (SideOfHex(target.x, target.y) != side) {
            ClearHexFlags(target.x, target.y, UnitFlag::Fixed);
        }
        UnitState* unit = NthNonLeader(target.x, target.y, chosen);
        // No unit at this index, as when leaders stand alone in the hex: the fire can then harm
        // nobody but them.
        if (unit == nullptr) {
            result = FireWithoutTarget(firing, selection, target, ammunition);
        } else {
            result = SpreadFire(firing, selection, target, unit);
            // Charged after the losses are worked out, so a firer's new marks cannot affect this
            // fire. The other two branches make this call themselves.
            ammunition = AmmunitionAfterFire(firing, selection);
        }
    }
    // Firing gives the firing hex away, whatever the result; an order stopped for lack of sight
    // returns before this.
    SpotHex(firing);
    return result;
}

// Works out the share of a single unit. Callers that go through a whole stack pass ready shares to
// the other form.
bool Target::IsSpreadFireTarget(const UnitState& unit, const Hex& hex, bool chosen) const {
    StackShare share;
    share.density = UnitStackDensity(unit, hex, share.multiplier);
    return IsSpreadFireTarget(unit, chosen, share);
}

bool Target::IsSpreadFireTarget(const UnitState& unit, bool chosen, const StackShare& share) const {
    // Skirmishers suffer only when aimed at; artillery fire spread over the hex passes them by.
    if (UnitRole::IsSkirmisher(unit)) {
        return chosen;
    }
    const bool infantry = UnitRole::IsInfantry(unit);
    if (infantry && unit.Has(UnitFlag::Square | UnitFlag::Column)) {
        // For squares and columns the optional rule alone decides, even for the chosen unit. With
        // the rule off, SpreadFire falls back to firing at that unit alone.
        return (rules & OptionalRule::ColumnPassThroughFire) != 0;
    }
    const bool dismounted = UnitRole::IsCavalry(unit) && !unit.Has(UnitFlag::Column);
    if (!infantry && !dismounted) {
        return false;
    }
    // A unit behind the full front has no share in the hex's density.
    return chosen || (share.density == 0 && share.multiplier == 0.0);
}

// Gives positions counted from 1, as StackUnit takes them. The shares must be in stack order,
// since position indexes them while the stack is walked. A null chosen matches no unit.
std::vector<int> Target::SpreadFireTargets(const Hex& hex, const UnitState* chosen) const {
    // The shares of the whole stack at once: a large stack is walked once.
    const std::vector<StackShare> shares = StackDensity(hex);
    std::vector<int> positions;
    int position = 0;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        if (IsSpreadFireTarget(unit, &unit == chosen, shares[static_cast<std::size_t>(position)])) {
            positions.push_back(position + 1);
        }
        ++position;
    }
    return positions;
}

CharString Target::SpreadFire(const Hex& firing, const UnitSelection& selection, const Hex& target,
                              UnitState* chosen) {
    bool eliminated = false;
    const std::vector<int> first = SpreadFireTargets(target, chosen);
    // Spreading takes a second target, artillery among the firers and a chosen unit that itself
    // qualifies. Otherwise the whole selection fires at the chosen unit, once.
    const bool spread = first.size() > 1 && AnySelectedArtillery(selection) &&
                        IsSpreadFireTarget(*chosen, target, true);
    if (!spread) {
        return ResolveAgainst(firing, selection, target, *chosen, true, NameHash(*chosen),
                              eliminated);
    }
    const bool shortForm = ShortReports();
    List<UnitState>& stack = stacks(target.x, target.y);
    std::vector<int> list = first;
    std::string text;
    std::size_t index = 0;
    // The name hash is divided by the pass number, so units whose names hash alike still get
    // different seeds: a hash of 600 gives 600 on the first pass, 300 on the second and 200 on the
    // third.
    for (std::uint32_t pass = 1; index < list.size(); ++pass) {
        UnitState* unit = StackUnit(stack, list[index]);
        const int before = ListCount(stack);
        const bool isChosen = unit == chosen;
        const CharString part = ResolveAgainst(firing, selection, target, *unit, isChosen,
                                               NameHash(*unit) / pass, eliminated);
        if (shortForm && !text.empty()) {
            text += ", ";
        }
        text += part.View();
        if (isChosen && eliminated) {
            // The unit is gone and its pointer must not be matched against the stack again when
            // the targets are recounted.
            chosen = nullptr;
        }
        // Positions shift when the stack shrinks, so the old list would point at the wrong units.
        // With targets 1, 2 and 3 and the first eliminated, the new list is 1 and 2 and the index
        // stays at 0, on the former second unit. If just a leader fell, the target still stands
        // and the index moves on.
        if (ListCount(stack) < before) {
            // The targets are counted again; the one fired at, when gone,
            // leaves its place in the list to the next.
            list = SpreadFireTargets(target, chosen);
            if (!eliminated) {
                ++index;
            }
        } else {
            ++index;
        }
    }
    return CharString(text);
}

CharString Target::FireWithoutTarget(const Hex& firing, const UnitSelection& selection,
                                     const Hex& target, CharString& ammunition) {
    // ResolveAgainst and the two fires without a target unit start this sum afresh, then add one
    // seed per firer.
    seedSum = 0;
    // A blank record replaces the previous target, so nothing of it carries over into this fire.
    targetUnit = UnitState();
    const int range = HexDistance(firing, target);
    std::string text = FireLines(range);
    long long a = 0;
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit == nullptr || !UnitRole::IsCombatUnit(*unit)) {
            continue;
        }
        seedSum += FireSeed(*unit, target, i + 1, firing, 0);
        const int value = UnitFireStrength(*unit, firing, range);
        text += " " + std::to_string(value);
        a += CasualtyDraw(value);
    }
    text += "\n";
    if (AllSelectedSkirmishers(selection)) {
        a *= 2;
    }
    std::string summary = "No Effect";
    // Draws of 25 in sum give a chance of 25 / 125, or 0.2; from skirmishers alone they count as
    // 50, and 50 / 150 is a third. At zero the test ends before a random number is used.
    if (a > 0 && a / (a + 100.0) > RandomUniform(false)) {
        text += "Fire caused check for leader loss\n";
        // Passing false keeps leaders from being killed merely because no men stand in the hex,
        // which is the normal state here.
        const CharString lines = LeaderFireCasualties(target, false);
        text += lines.View();
        if (lines.Length() > 0) {
            summary = "Leader casualty";
        }
    } else {
        text += "Fire had no effect\n";
    }
    ammunition = AmmunitionAfterFire(firing, selection);
    return CharString(ShortReports() ? summary : text);
}

CharString Target::FireAtBridge(const Hex& firing, const UnitSelection& selection,
                                const Hex& target, CharString& ammunition) {
    seedSum = 0;
    const int range = HexDistance(firing, target);
    std::string text = FireLines(range);
    BridgeRecord& bridge = bridges(target.x, target.y);
    long long total = 0;
    // Stops once the damage matches what the bridge has left, so later guns add no value to the
    // report. The ammunition call at the end still covers the whole selection.
    for (int i = 0; i < selection.Size() && total < bridge.strength; ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit == nullptr || !UnitRole::IsArtillery(*unit)) {
            continue;
        }
        seedSum += FireSeed(*unit, target, i + 1, firing, 0);
        const int value = UnitFireStrength(*unit, firing, range);
        text += " " + std::to_string(value);
        const int damage = CasualtyDraw(value);
        total += ApplyAdvantage(damage, std::max(damage, bridge.strength), OtherSide(side));
    }
    // The last shot may not carry the damage past what the bridge has left.
    total = std::min<long long>(total, std::max(bridge.strength, 0));
    text += "\n";
    std::string summary = "No Effect";
    if (total > 0) {
        // The bridge is held by reference, so this changes the map's own record.
        bridge.strength -= static_cast<int>(total);
        summary = std::to_string(total);
        text += "Loss of " + summary + " to target bridge\n";
    } else {
        text += "Fire had no effect\n";
    }
    ammunition = AmmunitionAfterFire(firing, selection);
    return CharString(ShortReports() ? summary : text);
}
