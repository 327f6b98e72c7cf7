// The A/I layer's engine slots, its chained operations and its hex reads.
#include "src/Ai/AI.h"

#include "src/Units/OptionalRules.h"
#include "src/util/Log.h"

namespace {

// Stand in for hexes off the map, so the pointers in an AIHexView are never null and callers can
// read them without a check.
const List<UnitState> kNoUnits;
const ObjectiveRecord kNoObjective;

} // namespace

AI::AI() {
    aiParameters.Load();
}

AI::~AI() = default;

int AI::MapRange() const {
    // The loaded parameter is clamped to 1 .. kLargestMapRange here, while AIMapRange() hands it
    // out unclamped.
    const int range = aiParameters[AIParameters::MapRange];
    return range < 1 ? 1 : (range > kLargestMapRange ? kLargestMapRange : range);
}

// Gathers what the A/I knows of one hex. The view points into the live stacks and objectives grids
// instead of copying them, so use it before those grids are changed or reallocated.
AIHexView AI::HexView(int x, int y) const {
    AIHexView view;
    view.hex = Hex(x, y);
    view.onMap = InBounds(x, y) && stacks.Contains(x, y);
    view.units = &kNoUnits;
    view.objective = &kNoObjective;
    // Every distance starts at the full map range, so a hex off the map reads as far away, not as
    // distance 0.
    for (int& d : view.distance) {
        d = MapRange();
    }
    if (!view.onMap) {
        return view;
    }
    view.units = &stacks(x, y);
    view.terrain = TerrainAt(x, y);
    view.objective = &objectives(x, y);
    // An empty hex has side -1, which callers must rule out before using the side as an index.
    view.side = view.units->IsEmpty() ? -1 : SideOfHex(x, y);
    for (int s = 0; s < 2; ++s) {
        view.spotted[s] = spotted[s].Contains(x, y) ? spotted[s](x, y) : 0;
    }
    for (int k = 0; k < kMaps; ++k) {
        view.distance[k] = MapDistance(k, x, y);
    }
    view.claim = claims.Contains(x, y) ? claims(x, y) : Hex();
    return view;
}

bool AI::HexHasUnits(int x, int y) const {
    const AIHexView view = HexView(x, y);
    if (!view.HasUnits()) {
        return false;
    }
    const int owner = view.side;
    // Under fog of war for the owner, units the other side has not spotted are reported as absent.
    if (owner >= 0 && IsAIFogOfWar(owner) && view.spotted[OtherSide(owner)] != Unknown::Spotted) {
        return false;
    }
    return true;
}

int AI::ControlMode(int side) const {
    return side == 0 || side == 1 ? controlModes[side] : 0;
}

int AI::AIStackPercent() const {
    return aiParameters[AIParameters::StackPercent];
}

int AI::AIStrongpointStackPercent() const {
    return aiParameters[AIParameters::StrongpointStackPercent];
}

int AI::AIStackRange(int forSide) const {
    return aiParameters.ForSide(AIParameters::StackRangeFirstSide, forSide);
}

bool AI::IsAIFogOfWar(int side) const {
    return (side == 0 || side == 1) && fogOfWar[side] != 0;
}

bool AI::IsOpponentAIFogOfWar(int side) const {
    return IsAIFogOfWar(OtherSide(side));
}

int AI::AISkirmisherRange() const {
    return aiParameters[AIParameters::SkirmisherRange];
}

int AI::AIMapRange() const {
    return aiParameters[AIParameters::MapRange];
}

// Every passable step costs at least 1 (a cost of 0 is impassable), so the
// estimate never overstates a path.
int AI::HeuristicStepCost() const {
    return 1;
}

bool AI::LoadMapAndOrderOfBattle() {
    // The old grids go before the base class loads. New ones are allocated even when loading
    // fails, so they match whatever width and height the map then has.
    for (HexGrid<signed char>& map : maps_) {
        map.Release();
    }
    claims.Release();
    const bool loaded = Column::LoadMapAndOrderOfBattle();
    AllocateMaps();
    return loaded;
}

void AI::ShiftMap(int dx, int dy, int newWidth, int newHeight) {
    // The base class shifts first because AllocateMaps reads Width() and Height(). Distances and
    // claims are not shifted along but start afresh, and the orders are dropped.
    Column::ShiftMap(dx, dy, newWidth, newHeight);
    AllocateMaps();
    ClearOrders();
}

