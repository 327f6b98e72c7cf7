// Moving a stack that gives ground, and the units it loses on the way.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/addons/lib/ProcessState.h"

#include "src/Base/Phase.h"
#include "src/Rules/Retreat.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"

using namespace UnitRole;

namespace {

constexpr int kCapturedLeader = 2;

} // namespace

// Which units cannot leave their hex is ours to say: guns without crew, and
// guns unlimbered for action, which cannot move until they limber.
bool Retreat::CannotLeaveHex(const UnitState& unit) {
    return IsArtillery(unit) && (unit.Has(UnitFlag::Uncrewed) || !unit.Has(UnitFlag::Column));
}

CharString Retreat::EliminateUnitsThatCannotLeave(const Hex& hex, UnitSelection& selection) {
    std::vector<UnitState*> leaving;
    std::vector<UnitState*> staying;
    for (UnitState* unit : SelectedUnits(selection)) {
        (CannotLeaveHex(*unit) ? staying : leaving).push_back(unit);
    }
    if (staying.empty()) {
        return CharString();
    }
    UnitSelection stuck(hex);
    RewriteSelection(stuck, staying);
    const CharString list = EliminateRemaining(hex, stuck);
    RewriteSelection(selection, leaving);
    return CharString("Units that could not leave hex and were eliminated:\n") + list;
}

// The special mode of the retreat is the melee's retreat of its beaten
// defenders: rules bit 0x40000 spares them the eliminations of a blocked
// retreat, as it spares them the capture that follows.
CharString Retreat::RetreatWithReport(Hex& hex, UnitSelection& selection, int steps,
                                      bool meleeRetreat) {
    if (!InBounds(hex.x, hex.y)) {
        return CharString();
    }
    selection.hex = hex;
    DropMissingSelected(selection);
    CharString report = EliminateUnitsThatCannotLeave(hex, selection);
    int kept = selection.Size();
    TrimSelectionToStackLimit(hex, selection, kept);
    selection.count = kept;
    const int side = SideOfHex(hex.x, hex.y);
    const bool spared = meleeRetreat && (rules & OptionalRule::NoMeleeEliminations) != 0;
    const bool partial = (rules & OptionalRule::PartialRetreats) != 0 && !spared;
    CharString list;
    long long lost = 0;
    for (int step = 0; step < steps && selection.Size() > 0; ++step) {
        Hex next =
            ChooseRetreatHex(hex, selection.positions, selection.Size(), !meleeRetreat, false);
        if (partial && !InBounds(next.x, next.y)) {
            next = TakeMenUntilHex(hex, selection, !meleeRetreat, list, lost);
        }
        if (!InBounds(next.x, next.y)) {
            // With nobody left the names of the men's units stand.
            if (!spared && selection.Size() > 0 && IsInEnemyZOC(hex, side)) {
                list = EliminateRemaining(hex, selection);
                selection.Clear();
            }
            break;
        }
        StepInto(hex, selection, next);
    }
    if (list.Length() > 0) {
        report +=
            CharString("Units that could not retreat out of ZOC and were eliminated:\n") + list;
    }
    if (lost > 0) {
        report += CharString(std::to_string(lost)) + " lost due to overstacking or ZOC\n\n";
    }
    return report;
}

// Men are taken one at a time until slot 26 gives a hex. Between losses of
// whole units only the stack points change, and they can open a neighbour
// only by falling to its room; slot 26 is asked again only then, and a lone
// unit loses the men in between at once. So the work stays bounded by the
// number of units, whatever their strengths.
Hex Retreat::TakeMenUntilHex(const Hex& hex, UnitSelection& selection, bool towardRelated,
                             CharString& list, long long& lost) {
    long long points = HexStackPointsSelected(hex, selection);
    long long opening = NextOpening(hex, points);
    for (;;) {
        bool unitLost = false;
        if (!TakeMen(hex, selection, points, opening, list, lost, unitLost)) {
            return Hex();
        }
        if (unitLost || points <= opening) {
            const Hex next =
                ChooseRetreatHex(hex, selection.positions, selection.Size(), towardRelated, false);
            if (InBounds(next.x, next.y)) {
                return next;
            }
            opening = NextOpening(hex, points);
        }
    }
}

