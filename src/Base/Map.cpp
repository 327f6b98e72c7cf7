/*
 * Keeps a hex grid in one vector, column after column, and edits it as a whole or one hexside at a
 * time. Resizing and shifting fill a second vector and move it in, then strip hexside features
 * from borders that lost their neighbours and drop labels off the grid. A two-sided feature is
 * stored in both hexes that share the hexside; the symmetric setters and SymmetrizeFeatures keep
 * the two copies alike. The terrain queries only read cells, and MapGibberish reads a stream
 * without touching the map.
 */
#include "src/Base/Map.h"

#include "common/addons/lib/ProcessState.h"
#include "src/util/Log.h"

#include <algorithm>
#include <array>
#include <istream>
#include <limits>

namespace {

// Even columns sit half a hex lower than odd ones, so the top and bottom rows lose different
// neighbours depending on the column.
bool IsEvenColumn(int x) {
    return x % 2 == 0;
}

// Takes every feature but the road kinds off the given hexsides.
void CleanEdge(MapCell& cell, DirectionSet sides) {
    // Road kinds are skipped, so a road can still lead off the map edge.
    for (int k = 0; k < kFeatureCount; ++k) {
        if (!IsRoadFeature(k))
            cell.features[k].Remove(sides);
    }
}

DirectionSet Sides(int bits) {
    return DirectionSet(bits);
}

// These are the letters TerrainLetter can write. A new terrain needs its letter here too, or maps
// that use it are taken for gibberish.
bool IsTerrainLetter(char c) {
    switch (c) {
    case ' ':
    case 'w':
    case 'f':
    case 'o':
    case 's':
    case 'b':
    case 'c':
    case 'v':
    case 'r':
    case 'e':
    case 'x':
        return true;
    default:
        return false;
    }
}

// True at the first character that is no terrain letter, or at the end.
bool ScanTerrainLayer(std::istream& in, int width, int height, bool scrambled) {
    RotorMachine& machine = GetProcessState().rotorMachine;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Held as an int so that the end of the stream stays distinct from every character.
            const int c = in.get();
            if (c == std::char_traits<char>::eof())
                return true;
            const char ch =
                scrambled ? machine.Translate(static_cast<char>(c)) : static_cast<char>(c);
            // A row that is too short ends the scan here in plain text: with width 5 and the line
            // "wf", the third character read is the line end, which is no terrain letter.
            if (!IsTerrainLetter(ch))
                return true;
        }
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return false;
}

} // namespace

// Both sides are widened before the multiplication, so the cell count is not computed in int.
Map::Map(int width, int height)
    : width_(width), height_(height),
      cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

// The version is left as it was.
void Map::Reset() {
    ReplaceCells(1, 1, std::vector<MapCell>(1));
    elevationBase_ = 0;
    elevationStep_ = kNewElevationStep;
    ClearLabels();
}

// The vector must hold width times height cells. Index multiplies by height_, so sizes and cells
// have to change together: with height 5, cell (2, 3) is entry 13.
void Map::ReplaceCells(int width, int height, std::vector<MapCell> cells) {
    width_ = width;
    height_ = height;
    cells_ = std::move(cells);
}

void Map::ResizeMap(int width, int height) {
    std::vector<MapCell> cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const int keepWidth = std::min(width, width_);
    const int keepHeight = std::min(height, height_);
    // The target entry is computed with the new height while CellAt still uses the old one, so the
    // copy has to come before ReplaceCells.
    for (int x = 0; x < keepWidth; ++x)
        for (int y = 0; y < keepHeight; ++y)
            cells[static_cast<std::size_t>(x) * height + y] = CellAt(x, y);
    const bool lostColumns = width < width_;
    const bool lostRows = height < height_;
    ReplaceCells(width, height, std::move(cells));
    // Hexes on the new border may still carry features towards hexes that are gone. The cleaners
    // work on the current width_ and height_, so they run after ReplaceCells.
    if (lostColumns)
        CleanRightColumn();
    if (lostRows)
        CleanBottomRow();
    DropLabelsOutside(width, height, false);
    // When the map grew, the former border hexes may have features facing new hexes, which get
    // their copy here.
    SymmetrizeFeatures();
}

