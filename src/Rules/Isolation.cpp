/*
 * Finds the units of the side to move that are cut off, by flooding the map from its edges,
 * blocked hexes and own supply sources and then checking where each unit stands. The flood writes
 * its result into isolationReach, and the report step reads that grid to set or clear the isolated
 * flags and build the text. The flood must therefore run before the report whenever units or
 * terrain have changed. The grid has the size of the map, so it is made again after a load or a
 * shift.
 */
#include "src/Rules/Isolation.h"

#include <vector>

#include "src/Base/MapCell.h"
#include "src/Rules/ProcedureReport.h"
#include "src/Rules/RedrawHexes.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"

namespace {

// The least bridge strength that carries the flood onto a water hex.
constexpr int FloodBridgeLoad = 50;

} // namespace

Isolation::Isolation() {
    isolationReach.Allocate(Width(), Height(), 0);
}

Isolation::~Isolation() = default;

bool Isolation::LoadMapAndOrderOfBattle() {
    isolationReach.Release();
    const bool loaded = Command::LoadMapAndOrderOfBattle();
    // Sized after the base class has loaded, since Width() and Height() must be those of the new
    // map. This happens even when loading failed, so the grid exists in either case.
    isolationReach.Allocate(Width(), Height(), 0);
    return loaded;
}

void Isolation::ShiftMap(int dx, int dy, int newWidth, int newHeight) {
    Command::ShiftMap(dx, dy, newWidth, newHeight);
    isolationReach.Allocate(Width(), Height(), 0);
}

CharString Isolation::ReportIsolated(List<Hex>& hexes) {
    if ((rules & OptionalRule::Isolation) == 0) {
        return CharString();
    }
    FloodFromEdges();
    return ReportLines(hexes);
}

bool Isolation::IsFloodSeed(int x, int y) const {
    // A supply-source entry is a force index: the seed is the side's own.
    return x == 0 || y == 0 || x == Width() - 1 || y == Height() - 1 ||
           TerrainAt(x, y) == kBlocked || SideOfForce(supplySources(x, y)) == side;
}

bool Isolation::IsPassable(const Hex& hex) const {
    // A hex the side holds lets the flood through even inside an enemy zone of control. A hex held
    // by neither side does so only outside such zones, and an enemy hex never does.
    const int owner = SideOfHex(hex.x, hex.y);
    if (owner == side) {
        return true;
    }
    return !IsInEnemyZOC(hex, side) && owner != OtherSide(side);
}

bool Isolation::StepHolds(const Hex& a, Direction d, const Hex& b) const {
    // The water test looks at the hex being entered, so stepping from water onto land needs just
    // an unblocked hexside.
    if (TerrainAt(b.x, b.y) != kWater || IsFrozen()) {
        return !IsBlockedHexside(a, d);
    }
    // A path on any hexside of the water hex is enough, whichever direction the flood comes from;
    // failing that, the crossed hexside needs its own bridge.
    for (Direction k = Direction::Up; k.IsValid(); k.Next()) {
        if (HexsideCarries(b, k, kPath)) {
            return true;
        }
    }
    return IsBridgedHexside(a, b, FloodBridgeLoad);
}

void Isolation::FloodFromEdges() {
    isolationReach.Fill(0);
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            const Hex hex(x, y);
            // A seed already reached by an earlier flood is skipped, since its whole region is
            // marked. A seed that is not passable, such as an edge hex held by the enemy, starts
            // nothing.
            if (isolationReach(x, y) == 0 && IsFloodSeed(x, y) && IsPassable(hex)) {
                FloodFrom(hex);
            }
        }
    }
}

void Isolation::FloodFrom(const Hex& seed) {
    struct Step {
        Hex hex;
        Direction next;
    };
    // Depth first, directions clockwise from Up; each hex is pushed once.
    std::vector<Step> stack;
    isolationReach(seed.x, seed.y) = 1;
    stack.push_back({seed, Direction::Up});
    while (!stack.empty()) {
        Step& top = stack.back();
        if (!top.next.IsValid()) {
            stack.pop_back();
            continue;
        }
        const Direction d = top.next;
        const Hex from = top.hex;
        // The direction is advanced and the hex copied before push_back, which may move the
        // vector's storage and leave top dangling.
        top.next.Next();
        Hex n;
        if (!Neighbour(d, from.x, from.y, n) || isolationReach(n.x, n.y) != 0 ||
            !StepHolds(from, d, n) || !IsPassable(n)) {
            continue;
        }
        isolationReach(n.x, n.y) = 1;
        stack.push_back({n, Direction::Up});
    }
}

bool Isolation::CannotBeIsolated(const UnitState& unit, int x, int y) const {
    if (isolationReach(x, y) != 0 || UnitRole::KindOf(unit) == kShipKind ||
        unit.Has(UnitFlag::Uncrewed)) {
        return true;
    }
    // Units on unfrozen water without a bridge are exempt, as the flood could hardly reach them
    // there.
    return TerrainAt(x, y) == kWater && !IsFrozen() && !HexHasBridge(x, y);
}

bool Isolation::ClearIsolated(UnitState& unit) {
    const bool changed = unit.Has(UnitFlag::Isolated);
    unit.flags &= ~UnitFlag::Isolated;
    const int force = unit.item != nullptr ? unit.item->force : -1;
    if (UnitRole::IsArtillery(unit) && force >= 0 && force < MaxForces && ammunition[force] > 0) {
        // At most one step per call: a battery out of ammunition first gets the mark, and a later
        // call removes the mark. This applies to any battery that is not isolated, whether or not
        // it was before.
        if (unit.Has(UnitFlag::AmmunitionMark)) {
            unit.flags &= ~UnitFlag::AmmunitionMark;
        } else if (unit.Has(UnitFlag::OutOfAmmunition)) {
            unit.flags = (unit.flags & ~UnitFlag::OutOfAmmunition) | UnitFlag::AmmunitionMark;
        }
    }
    return changed;
}

bool Isolation::MarkIsolated(UnitState& unit, int x, int y, UnitReportList& lines) {
    const bool changed = !unit.Has(UnitFlag::Isolated);
    unit.flags |= UnitFlag::Isolated;
    // Added even if the unit was already isolated, so the report lists old and new cases while the
    // redraw covers changed hexes only.
    lines.Add(unit, x, y);
    return changed;
}

CharString Isolation::ReportLines(List<Hex>& hexes) {
    RedrawHexes redraw(hexes, Width(), Height());
    UnitReportList lines = UnitReportList::Capped();
    ForEachSideHex(side, [&](const Hex& hex) {
        bool changed = false;
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            // The |= evaluates the call for each unit; a short-circuiting || would leave the rest
            // of the stack unprocessed after the first change.
            changed |= CannotBeIsolated(unit, hex.x, hex.y)
                           ? ClearIsolated(unit)
                           : MarkIsolated(unit, hex.x, hex.y, lines);
        }
        if (changed) {
            redraw.Add(hex);
        }
    });
    return lines.Text("***** The following units are isolated *****\n");
}
