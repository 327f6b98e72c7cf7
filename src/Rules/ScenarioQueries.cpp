// What the shell asks of the battle as a whole: points from objectives, the
// centre of a formation's units and the title.
#include <string>

#include "src/Rules/Scenario.h"
#include "src/util/Helpers.h"

int Scenario::VictoryPoints() const {
    const int first = parameters.values.firstSide;
    // In 64 bits: the values of a file may be any.
    long long points = 0;
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            const ObjectiveRecord& objective = objectives(x, y);
            const bool firstHolds = SideOfForce(objective.owner) == first;
            if (objective.value > 0) {
                points += firstHolds ? objective.value : 0;
            } else if (objective.value < 0) {
                // An exit hex: its value less one, for whichever side holds it.
                const long long value = objective.value;
                points += firstHolds ? -value - 1 : value + 1;
            }
        }
    }
    return SaturatedInt(points);
}

namespace {

bool HoldsUnitOf(const List<UnitState>& stack, const Item* record) {
    for (const UnitState& unit : stack) {
        if (record->IsAncestorOf(unit.item) || record->IsAncestorOf(unit.Formation())) {
            return true;
        }
    }
    return false;
}

} // namespace

Hex Scenario::CentreOfUnits(const Item* record) {
    long long sumX = 0;
    long long sumY = 0;
    long long counted = 0;
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            if (!HexHasUnits(x, y) || (record != nullptr && !HoldsUnitOf(stacks(x, y), record))) {
                continue;
            }
            sumX += x;
            sumY += y;
            ++counted;
        }
    }
    if (counted == 0) {
        return record != nullptr ? Hex() : Hex(0, 0);
    }
    const Hex centre(static_cast<int>(sumX / counted), static_cast<int>(sumY / counted));
    if (record != nullptr || !HexHasUnits(centre.x, centre.y)) {
        return centre;
    }
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (Neighbour(d, centre.x, centre.y, n) && !HexHasUnits(n.x, n.y)) {
            return n;
        }
    }
    return centre;
}

CharString Scenario::Title() const {
    if (!title.IsBlank()) {
        return title;
    }
    // The order of battle's file name, without its folder.
    const std::string_view name = oobFileName.View();
    const std::size_t slash = name.find_last_of("/\\");
    return CharString(slash == std::string_view::npos ? name : name.substr(slash + 1));
}