// The most stack points below `points` with which the selection would fit
// into a neighbour it does not fit now; below zero when there is none.
long long Retreat::NextOpening(const Hex& hex, long long points) const {
    const int enemy = OtherSide(SideOfHex(hex.x, hex.y));
    long long best = -1;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex to;
        if (!Neighbour(d, hex.x, hex.y, to)) {
            continue;
        }
        const long long room = static_cast<long long>(parameters.values.maxStacking) -
                               (IsSideHex(to, enemy) ? 0 : HexStackPoints(to));
        if (room < points && room > best) {
            best = room;
        }
    }
    return best;
}

// One man from a combat unit picked uniformly (the k-th replaces the choice
// when a fresh draw falls below 1/k); a lone unit loses at once the men down
// to `opening`, with its draws passed over. A unit left without men is
// eliminated and named in `list`. False when no combat unit is selected.
bool Retreat::TakeMen(const Hex& hex, UnitSelection& selection, long long& points,
                      long long opening, CharString& list, long long& lost, bool& unitLost) {
    std::vector<UnitState*> units = SelectedUnits(selection);
    UnitState* chosen = nullptr;
    int k = 0;
    for (UnitState* unit : units) {
        if (IsCombatUnit(*unit)) {
            ++k;
            chosen = unit;
        }
    }
    if (k == 0) {
        return false;
    }
    long long men = 1;
    if (k > 1) {
        k = 0;
        for (UnitState* unit : units) {
            if (IsCombatUnit(*unit) && RandomUniform(false) < 1.0 / ++k) {
                chosen = unit;
            }
        }
    } else {
        UnitState one = *chosen;
        one.strength = 1;
        const long long perMan = std::max(1, UnitStackPoints(one));
        men = std::max(1LL, (points - opening + perMan - 1) / perMan);
        men = std::min<long long>(men, std::max(chosen->strength, 1));
        GetProcessState().randomSC.Skip(static_cast<std::uint64_t>(men));
    }
    // A unit already at 0 has no man to give.
    men = std::min<long long>(men, std::max(chosen->strength, 0));
    const int before = UnitStackPoints(*chosen);
    chosen->strength -= static_cast<int>(men);
    points -= before - UnitStackPoints(*chosen);
    lost += men;
    RecordCasualties(chosen->item, hex.x, hex.y, static_cast<int>(men), false, false);
    if (chosen->strength <= 0) {
        list += CommanderName(*chosen) + "\n";
        std::erase(units, chosen);
        EliminateUnit(chosen, hex.x, hex.y);
        RewriteSelection(selection, units);
        unitLost = true;
    }
    return true;
}

CharString Retreat::EliminateRemaining(const Hex& hex, const UnitSelection& given) {
    UnitSelection selection = given;
    selection.hex = hex;
    CharString list;
    for (UnitState* unit : SelectedUnits(selection)) {
        list += CommanderName(*unit) + "\n";
        if (IsArtillery(*unit)) {
            const int force = unit->item->force;
            if (force >= 0 && force < static_cast<int>(parameters.values.ammoLoss.size())) {
                UseAmmunition(force, parameters.values.ammoLoss[force]);
            }
        }
        if (IsLeader(*unit)) {
            RecordLostLeader(*unit, hex.x, hex.y, kCapturedLeader);
        } else if (IsDetachment(*unit) && unit->Has(UnitFlag::DetachmentParent)) {
            PassDetachmentMark(hex.x, hex.y, unit);
        }
    }
    EliminateSelected(selection);
    return list;
}

bool Retreat::PushBackStep(Hex& hex, UnitSelection& selection) {
    selection.hex = hex;
    DropMissingSelected(selection);
    const Hex next = ChooseRetreatHex(hex, selection.positions, selection.Size(), false, true);
    if (!InBounds(next.x, next.y)) {
        return false;
    }
    for (UnitState* unit : SelectedUnits(selection)) {
        unit->flags2 |= UnitFlag::PushedBack2;
        unit->flags &= ~UnitFlag::TripFired;
    }
    StepInto(hex, selection, next);
    return true;
}

// A retreat takes the disorder of its step, as a move does.
void Retreat::StepInto(Hex& hex, UnitSelection& selection, const Hex& to) {
    if (IsSideHex(to, OtherSide(SideOfHex(hex.x, hex.y)))) {
        CaptureHexUnits(to, ForceOfHex(hex.x, hex.y));
    }
    DisorderSelectedByStep(selection, to);
    MoveSelectedUnits(selection, to.x, to.y);
    hex = to;
}
