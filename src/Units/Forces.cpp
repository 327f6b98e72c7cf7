/*
 * Creates, empties, resizes and shifts the state of one battle, and gives the plain answers that
 * layers above override. The per-hex grids must all have the map's size, so allocation, release,
 * clearing and shifting each walk the same set; a new grid has to join all four. The number of
 * casualty grids also depends on the order of battle, which must therefore be loaded before the
 * grids are allocated. Reset empties values within the present sizes, while ShiftMap rebuilds the
 * grids and also corrects the hexes held in lists.
 */
#include "src/Units/Forces.h"

#include <algorithm>

#include "src/Units/ItemText.h"
#include "src/Units/OptionalRules.h"

namespace {

// Builds a second grid instead of shifting in place, which would overwrite cells not yet moved.
// Cells whose new place lies outside w by h are lost, and uncovered cells hold the fill. With
// width 10, w = 10 and dx = 2, column 0 lands in column 2, columns 8 and 9 are dropped, and
// columns 0 and 1 are filled.
template <class T> void ShiftGrid(HexGrid<T>& grid, int dx, int dy, int w, int h, const T& fill) {
    HexGrid<T> moved;
    moved.Allocate(w, h, fill);
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) {
            if (moved.Contains(x + dx, y + dy)) {
                moved(x + dx, y + dy) = std::move(grid(x, y));
            }
        }
    }
    grid = std::move(moved);
}

} // namespace

// ---------------------------------------------------------------------------
// Construction, reset, the base answers of the virtual operations

Forces::Forces() : Map(1, 1) {
    // The 1 by 1 map gives each grid one cell, so the object can be queried before any battle is
    // loaded.
    AllocateGrids();
    ResetScripts();
}

Forces::~Forces() = default;

bool Forces::IsAIRunning(int) const {
    return false;
}

void Forces::StatusText(CharString& text) const {
    text = Text() + ", " + SideName(side) + " " +
           TurnCaption((rules & OptionalRule::Phases) != 0,
                       (rules & OptionalRule::SeparateMelee) != 0);
}

bool Forces::HexHasUnits(int x, int y) const {
    return !stacks(x, y).IsEmpty();
}

int Forces::ControlMode(int) const {
    return 0;
}

int Forces::AIStackPercent() const {
    return 100;
}

int Forces::AIStrongpointStackPercent() const {
    return 100;
}

int Forces::AIStackRange(int) const {
    return 0;
}

int Forces::SpareHook() const {
    return 0;
}

bool Forces::IsAIFogOfWar(int) const {
    return false;
}

void Forces::SpotFromHex(const Hex&, int, int) {}

int Forces::NearestSeenDistance(const Hex&, int, int) {
    return 0;
}

int Forces::AISkirmisherRange() const {
    return 0;
}

int Forces::AIMapRange() const {
    return 0;
}

void Forces::SetRules(std::uint32_t mask) {
    rules = mask;
    if ((rules & OptionalRule::Phases) == 0) {
        phase = 0;
    }
}

// The order of battle, loadError and onMapResults are not touched here. The casualty grids are
// zeroed but keep their number, which still fits the order of battle held.
void Forces::Reset() {
    writeVersion = readVersion = CurrentVersion;
    scriptNames = true;
    title = "";
    rules = 0;
    Phase::Reset();
    std::fill(std::begin(losses), std::end(losses), 0);
    for (auto& rates : victoryRates) {
        std::fill(std::begin(rates), std::end(rates), 0);
    }
    ClearGrids();
    ListClear(reinforcements);
    ListClear(arrived[0]);
    ListClear(arrived[1]);
    ListClear(releases);
    ListClear(withdrawals);
    ListClear(lostLeaders);
    std::fill(std::begin(victoryThresholds), std::end(victoryThresholds), 0);
    std::fill(std::begin(nationValues), std::end(nationValues), 0);
    std::fill(std::begin(ammunition), std::end(ammunition), 0);
    headerFlags = 0;
    advantage = 0;
    ListClear(strengthTable);
    ResetScripts();
    ListClear(removed);
    ListClear(eliminated);
    // Its units point at records that the next load frees.
    ListClear(unitList);
    season = 0;
    weather = 0;
    // The same value as the member initialisers, so a reset object and a new one agree; 0 would be
    // a different fire setting.
    std::fill(std::begin(headerWords), std::end(headerWords), 1);
}

// Leaves one script without orders, never none: LoadScenario clamps its choice to aiScriptCount -
// 1, which must not fall below 0.
void Forces::ResetScripts() {
    aiScripts.clear();
    aiScripts.emplace_back();
    aiScripts[0].name = AIScriptName(0);
    aiScriptCount = 1;
    aiScriptSelected = 0;
}

// Has to run before the order of battle is cleared, while the records still exist. The stacks are
// not handled here, so the caller must have released or emptied them.
void Forces::DropItemReferences() {
    ListClear(strengthTable);
    ListClear(reinforcements);
    ListClear(arrived[0]);
    ListClear(arrived[1]);
    ListClear(releases);
    ListClear(withdrawals);
    ListClear(lostLeaders);
    ListClear(removed);
    ListClear(eliminated);
    ListClear(unitList);
    // The scripts themselves stay, with their names and the selection; just their orders refer to
    // records.
    for (AIScript& script : aiScripts) {
        ListClear(script.orders);
    }
}

int Forces::NationCount() const {
    return orderOfBattle.nationCount;
}

int Forces::CasualtyGridCount() const {
    // The minimum is three because the casualty words of forces 0 to 2 also carry the hex's loss
    // marks, and SetCasualtyWord ignores a force without a grid. Two nations give 3 grids, five
    // give 5.
    return std::max(3, NationCount());
}

