// Moving a stack that gives ground, and the units it loses on the way.
#include <string>
#include <vector>

#include "src/Base/Phase.h"
#include "src/Rules/Retreat.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"

using namespace UnitRole;

namespace {

constexpr int kCapturedLeader = 2;
// The mark of a unit that has made opportunity fire: a pushed-back unit may
// fire again.
constexpr std::uint32_t kOpportunityFireMark = 0x20000000;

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
    int lost = 0;
    for (int step = 0; step < steps && selection.Size() > 0; ++step) {
        Hex next =
            ChooseRetreatHex(hex, selection.positions, selection.Size(), !meleeRetreat, false);
        while (partial && !InBounds(next.x, next.y) && TakeOneMan(hex, selection, list)) {
            ++lost;
            next =
                ChooseRetreatHex(hex, selection.positions, selection.Size(), !meleeRetreat, false);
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

// A uniform pick: the k-th combat unit replaces the choice when a fresh draw
// falls below 1/k.
bool Retreat::TakeOneMan(const Hex& hex, UnitSelection& selection, CharString& list) {
    std::vector<UnitState*> units = SelectedUnits(selection);
    UnitState* chosen = nullptr;
    int k = 0;
    for (UnitState* unit : units) {
        if (!IsCombatUnit(*unit)) {
            continue;
        }
        ++k;
        if (RandomUniform(false) < 1.0 / k) {
            chosen = unit;
        }
    }
    if (chosen == nullptr) {
        return false;
    }
    --chosen->strength;
    RecordCasualties(chosen->item, hex.x, hex.y, 1, false, false);
    if (chosen->strength <= 0) {
        list += CommanderName(*chosen) + "\n";
        std::erase(units, chosen);
        EliminateUnit(chosen, hex.x, hex.y);
        RewriteSelection(selection, units);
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
        unit->flags &= ~kOpportunityFireMark;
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
