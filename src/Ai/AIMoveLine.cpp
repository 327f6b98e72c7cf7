// Approach and line marches: an order without its commander on the map
// closes on its destination unit by unit; one whose line is not yet wanted
// marches its brigade, its commander's stack or its lead unit to the way point.
#include "src/Ai/AIMove.h"
#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// A brigade's leaders go to the lead unit's hex when it is this near.
constexpr int kJoinRadius = 10;

} // namespace

// Moves a single unit, the lead one, and has it close on the way point or fight its way into
// contact. The lead is picked by its path to the destination even when wayPoint differs, so the
// two hexes must not be swapped in the calls.
bool AIMove::ApproachMove(AIOrder& order, List<Hex>& hexes) {
    const int near = aiParameters[AIParameters::SkirmisherRange];
    // With a SkirmisherRange of 6, say, a way point 5 hexes from the enemy is dropped for the
    // destination and one 6 hexes away is kept. The destination itself is exempt, as there is
    // nothing further to fall back to.
    if (wayPoint == Hex() || (wayPoint != destination && EnemyDistanceAt(wayPoint) < near)) {
        wayPoint = destination;
    }
    Hex hex;
    int position = 0;
    if (!FindLeadUnit(order, destination, false, hex, position)) {
        return false;
    }
    const UnitState* unit = StackUnitAt(hex, position);
    // A lead unit that must hold ends the attempt; no second unit is tried, and hexes is left
    // untouched.
    if (unit == nullptr || MustHold(*unit, hex)) {
        return false;
    }
    UnitSelection selection(hex);
    selection.Add(position);
    const bool crossing = (order.flags & AIOrder::kCrossing) != 0;
    // Inside the side's formation reach the unit stops following a path and goes to ContactMove. A
    // crossing order skips this and keeps to its path however near the enemy is.
    if (!crossing &&
        EnemyDistanceAt(hex) <= aiParameters.ForSide(AIParameters::FormationReachFirstSide, side)) {
        const int nearLimit = UnitRole::IsArtillery(*unit) ? EngagementRange(*unit) : 1;
        return ContactMove(hex, selection, nearLimit, -1, order, IsMarching(order), hexes);
    }
    return PathMove(hex, wayPoint, selection, ApproachReach(*unit), order.IsWeak(), hexes);
}

// The marches are tried in this order, and a later one runs only when the earlier ones returned
// false. The way point has to be set first, because the path moves head for it and LeadUnitMarch
// also picks its unit by it.
bool AIMove::LineMove(AIOrder& order, List<Hex>& hexes) {
    if (wayPoint == Hex()) {
        wayPoint = destination;
    }
    return BrigadeMarch(order, hexes) || CommanderMarch(order, hexes) ||
           LeadUnitMarch(order, hexes);
}

bool AIMove::IsFreeToMarch(const UnitState& unit, const AIOrder& order) const {
    return UnitRole::IsCombatUnit(unit) && order.organisation != nullptr &&
           order.organisation->IsAncestorOf(unit.item) &&
           !unit.Has(UnitFlag::Routed | UnitFlag::Uncrewed | UnitFlag::Fixed) &&
           !UnitRole::IsDetachment(unit) && unit.value20 == 0 &&
           (unit.flags2 & UnitFlag::AIPassedOver2) == 0;
}

// Returns a stack position counted from 1, so 0 can mean that nobody is free.
int AIMove::FirstFreeToMarch(const Hex& hex, const AIOrder& order) const {
    int position = 0;
    for (const UnitState& unit : *HexView(hex).units) {
        ++position;
        if (IsFreeToMarch(unit, order)) {
            return position;
        }
    }
    return 0;
}

// Needs a brigade order whose commander stands in commanderHex with value20 at zero. The leaders
// then either join the lead unit elsewhere or march off with a free unit from their own hex.
bool AIMove::BrigadeMarch(AIOrder& order, List<Hex>& hexes) {
    const Item* brigade = order.organisation;
    const Hex c = order.commanderHex;
    if (brigade == nullptr || brigade->Kind() != kBrigade || !InBounds(c.x, c.y)) {
        return false;
    }
    UnitSelection selection(c);
    int commander = 0;
    int position = 0;
    for (const UnitState& unit : *HexView(c).units) {
        // The count goes up before any test, so skipped units still count and the position matches
        // the place in the stack.
        ++position;
        if (!UnitRole::IsLeader(unit) || unit.value20 != 0) {
            continue;
        }
        const Item* led = unit.Formation();
        // The brigade's own commander is only remembered here and added after the loop, behind the
        // leaders of the formations above him. If he is not found, the whole march is off and the
        // gathered selection is dropped.
        if (unit.IsCommandingLeader() && unit.DirectlyCommands(brigade)) {
            commander = position;
        } else if (led != nullptr && led->IsAncestorOf(brigade)) {
            selection.Add(position);
        }
    }
    if (commander == 0) {
        return false;
    }
    selection.Add(commander);
    Hex lead;
    int leadPosition = 0;
    // A lead unit in the commander's own hex counts as not found, since there is nowhere to go to
    // join it.
    const bool found = FindLeadUnit(order, destination, true, lead, leadPosition) && lead != c;
    const int near = aiParameters[AIParameters::SkirmisherRange];
    // A lead 10 hexes away is joined at once. At 11 hexes the leaders prefer to march with a free
    // unit from their own stack, and join the distant lead only if there is none or the order is a
    // crossing.
    if (found && HexDistance(c, lead) <= kJoinRadius) {
        return LeaderJoinMove(c, lead, selection, near, hexes);
    }
    const int marcher = FirstFreeToMarch(c, order);
    if ((order.flags & AIOrder::kCrossing) == 0 && marcher != 0) {
        selection.Add(marcher);
        return PathMove(c, wayPoint, selection, near, order.IsWeak(), hexes);
    }
    return found && LeaderJoinMove(c, lead, selection, near, hexes);
}

bool AIMove::CommanderMarch(AIOrder& order, List<Hex>& hexes) {
    const Hex c = order.commanderHex;
    // This march starts only from an exit hex; from elsewhere LineMove goes on to LeadUnitMarch.
    if (!InBounds(c.x, c.y) || !IsExitHex(c)) {
        return false;
    }
    const int marcher = FirstFreeToMarch(c, order);
    if (marcher == 0) {
        return false;
    }
    return MarchWithLeaders(c, marcher, order, false, hexes);
}

// Searches with march off, so FindLeadUnit does not rank the arms and a gun may lead even when the
// order has infantry.
bool AIMove::LeadUnitMarch(AIOrder& order, List<Hex>& hexes) {
    Hex hex;
    int position = 0;
    if (!FindLeadUnit(order, wayPoint, false, hex, position)) {
        return false;
    }
    return MarchWithLeaders(hex, position, order, order.IsWeak(), hexes);
}

bool AIMove::MarchWithLeaders(const Hex& hex, int position, AIOrder& order, bool option,
                              List<Hex>& hexes) {
    const UnitState* unit = StackUnitAt(hex, position);
    if (unit == nullptr) {
        return false;
    }
    UnitSelection selection(hex);
    selection.Add(position);
    // The marching unit must already be selected here, because the leaders' pace is compared with
    // the slowest unit in the selection.
    AddLeadersTakenAlong(selection, unit->Formation(), true, IsMarching(order), true);
    return PathMove(hex, wayPoint, selection, aiParameters[AIParameters::SkirmisherRange], option,
                    hexes);
}
