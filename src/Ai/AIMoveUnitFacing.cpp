// Facing: which way a unit should face the enemy, and the turns that get it there.
#include "src/Ai/AIMove.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"
#include "src/util/HexGeometry.h"

namespace {

// Hexsides clockwise from `from` to `to`, 0..5.
int ClockwiseSteps(Direction from, Direction to) {
    // The 6 is added so that the dividend never goes negative, since % keeps the sign in C++. From
    // index 5 to 1 gives (1 - 5 + 6) % 6 = 2, and from 1 to 5 gives 10 % 6 = 4.
    return (Direction::ToIndex(to) - Direction::ToIndex(from) + 6) % 6;
}

} // namespace

// A facing looks out over two hexes, the one in its own direction and the next one round. It
// passes unless one of the other four neighbours is nearer the enemy than both the hex itself and
// the nearer front hex.
bool AIMove::FacingTest(const Hex& hex, Direction facing) const {
    if (!facing.IsValid() || !InBounds(hex.x, hex.y)) {
        return false;
    }
    Hex front;
    Hex frontRight;
    // Both front hexes must exist, so a facing that looks off the map edge fails and ChooseFacing
    // will not offer it.
    if (!Neighbour(facing, hex.x, hex.y, front) ||
        !Neighbour(facing.Rotate(1), hex.x, hex.y, frontRight)) {
        return false;
    }
    // Skirmishers alone pass with any facing that got this far; the distances are not compared for
    // them.
    if (HexOnlySkirmishers(hex.x, hex.y)) {
        return true;
    }
    const int own = HexView(hex).distance[kEnemyMap];
    const int frontNearest =
        std::min(HexView(front).distance[kEnemyMap], HexView(frontRight).distance[kEnemyMap]);
    const Direction opposite = OppositeDirection(facing);
    // For a facing of index 0 the front is 0 and 1, and this list holds 3, 4, 2 and 5, so the two
    // together go once round the hex.
    const Direction others[4] = {opposite, opposite.Rotate(1), opposite.Rotate(-1),
                                 opposite.Rotate(2)};
    for (Direction d : others) {
        Hex other;
        if (!Neighbour(d, hex.x, hex.y, other)) {
            continue;
        }
        const int distance = HexView(other).distance[kEnemyMap];
        // Both comparisons are strict, so ties pass. With own 4 and front 3, a rear hex at 3 is
        // accepted and one at 2 fails the facing.
        if (distance < frontNearest && distance < own) {
            return false;
        }
    }
    return true;
}

// Returns None both when the present facing already passes and when no other facing does, so
// callers read an invalid result as "do not turn". The opposite facing is tried first, then those
// one step to either side, then two.
Direction AIMove::ChooseFacing(const Hex& hex, Direction facing) const {
    const Direction none(Direction::None);
    if (!facing.IsValid() || FacingTest(hex, facing)) {
        return none;
    }
    const Direction opposite = OppositeDirection(facing);
    if (FacingTest(hex, opposite)) {
        return opposite;
    }
    for (int k = 1; k <= 3; ++k) {
        const Direction counter = facing.Rotate(-k);
        const Direction clockwise = facing.Rotate(k);
        const bool counterPasses = FacingTest(hex, counter);
        const bool clockwisePasses = FacingTest(hex, clockwise);
        if (counterPasses != clockwisePasses) {
            return counterPasses ? counter : clockwise;
        }
        // Neither side passes at this step, so look one step further round.
        if (!counterPasses) {
            continue;
        }
        // Both sides pass equally well. The centre of the enemy nearby decides if just one of the
        // two arcs holds it; with no enemy found, or the centre in both arcs or in neither, the
        // random draw below decides.
        const Hex reference = EnemyCentreNear(hex);
        if (reference != Hex()) {
            const bool counterHolds = HexInArc(hex, counter, reference);
            const bool clockwiseHolds = HexInArc(hex, clockwise, reference);
            if (counterHolds != clockwiseHolds) {
                return counterHolds ? counter : clockwise;
            }
        }
        return RandomUniform(false) < 0.5 ? counter : clockwise;
    }
    return none;
}

// Averages the coordinates of the enemy hexes in reach that hold a steady combat unit. Each hex
// counts once however many units stand there, and the result may be a hex with no enemy in it.
Hex AIMove::EnemyCentreNear(const Hex& hex) const {
    const int reach = aiParameters[AIParameters::SkirmisherRange];
    const int enemy = 1 - side;
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    ClipSquare(hex.x, hex.y, reach, x0, x1, y0, y1);
    long long sumX = 0;
    long long sumY = 0;
    int count = 0;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            // ClipSquare bounds a square, whose corners can lie further away than the reach, so
            // the true hex distance is tested as well.
            if (HexDistance(hex.x, hex.y, x, y) <= reach && SideOfHex(x, y) == enemy &&
                HasSteadyCombatUnit(x, y)) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    // Hex() tells ChooseFacing that there is no centre, and this return also keeps the division
    // below from dividing by zero.
    if (count == 0) {
        return Hex();
    }
    // Integer division drops the fraction: x values 4, 5 and 5 sum to 14 and give 4.
    return Hex(static_cast<int>(sumX / count), static_cast<int>(sumY / count));
}