void AI::AllocateMaps() {
    for (HexGrid<signed char>& map : maps_) {
        map.Allocate(Width(), Height(), 0);
    }
    claims.Allocate(Width(), Height(), Hex());
}

bool AI::NewBattle(std::istream& in, CharString& report, List<Hex>& hexes, List<Arrival>& arrivals,
                   List<int>& released, List<int>& withdrawn) {
    // Orders are cleared before the outcome is known, so a failed start loses them too; the claims
    // are cleared only on success.
    ClearOrders();
    const bool started = Column::NewBattle(in, report, hexes, arrivals, released, withdrawn);
    if (started) {
        ClearHexClaims();
    }
    return started;
}

bool AI::Load(std::istream& in, bool currentFormat) {
    ClearOrders();
    if (!Column::Load(in, currentFormat)) {
        return false;
    }
    // The orders follow the base class's data in the same stream, so this must read in the order
    // in which Save writes.
    if (!ReadOrderTail(in)) {
        loadError = "the A/I orders cannot be read";
        return false;
    }
    return true;
}

bool AI::Save(std::ostream& out) {
    if (!WriteBattleFile(out)) {
        return false;
    }
    WriteOrderTail(out);
    // Checked after the tail, so a write error in the orders also fails the save.
    return !out.fail();
}

CharString AI::NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                         List<int>& released, List<int>& withdrawn) {
    // The base class advances the phase first; the side and phase read below are therefore the new
    // ones.
    CharString report = Column::NextPhase(hexes, routPath, arrivals, released, withdrawn);
    ResetActionCount();
    const int s = SideToMove();
    const int o = OtherSide(s);
    const bool sideHasOrders = orderBook.Count(s) > 0;
    if ((rules & OptionalRule::Phases) == 0 && sideHasOrders) {
        RebuildAreas(s);
    }
    switch (CurrentPhase()) {
    case 0:
        ClearHexClaims();
        if (sideHasOrders) {
            WidenFromArrivals(s);
        }
        break;
    case 1:
    case 3:
        // In phases 1 and 3 the side not moving has its areas rebuilt as well, provided it has
        // orders.
        if (orderBook.Count(o) > 0) {
            RebuildAreas(o);
        }
        if (CurrentPhase() == 3 && sideHasOrders) {
            RebuildAreas(s);
        }
        break;
    default:
        break;
    }
    // Comes after the rebuilding above, so the first order starts with up-to-date areas.
    StartFirstOrder();
    // The report is blanked when the A/I moves under fog of war, so it does not give away what
    // that side did.
    if (IsAIRunning(s) && IsAIFogOfWar(s)) {
        report = CharString();
    }
    return report;
}

void AI::ClearSide(int side) {
    if (side != 0 && side != 1) {
        return;
    }
    orderBook.ClearSide(side);
    // The current order and the cursor go with the side to move, so clearing the other side leaves
    // them alone.
    if (side == SideToMove()) {
        orderBook.current = nullptr;
        cursor = Hex();
    }
}

bool AI::OpponentSeesHex(int x, int y) const {
    const int s = SideToMove();
    // Without fog every hex counts as seen, even one off the map.
    if (!IsAIFogOfWar(s)) {
        return true;
    }
    const AIHexView view = HexView(x, y);
    return view.onMap && view.spotted[OtherSide(s)] == Unknown::Spotted;
}

void AI::ClearHexClaims() {
    claims.Fill(Hex());
}

// Depends only on the cursor and the game's date and time, so the same situation gives the same
// seed again.
int AI::RandomSeed() const {
    return cursor.y ^ cursor.x ^ minute ^ hour ^ day ^ month ^ year;
}

// With a cap of 3, three calls return true. The fourth raises the count to 4, logs once and
// returns false; later calls stop at the first test without logging until ResetActionCount, which
// NextPhase calls.
bool AI::CountAction(const char* caller) {
    if (actionCount > actionCap) {
        return false;
    }
    ++actionCount;
    if (actionCount <= actionCap) {
        return true;
    }
    {
        LogMessage(LogDest::Error, false, LogSeverity::Error, 0, LOG_HERE, caller,
                   "A/I action cap of %d reached in the %s of turn %d; the phase ends", actionCap,
                   PhaseName(CurrentPhase()), turn);
    }
    return false;
}

void AI::ResetActionCount() {
    actionCount = 0;
}