// Works for both signs, since the remainder of -3 is -1 and not 0: 3 becomes 4 and -3 becomes -4.
int Map::EvenShift(int dx) {
    return dx % 2 == 0 ? dx : dx + (dx > 0 ? 1 : -1);
}

void Map::ShiftResized(int dx, int dy, int width, int height) {
    // Grown first, so cells that land beyond the old size but inside the new one stay.
    ResizeMap(std::max(width, width_), std::max(height, height_));
    // Going from width 10 to 6 with dx -4, the grid is still 10 wide here, so column 9 reaches
    // column 5 and survives the final cut.
    ShiftMap(dx, dy);
    // Besides cutting, this mirrors features into the hexes the shift left new, which ShiftMap
    // does not do itself.
    ResizeMap(width, height);
}

void Map::ShiftMap(int dx, int dy) {
    dx = EvenShift(dx);
    // Source and target overlap, so moving in place would overwrite cells not yet read. Cells that
    // nothing lands on stay new.
    std::vector<MapCell> cells(cells_.size());
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (InBounds(nx, ny))
                cells[Index(nx, ny)] = CellAt(x, y);
        }
    }
    cells_ = std::move(cells);
    // A move to the right pushes columns off the right edge, so the last column has lost its
    // right-hand neighbours. The other three directions follow the same reasoning.
    if (dx > 0)
        CleanRightColumn();
    if (dx < 0)
        CleanLeftColumn();
    if (dy > 0)
        CleanBottomRow();
    if (dy < 0)
        CleanTopRow();
    for (MapLabel& label : labels_) {
        // By now dx is the widened value, so labels keep their place relative to the hexes.
        label.position.x += dx;
        label.position.y += dy;
    }
    DropLabelsOutside(width_, height_, true);
}

// Cells are overwritten whole, features included, while labels are added to those already here. dx
// is used as given, without EvenShift, and no border is cleaned or feature mirrored.
void Map::PasteMap(const Map& other, int dx, int dy) {
    for (int x = 0; x < other.width_; ++x) {
        for (int y = 0; y < other.height_; ++y) {
            if (InBounds(x + dx, y + dy))
                CellAt(x + dx, y + dy) = other.CellAt(x, y);
        }
    }
    for (const MapLabel& label : other.labels_) {
        MapLabel moved = label;
        moved.position.x += dx;
        moved.position.y += dy;
        if (moved.position.x >= 0 && moved.position.x <= width_ && moved.position.y >= 0 &&
            moved.position.y <= height_)
            AddLabel(moved);
    }
}

void Map::CleanRightColumn() {
    for (int y = 0; y < height_; ++y)
        CleanEdge(CellAt(width_ - 1, y), Sides(Direction::UpRight | Direction::DownRight));
}

void Map::CleanLeftColumn() {
    for (int y = 0; y < height_; ++y)
        CleanEdge(CellAt(0, y), Sides(Direction::DownLeft | Direction::UpLeft));
}

void Map::CleanBottomRow() {
    for (int x = 0; x < width_; ++x) {
        int sides = Direction::Down;
        // The lower side neighbours of an even column lie in the next row, which does not exist
        // here. Those of an odd column lie in this same row, so it loses only Down.
        if (IsEvenColumn(x))
            sides |= Direction::DownLeft | Direction::DownRight;
        CleanEdge(CellAt(x, height_ - 1), Sides(sides));
    }
}

void Map::CleanTopRow() {
    for (int x = 0; x < width_; ++x) {
        int sides = Direction::Up;
        // The reverse of the bottom row: here the odd columns have their upper side neighbours in
        // the missing row.
        if (!IsEvenColumn(x))
            sides |= Direction::UpLeft | Direction::UpRight;
        CleanEdge(CellAt(x, 0), Sides(sides));
    }
}

void Map::DropLabelsOutside(double maxX, double maxY, bool dropNegative) {
    LabelNode* node = ListAt(labels_, 1);
    while (node != nullptr) {
        // Taken before the node may be removed, so the walk does not depend on a removed node.
        LabelNode* next = node->Next();
        const DoublePoint& p = node->value.position;
        if (p.x >= maxX || p.y >= maxY || (dropNegative && (p.x < 0 || p.y < 0)))
            ListRemove(labels_, node);
        node = next;
    }
}