// Turns the selection the shorter way round and reports whether any turn was made. Equal facings
// give 0 steps and end in the default case, false.
bool AIMove::TurnToFacing(UnitSelection& selection, Direction from, Direction to) {
    if (!from.IsValid() || !to.IsValid()) {
        return false;
    }
    switch (ClockwiseSteps(from, to)) {
    case 1:
        return TurnClockwise(selection);
    case 2:
        // The single turn is tried only when the double one fails, so true can mean that one of
        // the two steps was made.
        return TurnClockwiseTwice(selection) || TurnClockwise(selection);
    case 3:
        return AboutFace(selection);
    case 4:
        // Four steps clockwise are two counterclockwise, with the same fallback to a single step.
        return TurnCounterClockwiseTwice(selection) || TurnCounterClockwise(selection);
    case 5:
        return TurnCounterClockwise(selection);
    default:
        return false;
    }
}

// The unit at the position decides the new facing, and the units of its formation in the hex that
// share its old facing turn with it. On true the hex has been added to the list.
bool AIMove::FacingChange(const Hex& hex, int position, List<Hex>& hexes) {
    const UnitState* unit = StackUnitAt(hex, position);
    if (unit == nullptr || UnitRole::IsSquare(*unit) ||
        unit->Has(UnitFlag::Uncrewed | UnitFlag::Routed) || UnitRole::IsSupply(*unit) ||
        (UnitRole::IsArtillery(*unit) && unit->Has(UnitFlag::Column))) {
        return false;
    }
    const Direction facing = unit->facing;
    const Direction chosen = ChooseFacing(hex, facing);
    if (!chosen.IsValid()) {
        return false;
    }
    const Item* formation = unit->Formation();
    UnitSelection selection(hex);
    int at = 0;
    for (const UnitState& other : *HexView(hex).units) {
        // Positions count from 1, and the count goes up before the test so that units left out
        // still take their number.
        ++at;
        if ((at == position || other.Formation() == formation) && other.facing == facing &&
            !UnitRole::IsSquare(other) && !other.Has(UnitFlag::Uncrewed) &&
            !UnitRole::IsSupply(other)) {
            selection.Add(at);
        }
    }
    WriteCommandMessage("Changing facing of units", selection, CharString());
    const bool stopped = StopBreastworks(selection);
    const bool turned = TurnToFacing(selection, facing, chosen);
    // Only a turn or a stop has acted: else the next call would try it again for ever.
    if (!turned && !stopped) {
        return false;
    }
    if (turned && OpponentSeesHex(hex.x, hex.y)) {
        stepMessage += "to ";
        stepMessage += chosen.FacingName();
    }
    ListAppend(hexes, hex);
    return true;
}

bool AIMove::TurnFacingGroup(const UnitSelection& selection, Direction from, Direction to) {
    UnitSelection turning(selection.hex);
    for (int k = 0; k < selection.Size(); ++k) {
        const UnitState* other = SelectedUnit(selection, k);
        if (other != nullptr && other->facing == from && !UnitRole::IsSquare(*other) &&
            !other->Has(UnitFlag::Uncrewed) && !UnitRole::IsSupply(*other)) {
            turning.Add(selection.positions[k]);
        }
    }
    return turning.Size() > 0 && TurnToFacing(turning, from, to);
}

bool AIMove::TurnToFaceEnemy(UnitSelection& selection, List<Hex>&) {
    // Done first, so that the loop below works on the selection as it now stands.
    DropMissingSelected(selection);
    const Hex hex = selection.hex;
    bool turned = false;
    // The facings of the selection as it stood: each wrong one is put right once.
    Direction seen[UnitSelection::Capacity];
    int seenCount = 0;
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit == nullptr) {
            continue;
        }
        const Direction facing = unit->facing;
        bool done = false;
        for (int j = 0; j < seenCount; ++j) {
            done = done || seen[j] == facing;
        }
        if (done) {
            continue;
        }
        // Noted before the test, so a facing that is already right, or cannot be bettered, is not
        // examined again for the next unit that shares it. One entry per selected unit at most is
        // written.
        seen[seenCount++] = facing;
        if (FacingTest(hex, facing)) {
            continue;
        }
        const Direction chosen = ChooseFacing(hex, facing);
        if (!chosen.IsValid()) {
            continue;
        }
        // The call stands to the left of || on purpose: the other way round, one successful turn
        // would short-circuit the turns of the remaining facings.
        turned = TurnFacingGroup(selection, facing, chosen) || turned;
    }
    return turned;
}