// ---------------------------------------------------------------------------
// Grids

void Forces::AllocateGrids() {
    const int w = Width();
    const int h = Height();
    stacks.Allocate(w, h, List<UnitState>());
    spotted[0].Allocate(w, h, 0);
    spotted[1].Allocate(w, h, 0);
    casualties.assign(static_cast<std::size_t>(CasualtyGridCount()), HexGrid<int>());
    for (HexGrid<int>& grid : casualties) {
        grid.Allocate(w, h, 0);
    }
    lossMarks.Allocate(w, h, 0);
    objectives.Allocate(w, h, ObjectiveRecord());
    // Empty is -1 here, not 0, because SupplySourceAt reports -1 for a hex without a source.
    // ClearGrids and ShiftMap must use the same value.
    supplySources.Allocate(w, h, -1);
    breastworks.Allocate(w, h, DirectionSet());
    bridges.Allocate(w, h, BridgeRecord());
    hexWord.Allocate(w, h, 0);
    arrivalSpent.Allocate(w, h, 0);
    fortifications.Allocate(w, h, 0);
}

// Afterwards no hex can be queried until AllocateGrids has run.
void Forces::ReleaseGrids() {
    stacks.Release();
    spotted[0].Release();
    spotted[1].Release();
    casualties.clear();
    lossMarks.Release();
    objectives.Release();
    supplySources.Release();
    breastworks.Release();
    bridges.Release();
    hexWord.Release();
    arrivalSpent.Release();
    fortifications.Release();
}

void Forces::ClearGrids() {
    stacks.Fill(List<UnitState>());
    spotted[0].Fill(0);
    spotted[1].Fill(0);
    for (HexGrid<int>& grid : casualties) {
        grid.Fill(0);
    }
    lossMarks.Fill(0);
    objectives.Fill(ObjectiveRecord());
    supplySources.Fill(-1);
    breastworks.Fill(DirectionSet());
    bridges.Fill(BridgeRecord());
    hexWord.Fill(0);
    arrivalSpent.Fill(0);
    fortifications.Fill(0);
}

// ---------------------------------------------------------------------------
// Moving the map contents

// The cells, the per-hex values and the units move together, by the map's
// even dx, so every hex keeps what stood on it.
void Forces::ShiftMap(int dx, int dy, int newWidth, int newHeight) {
    const int w = std::max(1, newWidth);
    const int h = std::max(1, newHeight);
    // Rounded once, before anything moves, so the map, the grids and the listed hexes all travel
    // the same distance. A dx of 3 becomes 4, and -3 becomes -4.
    dx = EvenShift(dx);
    ShiftResized(dx, dy, w, h);
    ShiftGrid(stacks, dx, dy, w, h, List<UnitState>());
    ShiftGrid(spotted[0], dx, dy, w, h, 0);
    ShiftGrid(spotted[1], dx, dy, w, h, 0);
    for (HexGrid<int>& grid : casualties) {
        ShiftGrid(grid, dx, dy, w, h, 0);
    }
    // The fill needs the grid's exact element type, since the template deduces T from both
    // arguments; a plain 0 would not compile here, nor for the unsigned fortifications.
    ShiftGrid(lossMarks, dx, dy, w, h, std::uint8_t{0});
    ShiftGrid(objectives, dx, dy, w, h, ObjectiveRecord());
    ShiftGrid(supplySources, dx, dy, w, h, -1);
    ShiftGrid(breastworks, dx, dy, w, h, DirectionSet());
    ShiftGrid(bridges, dx, dy, w, h, BridgeRecord());
    ShiftGrid(hexWord, dx, dy, w, h, 0);
    ShiftGrid(arrivalSpent, dx, dy, w, h, 0);
    ShiftGrid(fortifications, dx, dy, w, h, 0u);
    ShiftListedHexes(dx, dy, w, h);
}

// The hexes held outside the grids are kept on the map, but for A/I targets,
// which are dropped when they leave it.
void Forces::ShiftListedHexes(int dx, int dy, int w, int h) {
    // A hex pushed over an edge stops at that edge: with w = 20, x = 18 and dx = 4 give 22, which
    // becomes 19. A waiting group or lost leader is thus never dropped by a shift, unlike units
    // standing on a hex that leaves the map.
    const auto keep = [&](int& x, int& y) {
        x = std::clamp(x + dx, 0, w - 1);
        y = std::clamp(y + dy, 0, h - 1);
    };
    for (ReinforcementEntry& entry : reinforcements) {
        keep(entry.stack.hex.x, entry.stack.hex.y);
        for (ArrivalHex& hex : entry.hexes) {
            keep(hex.x, hex.y);
        }
    }
    for (List<UnitStack>& groups : arrived) {
        for (UnitStack& group : groups) {
            keep(group.hex.x, group.hex.y);
        }
    }
    for (LostLeader& leader : lostLeaders) {
        if (leader.hex != Hex()) { // a leader taken off the map has no hex
            keep(leader.hex.x, leader.hex.y);
        }
    }
    for (AIScript& script : aiScripts) {
        ListIterator<AIScriptOrder> it(script.orders);
        while (ListNode<AIScriptOrder>* node = ListNext(it)) {
            Hex& target = node->value.target;
            target.x += dx;
            target.y += dy;
            // The whole order goes, not just its target. The upper bounds are exclusive, so with w
            // = 20 a target at x = 20 is already off the map.
            if (target.x < 0 || target.y < 0 || target.x >= w || target.y >= h) {
                ListRemove(script.orders, node);
            }
        }
    }
}
