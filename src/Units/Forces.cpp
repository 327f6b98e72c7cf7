#include "src/Units/Forces.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <istream>
#include <locale>
#include <ostream>
#include <unordered_map>

#include "common/addons/lib/ProcessState.h"
#include "src/Units/BattleFileReader.h"
#include "src/Units/BattleFileWriter.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/Item.h"
#include "src/Units/ItemText.h"
#include "src/Units/MapFile.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/OrderOfBattleFile.h"
#include "src/Units/ScheduleChecks.h"
#include "src/Units/StateTexts.h"
#include "src/util/Dice.h"
#include "src/util/Files.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int KindBrigade = 4;
constexpr int KindLeader = 5;
constexpr int KindUnit = 6;
constexpr int KindSupply = 7;
constexpr int KindShip = 8;
constexpr int TypeInfantry = 0;
constexpr int TypeArtillery = 1;
constexpr int TypeCavalry = 2;
constexpr int TypeHorseArtillery = 3;

// Casualty words of forces 0-2 carry the hex's loss mark in this bit.
constexpr int CasualtyMarkBit = 0x4000;
// The stored hex word: hexWord in the low half, the arrival counter above.
constexpr int HexWordRecordBits = 0xFFFF;
constexpr int ArrivalRecordMax = 0x7FFF;

bool IsKind(const UnitState& unit, int kind) {
    return unit.item != nullptr && unit.item->Kind() == kind;
}

int UnitSide(const UnitState& unit) {
    return unit.item == nullptr ? -1 : SideOfForce(unit.item->force);
}

// The path of a game file as it is opened: as given when it exists there,
// else under the home directory.
std::string OpenablePath(const std::string& path) {
    std::ifstream probe(path, std::ios::binary);
    if (probe.is_open()) {
        return path;
    }
    return HomeDirectory() + "/" + path;
}

// Opens a game file named in the battle, refusing names that leave their folder.
bool OpenGameFile(const char* directory, const CharString& name, std::ifstream& in,
                  std::string& error) {
    if (name.Length() == 0) {
        error = std::string("no file named in ") + directory;
        return false;
    }
    std::optional<std::string> path = StoredGameFile(directory, name.View());
    if (!path) {
        error = std::string(name.c_str()) + ": not a name inside " + directory;
        return false;
    }
    if (!FileExists(*path)) {
        error = *path + ": no such file";
        return false;
    }
    in.open(OpenablePath(*path), std::ios::binary);
    in.imbue(std::locale::classic());
    if (!in.is_open()) {
        error = *path + ": cannot be opened";
        return false;
    }
    return true;
}

