// The retreat of routed units at the start of their side's turn.
#include <algorithm>
#include <utility>
#include <vector>

#include "src/Rules/RedrawHexes.h"
#include "src/Rules/Rout.h"
#include "src/Units/UnitRole.h"

namespace {

constexpr int kAlwaysSteps = 3;
constexpr int kMostSteps = 6;

int StackPosition(const List<UnitState>& stack, const UnitState& unit) {
    int position = 0;
    for (const UnitState& other : stack) {
        ++position;
        if (&other == &unit) {
            return position;
        }
    }
    return 0;
}

} // namespace

void Rout::MoveRoutedUnits(List<Hex>& hexes, List<Hex>& routPath) {
    RedrawHexes redraw(hexes, Width(), Height());
    RedrawHexes path(routPath, Width(), Height());
    // Collected over the whole side first, in scan order: a unit that has
    // nothing spent after its retreat (an allowance of 1) would otherwise
    // retreat again from a hex further on in the scan. The units that leave
    // are taken out of their stacks; the others keep their places.
    std::vector<std::pair<UnitState*, Hex>> routed;
    ForEachSideHex(side, [&](const Hex& hex) {
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            if (unit.Has(UnitFlag::Routed) && unit.value20 == 0 && !UnitRole::IsLeader(unit)) {
                routed.emplace_back(&unit, hex);
            }
        }
    });
    for (const auto& [unit, hex] : routed) {
        RetreatRoutedUnit(*unit, hex, redraw, path);
    }
}

void Rout::RetreatRoutedUnit(UnitState& unit, const Hex& start, RedrawHexes& redraw,
                             RedrawHexes& path) {
    unit.flags &= ~UnitFlag::Fixed;
    unit.value20 = unit.item == nullptr
                       ? 0
                       : parameters.MoveAllowance(*unit.item, unit.flags, unit.value20, false) / 2;
    UnitSelection selection = LeaderPositions(unit, start);
    const Item* formation = unit.Formation();
    const bool towardRelated =
        formation != nullptr && (formation->Kind() == kDivision || formation->Kind() == kBrigade);
    std::vector<Hex> visited{start};
    Hex at = start;
    int steps = 0;
    while (steps < kMostSteps) {
        if (steps >= kAlwaysSteps &&
            (EnemySpotLevel(at.x, at.y) <= 0 || IsDisorderTerrain(at.x, at.y, true))) {
            break;
        }
        const Hex to =
            ChooseRetreatHex(at, selection.positions, selection.Size(), towardRelated, false);
        if (!stacks.Contains(to.x, to.y) ||
            std::find(visited.begin(), visited.end(), to) != visited.end()) {
            break;
        }
        const int own = SideOfHex(at.x, at.y);
        if (!stacks(to.x, to.y).IsEmpty() && SideOfHex(to.x, to.y) == OtherSide(own)) {
            CaptureHexUnits(to, ForceOfHex(at.x, at.y));
        }
        MoveSelectedUnits(selection, to.x, to.y);
        (steps == 0 ? redraw : path).Add(at);
        MarkTrail(at.x, at.y, to.x, to.y);
        visited.push_back(to);
        at = to;
        ++steps;
    }
    // Boxed in: the unit never left, so it is still the one collected.
    if (steps == 0) {
        unit.value20 = 0;
    }
    redraw.Add(at);
}

UnitSelection Rout::LeaderPositions(const UnitState& unit, const Hex& hex) const {
    UnitSelection selection(hex);
    const List<UnitState>& stack = stacks(hex.x, hex.y);
    selection.Add(StackPosition(stack, unit));
    const bool alone = CountFormedUnits(hex) == 0;
    const bool automatic = ControlMode(UnitRole::SideOf(unit)) != 0;
    const Item* formation = unit.Formation();
    int position = 0;
    for (const UnitState& leader : stack) {
        ++position;
        if (!UnitRole::IsLeader(leader)) {
            continue;
        }
        const Item* command = leader.Formation();
        const bool commands = automatic && formation != nullptr && command != nullptr &&
                              ((command == formation && leader.IsCommandingLeader()) ||
                               (command != formation && command->IsAncestorOf(formation)));
        if (alone || commands) {
            selection.Add(position);
        }
    }
    return selection;
}