// Level 3 with step 10 and base 20 gives 50.
int Map::ElevationAt(int x, int y) const {
    return ElevationLevelAt(x, y) * elevationStep_ + elevationBase_;
}

// Around x = 1 with r = 2 on a map 10 wide, the columns are 0 to 3. A centre further than r off
// the map gives a lower bound above the upper one, so a loop over the range does nothing.
void Map::ClipSquare(int x, int y, int r, int& x0, int& x1, int& y0, int& y1) const {
    x0 = std::max(0, x - r);
    x1 = std::min(width_ - 1, x + r);
    y0 = std::max(0, y - r);
    y1 = std::min(height_ - 1, y + r);
}

const char* Map::TerrainNameAt(int x, int y) const {
    return IsFordAt(x, y) ? "Ford" : TerrainName(TerrainAt(x, y));
}

CharString Map::DescribeHex(int x, int y) const {
    return CellAt(x, y).Describe(elevationStep_, elevationBase_) + LocationText(x, y);
}

void Map::SetFeatureSymmetric(int x, int y, Direction d, int k) {
    CellAt(x, y).SetFeature(Sides(d.Value()), k);
    Hex n;
    // Embank and Fort have sidedness 2 and stay on this hex alone. On the map border there is no
    // neighbour, and only this hex is changed.
    if (HexsideFeatureSidedness(k) == 0 && Neighbour(d, x, y, n))
        CellAt(n.x, n.y).SetFeature(Sides(OppositeDirection(d).Value()), k);
}

void Map::ClearFeatureSymmetric(int x, int y, Direction d, int k) {
    CellAt(x, y).ClearFeature(Sides(d.Value()), k);
    Hex n;
    if (HexsideFeatureSidedness(k) == 0 && Neighbour(d, x, y, n))
        CellAt(n.x, n.y).ClearFeature(Sides(OppositeDirection(d).Value()), k);
}

// Where two neighbours disagree within a group, the hex visited first wins, in order of column and
// then row: a Hedge on its Down side replaces a Wall on the Up side of the hex below.
void Map::SymmetrizeFeatures() {
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            // Most hexes have no hexside feature (a grown map is mostly new
            // hexes), and such a hex gives its neighbours nothing.
            const auto& features = CellAt(x, y).features;
            if (std::all_of(features.begin(), features.end(),
                            [](DirectionSet sides) { return sides.IsEmpty(); }))
                continue;
            for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
                Hex n;
                if (!Neighbour(d, x, y, n))
                    continue;
                const DirectionSet opposite = Sides(OppositeDirection(d).Value());
                for (int k = 0; k < kFeatureCount; ++k) {
                    if (HexsideFeatureSidedness(k) != 0 || !CellAt(x, y).features[k].Contains(d))
                        continue;
                    MapCell& other = CellAt(n.x, n.y);
                    // SetFeature clears the rest of the group on that hexside, so it is called
                    // only when the copy is absent.
                    if (!other.features[k].Contains(opposite))
                        other.SetFeature(opposite, k);
                }
            }
        }
    }
}

bool Map::FeatureLayerEmpty(int k) const {
    return std::all_of(cells_.begin(), cells_.end(),
                       [k](const MapCell& c) { return c.features[k].IsEmpty(); });
}

bool Map::IsVillageOrForest(int x, int y) const {
    const int t = TerrainAt(x, y);
    return t == kVillage || t == kForest;
}

bool Map::IsConcealingTerrain(int x, int y) const {
    const int t = TerrainAt(x, y);
    return t == kVillage || t == kChateau || t == kForest || t == kOrchard;
}

bool Map::IsBuildingOrRough(int x, int y) const {
    const int t = TerrainAt(x, y);
    return t == kBuilding || t == kRough;
}

bool Map::IsInVillageOrForestBlock(int x, int y) const {
    if (!IsVillageOrForest(x, y))
        return false;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        // A neighbour off the map does not count against the block, so border hexes can qualify.
        if (Neighbour(d, x, y, n) && !IsVillageOrForest(n.x, n.y))
            return false;
    }
    return true;
}