// The nodes at the given 1-based positions, each once, in the order given.
std::vector<ListNode<UnitState>*> NodesAt(List<UnitState>& stack, const int* positions, int count) {
    std::vector<ListNode<UnitState>*> nodes;
    for (int i = 0; i < count; ++i) {
        ListNode<UnitState>* node = positions[i] >= 1 ? ListAt(stack, positions[i]) : nullptr;
        if (node != nullptr && std::find(nodes.begin(), nodes.end(), node) == nodes.end()) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

// The record and every record below it, parents before their children.
void CollectTree(Item* record, ItemList& records) {
    records.push_back(record);
    if (auto* formation = dynamic_cast<CompoundItem*>(record)) {
        for (int i = 0; i < formation->ChildCount(); ++i) {
            CollectTree(formation->Child(i), records);
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Construction, reset, the base answers of the virtual operations

Forces::Forces() : Map(1, 1) {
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

int Forces::NearestSeenDistance(const Hex&, int, int) const {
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
    std::fill(std::begin(headerWords), std::end(headerWords), 1);
}

void Forces::ResetScripts() {
    aiScripts.clear();
    aiScripts.emplace_back();
    aiScripts[0].name = AIScriptName(0);
    aiScriptCount = 1;
    aiScriptSelected = 0;
}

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
    for (AIScript& script : aiScripts) {
        ListClear(script.orders);
    }
}

int Forces::NationCount() const {
    return orderOfBattle.nationCount;
}

int Forces::CasualtyGridCount() const {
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
    supplySources.Allocate(w, h, -1);
    breastworks.Allocate(w, h, DirectionSet());
    bridges.Allocate(w, h, BridgeRecord());
    hexWord.Allocate(w, h, 0);
    arrivalSpent.Allocate(w, h, 0);
    fortifications.Allocate(w, h, 0);
}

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
// Loading the map and the order of battle

bool Forces::LoadMapAndOrderOfBattle() {
    loadError.clear();
    ReleaseGrids();
    if (!LoadMapFromFile()) {
        AllocateGrids();
        return false;
    }
    // The stacks went with the grids; every other unit list goes with the
    // records it points at.
    DropItemReferences();
    orderOfBattle.Clear();
    if (!LoadOrderOfBattleFromFile()) {
        orderOfBattle.Clear();
        Map::Reset();
        AllocateGrids();
        return false;
    }
    AllocateGrids();
    return true;
}

bool Forces::LoadMapFromFile() {
    std::ifstream in;
    if (!OpenGameFile(MapsDirectoryName, mapFileName, in, loadError)) {
        return false;
    }
    std::string error;
    if (!ReadMapFile(in, *this, MapFileOptions(), &error)) {
        Map::Reset();
        loadError = mapFileName.c_str() + std::string(": ") + error;
        return false;
    }
    return true;
}

bool Forces::LoadOrderOfBattleFromFile() {
    std::ifstream in;
    if (!OpenGameFile(OOBsDirectoryName, oobFileName, in, loadError)) {
        return false;
    }
    std::string error;
    if (!ReadOrderOfBattle(in, orderOfBattle, &error)) {
        loadError = oobFileName.c_str() + std::string(": ") + error;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The bottom of the chained operations

bool Forces::LoadScenario(std::istream& in) {
    if (!ReadBattleFile(in, true)) {
        return false;
    }
    ListClear(removed);
    ListClear(eliminated);
    const double draw = RandomUniform(false);
    aiScriptSelected = std::clamp(static_cast<int>(draw * aiScriptCount), 0, aiScriptCount - 1);
    for (int i = 0; i < static_cast<int>(aiScripts.size()); ++i) {
        if (i != aiScriptSelected) {
            ListClear(aiScripts[static_cast<std::size_t>(i)].orders);
        }
    }
    return true;
}

bool Forces::ReadBattleFile(std::istream& in, bool currentFormat) {
    in.imbue(std::locale::classic());
    BattleFileReader reader(*this, in);
    if (!reader.Read(currentFormat)) {
        loadError = reader.Error();
        return false;
    }
    loadError.clear();
    return true;
}

bool Forces::WriteBattleFile(std::ostream& out) {
    out.imbue(std::locale::classic());
    return BattleFileWriter(*this, out).Write();
}

CharString Forces::ReinforcementReport(List<Arrival>& arrivals) {
    return ScheduleChecks(*this).Reinforcements(arrivals);
}

CharString Forces::ReleaseReport(List<int>& released, List<Hex>& hexes) {
    return ScheduleChecks(*this).Releases(released, hexes);
}

CharString Forces::WithdrawalReport(List<int>& withdrawn, List<Hex>& hexes) {
    return ScheduleChecks(*this).Withdrawals(withdrawn, hexes);
}

bool Forces::ArriveGroup(int position, int x, int y) {
    ListNode<ReinforcementEntry>* entry =
        position >= 1 ? ListAt(reinforcements, position) : nullptr;
    if (entry == nullptr || (Hex(x, y) != Hex() && !InBounds(x, y))) {
        return false;
    }
    ScheduleChecks(*this).Arrive(entry, x, y);
    return true;
}

List<UnitStack>& Forces::ArrivedList(int s) {
    return arrived[s == 0 || s == 1 ? s : (side == 1 ? 1 : 0)];
}

bool Forces::HasArrivalsToPlace() const {
    return phase == 0 && (side == 0 || side == 1) && !arrived[side].IsEmpty();
}

CharString Forces::ReleaseFormation(const Item* record, List<int>& released, List<Hex>& hexes) {
    return ScheduleChecks(*this).ReleaseFormation(record, released, hexes);
}

void Forces::ReleaseSpottedFixed(List<Hex>& hexes) {
    ScheduleChecks(*this).ReleaseSpottedFixed(hexes);
}

void Forces::SetFixed(const ItemList& records, List<Hex>& hexes, bool release) {
    ScheduleChecks(*this).SetFixed(records, hexes, release);
}

void Forces::HexStateRecord(std::ostream& out, const Hex& hex) const {
    StateTexts::WriteHexState(*this, out, hex);
}

bool Forces::ReadHexState(const Hex& hex, std::istream& in, bool applySpotting) {
    return StateTexts::ReadHexState(*this, hex, in, applySpotting);
}

void Forces::WriteLostLeaders(std::ostream& out) const {
    StateTexts::WriteLostLeaders(*this, out);
}

bool Forces::ReadLostLeaders(std::istream& in) {
    return StateTexts::ReadLostLeaders(*this, in);
}

void Forces::WriteSideTotals(std::ostream& out) const {
    StateTexts::WriteSideTotals(*this, out);
}

bool Forces::ReadSideTotals(std::istream& in) {
    return StateTexts::ReadSideTotals(*this, in);
}

void Forces::ClearCurrentAIScript() {
    if (aiScriptSelected >= 0 && aiScriptSelected < static_cast<int>(aiScripts.size())) {
        ListClear(aiScripts[static_cast<std::size_t>(aiScriptSelected)].orders);
    }
}

CharString Forces::PhaseReports(List<Hex>& hexes, List<Arrival>& arrivals, List<int>& released,
                                List<int>& withdrawn) {
    if (phase != 0) {
        return CharString();
    }
    CharString text = ReinforcementReport(arrivals);
    text += ReleaseReport(released, hexes);
    text += WithdrawalReport(withdrawn, hexes);
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            if ((hexWord(x, y) & HexMeleed) != 0) {
                ListAppend(hexes, Hex(x, y));
            }
        }
    }
    hexWord.Fill(0);
    arrivalSpent.Fill(0);
    return text;
}

// ---------------------------------------------------------------------------
// Hex queries

UnitState* Forces::FirstCrewedUnit(int x, int y) {
    return const_cast<UnitState*>(static_cast<const Forces*>(this)->FirstCrewedUnit(x, y));
}

const UnitState* Forces::FirstCrewedUnit(int x, int y) const {
    const List<UnitState>& stack = stacks(x, y);
    for (const UnitState& unit : stack) {
        if (!unit.Has(UnitFlag::Uncrewed)) {
            return &unit;
        }
    }
    const ListNode<UnitState>* first = ListAt(stack, 1);
    return first == nullptr ? nullptr : &first->value;
}

int Forces::ForceOfHex(int x, int y) const {
    const UnitState* unit = FirstCrewedUnit(x, y);
    return unit == nullptr || unit->item == nullptr ? -1 : unit->item->force;
}

int Forces::SideOfHex(int x, int y) const {
    return SideOfForce(ForceOfHex(x, y));
}

int Forces::CountNonLeaders(int x, int y) const {
    int count = 0;
    for (const UnitState& unit : stacks(x, y)) {
        if (!IsKind(unit, KindLeader)) {
            ++count;
        }
    }
    return count;
}

bool Forces::HasSteadyCombatUnit(int x, int y) const {
    for (const UnitState& unit : stacks(x, y)) {
        if (!IsKind(unit, KindLeader) && !IsKind(unit, KindSupply) &&
            !unit.Has(UnitFlag::Routed | UnitFlag::Uncrewed)) {
            return true;
        }
    }
    return false;
}

DirectionSet Forces::BreastworkSides(int x, int y) const {
    return breastworks(x, y);
}

void Forces::AddBreastworks(int x, int y, DirectionSet sides) {
    breastworks(x, y).Add(sides);
}

bool Forces::HasFortification(int x, int y, unsigned bits) const {
    return (fortifications(x, y) & bits) != 0;
}

int Forces::EnemySpotLevel(int x, int y) const {
    const int enemy = OtherSide(SideOfHex(x, y));
    return enemy < 0 ? 0 : spotted[enemy](x, y);
}

bool Forces::IsHexFullySpotted(int x, int y) const {
    return EnemySpotLevel(x, y) == 2 && !stacks(x, y).IsEmpty();
}

bool Forces::NeedsSpotCheck(int x, int y) const {
    for (const UnitState& unit : stacks(x, y)) {
        if (!unit.Has(UnitFlag::Uncrewed)) {
            return true;
        }
    }
    return false;
}

bool Forces::IsHexMeleed(int x, int y) const {
    return (hexWord(x, y) & HexMeleed) != 0;
}

void Forces::MarkHexMeleed(int x, int y) {
    hexWord(x, y) |= HexMeleed;
}

void Forces::ClearHexMeleed(int x, int y) {
    hexWord(x, y) &= ~HexMeleed;
}

bool Forces::HexFlag200(int x, int y) const {
    return (hexWord(x, y) & HexBridgeAttacked) != 0;
}

void Forces::MarkHexBridgeAttacked(int x, int y) {
    hexWord(x, y) |= HexBridgeAttacked;
}

int Forces::CasualtiesAt(int x, int y, int force) const {
    if (force < 0 || force >= static_cast<int>(casualties.size())) {
        return 0;
    }
    return casualties[static_cast<std::size_t>(force)](x, y);
}

bool Forces::HasCasualties(int x, int y) const {
    for (const HexGrid<int>& grid : casualties) {
        if (grid(x, y) != 0) {
            return true;
        }
    }
    return false;
}

bool Forces::HasArtilleryLossMark(int x, int y) const {
    return (lossMarks(x, y) & ArtilleryLost) != 0;
}

bool Forces::HasHorseLossMark(int x, int y) const {
    return (lossMarks(x, y) & HorsesLost) != 0;
}

bool Forces::HasSupplyLossMark(int x, int y) const {
    return (lossMarks(x, y) & SupplyLost) != 0;
}

void Forces::ClearSpotted() {
    spotted[0].Fill(0);
    spotted[1].Fill(0);
}

bool Forces::HasAdjacentEnemy(int x, int y, int side) const {
    const int enemy = OtherSide(side);
    if (enemy < 0) {
        return false;
    }
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (Neighbour(d, x, y, n) && SideOfHex(n.x, n.y) == enemy) {
            return true;
        }
    }
    return false;
}

int Forces::CasualtyWord(int x, int y, int force) const {
    int word = CasualtiesAt(x, y, force);
    if (force >= 0 && force < 3 && (lossMarks(x, y) & (1u << force)) != 0) {
        word |= CasualtyMarkBit;
    }
    return word;
}

void Forces::SetCasualtyWord(int x, int y, int force, int word) {
    if (force < 0 || force >= static_cast<int>(casualties.size())) {
        return;
    }
    if (force < 3) {
        const auto bit = static_cast<std::uint8_t>(1u << force);
        if ((word & CasualtyMarkBit) != 0) {
            lossMarks(x, y) |= bit;
        } else {
            lossMarks(x, y) &= static_cast<std::uint8_t>(~bit);
        }
        word &= ~CasualtyMarkBit;
    }
    casualties[static_cast<std::size_t>(force)](x, y) = word;
}

int Forces::HexWordRecord(int x, int y) const {
    const int counter = std::clamp(arrivalSpent(x, y), 0, ArrivalRecordMax);
    return (hexWord(x, y) & HexWordRecordBits) | (counter << 16);
}

void Forces::SetHexWordRecord(int x, int y, int word) {
    const auto bits = static_cast<std::uint32_t>(word);
    hexWord(x, y) = static_cast<int>(bits & HexWordRecordBits);
    arrivalSpent(x, y) = static_cast<int>((bits >> 16) & ArrivalRecordMax);
}

// ---------------------------------------------------------------------------
// Unit placement and removal

UnitState* Forces::StackUnit(List<UnitState>& stack, int position) {
    ListNode<UnitState>* node = position >= 1 ? ListAt(stack, position) : nullptr;
    return node == nullptr ? nullptr : &node->value;
}

void Forces::PlaceUnit(const UnitState& unit, int x, int y, bool atFront) {
    UnitState placed = unit;
    if (placed.item != nullptr && placed.item->IsSkirmisherUnit()) {
        placed.flags |= UnitFlag::Skirmisher | UnitFlag::Column;
    }
    List<UnitState>& stack = stacks(x, y);
    if (!atFront) {
        ListAppend(stack, placed);
        return;
    }
    List<UnitState> rebuilt;
    ListAppend(rebuilt, placed);
    ListAppendAll(rebuilt, stack);
    stack = std::move(rebuilt);
}

void Forces::EliminateUnit(const UnitState* unit, int x, int y) {
    List<UnitState>& stack = stacks(x, y);
    ListIterator<UnitState> it(stack);
    while (ListNode<UnitState>* node = ListNext(it)) {
        if (&node->value != unit) {
            continue;
        }
        if (node->value.Has(UnitFlag::DetachmentParent)) {
            PassDetachmentMark(x, y, &node->value);
        }
        ListAppend(eliminated, node->value);
        ListRemove(stack, node);
        return;
    }
}

void Forces::PassDetachmentMark(int x, int y, UnitState* detachment) {
    if (detachment == nullptr) {
        return;
    }
    UnitState* heir = nullptr;
    int best = 0;
    for (int cx = 0; cx < Width(); ++cx) {
        for (int cy = 0; cy < Height(); ++cy) {
            for (UnitState& unit : stacks(cx, cy)) {
                if (&unit == detachment || unit.item != detachment->item ||
                    unit.Has(UnitFlag::DetachmentParent)) {
                    continue;
                }
                const int d = HexDistance(x, y, cx, cy);
                if (heir == nullptr || d < best) {
                    heir = &unit;
                    best = d;
                }
            }
        }
    }
    if (heir != nullptr) {
        heir->flags |= UnitFlag::DetachmentParent;
    }
    detachment->flags &= ~UnitFlag::DetachmentParent;
}

int Forces::FindUnitOfItem(const Item* record, bool commanderOf, Hex& hex) const {
    if (record == nullptr) {
        return 0;
    }
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            int position = 0;
            for (const UnitState& unit : stacks(x, y)) {
                ++position;
                const bool found = commanderOf
                                       ? unit.IsCommandingLeader() && unit.Formation() == record
                                       : unit.item == record;
                if (found) {
                    hex = Hex(x, y);
                    return position;
                }
            }
        }
    }
    return 0;
}

void Forces::MoveUnits(const Hex& from, const Hex& to, int* positions, int count) {
    List<UnitState>& source = stacks(from.x, from.y);
    std::vector<ListNode<UnitState>*> nodes = NodesAt(source, positions, count);
    Direction toward;
    Direction second;
    DirectionsToward(from, to, toward, second);

    std::vector<UnitState> moving;
    for (ListNode<UnitState>* node : nodes) {
        UnitState unit = node->value;
        if (toward.IsValid() && (unit.Has(UnitFlag::Column) || IsKind(unit, KindShip))) {
            unit.facing = toward;
        }
        moving.push_back(unit);
        ListRemove(source, node);
    }
    List<UnitState>& target = stacks(to.x, to.y);
    for (int i = 0; i < count; ++i) {
        positions[i] = 0;
    }
    int i = 0;
    for (const UnitState& unit : moving) {
        ListAppend(target, unit);
        positions[i++] = ListCount(target);
    }
}

void Forces::RemoveUnitsAt(int x, int y, const int* positions, int count) {
    List<UnitState>& stack = stacks(x, y);
    for (ListNode<UnitState>* node : NodesAt(stack, positions, count)) {
        ListRemove(stack, node);
    }
}

void Forces::SwapStack(int x, int y, List<UnitState>& units, int* owner) {
    std::swap(stacks(x, y), units);
    if (owner != nullptr) {
        std::swap(objectives(x, y).owner, *owner);
    }
}

void Forces::UseAmmunition(int force, int amount) {
    if (force < 0 || force >= MaxForces) {
        return;
    }
    ammunition[force] = std::max(0, ammunition[force] - amount);
}

void Forces::RecordCasualties(const Item* record, int x, int y, int men, bool horseMark,
                              bool materialMark) {
    if (men < 1 || record == nullptr) {
        return;
    }
    const int force = record->force;
    const int side = SideOfForce(force);
    std::uint8_t marks = 0;
    int counter = -1;
    if (record->Kind() == KindSupply) {
        counter = 6;
        marks |= (horseMark ? HorsesLost : 0) | (materialMark ? SupplyLost : 0);
    } else {
        switch (record->UnitType()) {
        case TypeInfantry:
            counter = 0;
            break;
        case TypeCavalry:
            counter = 2;
            marks |= HorsesLost;
            break;
        case TypeArtillery:
        case TypeHorseArtillery:
            counter = 4;
            marks |= (horseMark ? HorsesLost : 0) | (materialMark ? ArtilleryLost : 0);
            break;
        default:
            break;
        }
    }
    if (counter >= 0 && side >= 0) {
        losses[counter + side] += men;
    }
    lossMarks(x, y) |= marks;
    if (force >= 0 && force < static_cast<int>(casualties.size())) {
        casualties[static_cast<std::size_t>(force)](x, y) += men;
    }
}

void Forces::TallyStrengths() {
    ListClear(strengthTable);
    std::unordered_map<const Item*, StrengthEntry*> entryOf;
    ItemList records;
    for (int i = 0; i < orderOfBattle.TopLevelCount(); ++i) {
        CollectTree(orderOfBattle.TopLevel(i), records);
    }
    for (Item* record : records) {
        StrengthEntry entry;
        entry.item = record;
        entryOf[record] = &ListAppend(strengthTable, entry)->value;
    }
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            for (const UnitState& unit : stacks(x, y)) {
                if (!IsKind(unit, KindUnit) && !IsKind(unit, KindShip)) {
                    continue;
                }
                const bool shaken = unit.Has(UnitFlag::Routed | UnitFlag::Disordered);
                for (const Item* r = unit.item; r != nullptr; r = r->Parent()) {
                    auto found = entryOf.find(r);
                    if (found == entryOf.end()) {
                        continue;
                    }
                    found->second->total += unit.strength;
                    if (shaken) {
                        found->second->routedOrDisordered += unit.strength;
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Victory points

int Forces::UnitPoints(const UnitState& unit) const {
    const int s = UnitSide(unit);
    if (s < 0) {
        return 0;
    }
    const int men = unit.strength;
    if (IsKind(unit, KindSupply)) {
        return men * victoryRates[LossSummary::Supply][s] / 10;
    }
    switch (unit.item->UnitType()) {
    case TypeInfantry:
        return men * victoryRates[LossSummary::Infantry][s] / 25;
    case TypeArtillery:
    case TypeHorseArtillery:
        return men * victoryRates[LossSummary::Artillery][s];
    case TypeCavalry:
        return men * victoryRates[LossSummary::Cavalry][s] / 25;
    default:
        return 0;
    }
}

void Forces::LossTotals(LossSummary& out) const {
    out = LossSummary();
    static constexpr int divisor[4] = {25, 25, 1, 10};
    for (int kind = 0; kind < 4; ++kind) {
        for (int s = 0; s < 2; ++s) {
            const int lost = losses[2 * kind + s];
            out.losses[kind][s] = lost;
            out.points[kind][s] = victoryRates[kind][s] * lost / divisor[kind];
        }
    }
    if ((rules & OptionalRule::LeaderCasualtyPoints) == 0) {
        return;
    }
    for (const LostLeader& leader : lostLeaders) {
        const int s = UnitSide(leader.unit);
        if (leader.hex == Hex() || s < 0) {
            continue;
        }
        out.leaderCount[s] += 1;
        out.leaderPoints[s] += LostLeaderPoints(leader);
    }
}

int Forces::LostLeaderPoints(const LostLeader& leader) const {
    const UnitState& unit = leader.unit;
    const bool anonymous = unit.Has(UnitFlag::AnonymousLeader);
    const int a = anonymous || unit.item == nullptr ? 1 : unit.item->Strength();
    const int b = unit.Quality();
    double x = (victoryThresholds[3] - victoryThresholds[0]) / 15.0 + 4.0 * (a + b);
    const Item* formation = unit.Formation();
    switch (formation == nullptr ? 0 : formation->Kind()) {
    case 1:
        x /= 3.0;
        break;
    case 2:
        x *= 0.25;
        break;
    case 3:
        x *= 0.125;
        break;
    case KindBrigade:
        x *= 0.0625;
        break;
    default:
        break;
    }
    const bool commands = unit.item != nullptr && unit.item->IsFirstChild();
    if (anonymous || (!commands && !unit.Has(UnitFlag::AttachedLeader))) {
        x *= 0.5;
    }
    if (leader.kind == LostLeader::Killed) {
        x *= 0.75;
    } else if (leader.kind == LostLeader::Wounded) {
        x *= 0.5;
    }
    return std::max(1, static_cast<int>(x));
}

// ---------------------------------------------------------------------------
// Moving the map contents

namespace {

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

void Forces::ShiftMap(int dx, int dy, int newWidth, int newHeight) {
    const int w = std::max(1, newWidth);
    const int h = std::max(1, newHeight);
    ShiftGrid(stacks, dx, dy, w, h, List<UnitState>());
    ShiftGrid(spotted[0], dx, dy, w, h, 0);
    ShiftGrid(spotted[1], dx, dy, w, h, 0);
    for (HexGrid<int>& grid : casualties) {
        ShiftGrid(grid, dx, dy, w, h, 0);
    }
    ShiftGrid(lossMarks, dx, dy, w, h, std::uint8_t{0});
    ShiftGrid(objectives, dx, dy, w, h, ObjectiveRecord());
    ShiftGrid(supplySources, dx, dy, w, h, -1);
    ShiftGrid(breastworks, dx, dy, w, h, DirectionSet());
    ShiftGrid(bridges, dx, dy, w, h, BridgeRecord());
    ShiftGrid(hexWord, dx, dy, w, h, 0);
    ShiftGrid(arrivalSpent, dx, dy, w, h, 0);
    ShiftGrid(fortifications, dx, dy, w, h, 0u);
    for (ReinforcementEntry& entry : reinforcements) {
        Hex& hex = entry.stack.hex;
        hex.x = std::clamp(hex.x + dx, 0, w - 1);
        hex.y = std::clamp(hex.y + dy, 0, h - 1);
    }
    for (AIScript& script : aiScripts) {
        ListIterator<AIScriptOrder> it(script.orders);
        while (ListNode<AIScriptOrder>* node = ListNext(it)) {
            Hex& target = node->value.target;
            target.x += dx;
            target.y += dy;
            if (target.x < 0 || target.y < 0 || target.x >= w || target.y >= h) {
                ListRemove(script.orders, node);
            }
        }
    }
}