bool Map::IsDisorderTerrain(int x, int y, bool orchardCounts) const {
    switch (TerrainAt(x, y)) {
    case kClear:
    case kBuilding:
    case kField:
    case kWater:
        return false;
    case kOrchard:
        return orchardCounts;
    // Blocked, Forest, Marsh, Chateau, Village and Rough end up here, as would a code outside the
    // enum.
    default:
        return true;
    }
}

bool Map::HasHighOrGateHexside(int x, int y, DirectionSet sides) const {
    const MapCell& cell = CellAt(x, y);
    return cell.features[kHigh].Contains(sides) || cell.features[kGate].Contains(sides);
}

bool Map::IsObstacleHexside(int x, int y, Direction d, int kind) const {
    const MapCell& cell = CellAt(x, y);
    // Hedge, Wall and Gate are mirrored, so this hex's own copy is enough to find them.
    for (int k : {kHedge, kWall, kEmbank, kGate, kFort}) {
        if (cell.features[k].Contains(d))
            return true;
    }
    if (kind != 2 && cell.features[kStream].Contains(d))
        return true;
    Hex n;
    if (!Neighbour(d, x, y, n))
        return false;
    const Direction back = OppositeDirection(d);
    const MapCell& other = CellAt(n.x, n.y);
    // Embank and Fort are stored on one side only, so the neighbour has to be asked about its side
    // of the same hexside.
    return other.features[kEmbank].Contains(back) || other.features[kFort].Contains(back);
}

Map::LabelNode* Map::AddLabel(const MapLabel& label) {
    return ListAppend(labels_, label);
}

Map::LabelNode* Map::InsertLabelBefore(LabelNode* node, const MapLabel& label) {
    return ListInsertBefore(labels_, node, label);
}

void Map::RemoveLabel(LabelNode* node) {
    ListRemove(labels_, node);
}

void Map::ClearLabels() {
    ListClear(labels_);
}

const Map::LabelNode* Map::NearestLabel(double x, double y) const {
    const LabelNode* best = nullptr;
    double bestDistance = 0;
    for (const LabelNode* node = ListAt(labels_, 1); node != nullptr; node = node->Next()) {
        const double dx = node->value.position.x - x;
        const double dy = node->value.position.y - y;
        const double distance = dx * dx + dy * dy;
        // Squared distances order the labels just as real ones would, so no root is taken. The
        // strict comparison keeps the first label on a tie, and the null test lets the first node
        // in whatever its distance.
        if (best == nullptr || distance < bestDistance) {
            best = node;
            bestDistance = distance;
        }
    }
    return best;
}

// Uses up the characters it reads, so the caller has to reposition the stream before reading the
// layer for real. The size comes from the arguments, not from this map.
bool Map::MapGibberish(std::istream& in, int width, int height, bool scrambled) const {
    if (TraceLevel() > 2)
        LogMessage(LogDest::Engine, false, LogSeverity::Trace, 0, LOG_HERE, "MapGibberish",
                   "entering %s()", "MapGibberish");
    const bool gibberish = ScanTerrainLayer(in, width, height, scrambled);
    if (TraceLevel() > 2)
        LogMessage(LogDest::Engine, false, LogSeverity::Trace, 0, LOG_HERE, "MapGibberish",
                   "exiting %s()", "MapGibberish");
    return gibberish;
}

bool Map::AcceptSize(int checksum) const {
    // Every map is playable: the table of checked sizes is empty.
    struct SizeRow {
        int width;
        int height;
        int checksum;
    };
    static constexpr std::array<SizeRow, 0> kTable{};
    // With no rows this returns true for every map. If rows were added, only maps with both sides
    // above 99 would be looked up, and those would need a row matching width, height and checksum.
    if (kTable.empty() || width_ <= 99 || height_ <= 99)
        return true;
    return std::any_of(kTable.begin(), kTable.end(), [&](const SizeRow& row) {
        return row.width == width_ && row.height == height_ && row.checksum == checksum;
    });
}
