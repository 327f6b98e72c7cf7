// The start of a planning: the objective list, its scores and picks, and the
// orders of the top-level records.
#include <algorithm>
#include <climits>
#include <vector>

#include "common/addons/lib/RandomSource.h"
#include "src/Ai/Control.h"
#include "src/Units/Item.h"
#include "src/util/Dice.h"
#include "src/util/Helpers.h"
#include "src/util/HexGeometry.h"

namespace {

// Sums of strengths from a hostile file stay at the ends of the range
// instead of wrapping.
long long SaturatedAdd(long long a, long long b) {
    long long sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum overflows only if both terms have the same sign, so the sign of b tells which end
        // was passed.
        return b > 0 ? LLONG_MAX : LLONG_MIN;
    }
    return sum;
}

bool IsAttackKind(int kind) {
    return kind == AIOrder::kAttack || kind == AIOrder::kAttackExtreme;
}

bool IsDefendKind(int kind) {
    return kind == AIOrder::kDefendExtreme || kind == AIOrder::kDefend;
}

int EntrySide(const ObjectiveEntry& entry) {
    return SideOfForce(entry.record.owner);
}

} // namespace

// The order of the steps matters: scoring reads the stored orders, so they are refreshed first,
// and BuildOrder picks from the objectives, so those must be complete before the loop.
void Control::Prime() {
    const int side = SideToMove();
    mover.cacheReset = false;
    RefreshOrders();
    RebuildObjectives(side);
    ListClear(needList);
    for (int i = 0; i < orderOfBattle.TopLevelCount(); ++i) {
        Item* record = orderOfBattle.TopLevel(i);
        if (record == nullptr || SideOfForce(record->force) != side) {
            continue;
        }
        const AIOrder order = BuildOrder(record);
        ListAppend(needList, order);
        LogOrder("Prime", order);
    }
}

// Lists the objectives of positive value and scores them. Weights come last because they depend on
// the lowest and highest score of the whole list.
void Control::RebuildObjectives(int side) {
    ListClear(objectiveList);
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            const AIHexView view = HexView(x, y);
            // Exit hexes (below 0) are no candidates.
            if (view.objective->value > 0) {
                ObjectiveEntry entry;
                entry.record = *view.objective;
                entry.hex = Hex(x, y);
                ListAppend(objectiveList, entry);
            }
        }
    }
    for (ObjectiveEntry& entry : objectiveList) {
        ScoreObjective(entry, side);
    }
    NormaliseWeights(side);
}

// The score is the side's strength within the radius less that of its opponents, plus what its
// defend orders can bring. With 30 against 50 nearby it is -20, so a low score marks an endangered
// objective.
void Control::ScoreObjective(ObjectiveEntry& entry, int side) const {
    const int radius = aiParameters[AIParameters::ObjectiveRadius];
    const int owner = EntrySide(entry);
    const int other = OtherSide(side);
    long long score = 0;
    bool eligible = false;
    // This box only limits the scan to the map; the hex distance below decides what lies within
    // the radius.
    const int left = std::max(0, entry.hex.x - radius);
    const int right = std::min(Width() - 1, entry.hex.x + radius);
    const int top = std::max(0, entry.hex.y - radius);
    const int bottom = std::min(Height() - 1, entry.hex.y + radius);
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            const AIHexView view = HexView(x, y);
            if (!view.HasUnits() || HexDistance(entry.hex, view.hex) > radius) {
                continue;
            }
            score = SaturatedAdd(score, SideStrengthValue(x, y, side));
            // Eligible means contested: units of one side stand within the radius of an objective
            // owned by the other. An objective owned by neither side never becomes eligible.
            if ((view.side == side && owner == other) || (view.side == other && owner == side)) {
                eligible = true;
            }
        }
    }
    score = SaturatedAdd(score, DefendOrdersScore(entry, side));
    entry.score = SaturatedInt(score);
    entry.eligible = eligible;
}

// Adds the strength of formations ordered to defend a hex near this objective but partly standing
// farther off, so that help on its way counts.
long long Control::DefendOrdersScore(const ObjectiveEntry& entry, int side) const {
    const int radius = aiParameters[AIParameters::ObjectiveRadius];
    long long score = 0;
    for (const AIOrder& order : orderBook.Orders(side)) {
        if (!order.IsDefend() || order.organisation == nullptr || order.area.IsEmpty() ||
            !HexView(order.target).onMap || HexDistance(order.target, entry.hex) > radius) {
            continue;
        }
        // Only the part of the order's area beyond the radius: the hexes
        // within it were counted already.
        for (int x = order.area.minX; x <= order.area.maxX; ++x) {
            for (int y = order.area.minY; y <= order.area.maxY; ++y) {
                if (HexView(x, y).side == side && HexDistance(entry.hex, Hex(x, y)) > radius) {
                    // Restricted to the order's own formation, because its area may also contain
                    // units of others.
                    score = SaturatedAdd(score, SideStrengthValue(x, y, side, order.organisation));
                }
            }
        }
    }
    return score;
}

// Scales the scores of enemy-owned objectives to weights from 0 to 1, the highest score getting 1.
// Scores of -20, 10 and 40 become 0, 0.5 and 1.
void Control::NormaliseWeights(int side) {
    const int other = OtherSide(side);
    int low = INT_MAX;
    int high = INT_MIN;
    for (const ObjectiveEntry& entry : objectiveList) {
        if (EntrySide(entry) == other) {
            low = std::min(low, entry.score);
            high = std::max(high, entry.score);
        }
    }
    for (ObjectiveEntry& entry : objectiveList) {
        if (EntrySide(entry) != other) {
            continue;
        }
        // In doubles: the difference of two saturated scores overflows int.
        entry.weight = high == low ? 1.0
                                   : (static_cast<double>(entry.score) - low) /
                                         (static_cast<double>(high) - low);
    }
}

long long Control::SideStrengthValue(int x, int y, int side, const Item* formation) const {
    long long value = 0;
    for (const UnitState& unit : *HexView(x, y).units) {
        // A null formation means that units of all formations count.
        if (unit.item == nullptr || unit.item->Kind() != kUnitKind ||
            (formation != nullptr && unit.Formation() != formation)) {
            continue;
        }
        // Routed, uncrewed and worn-out units count nothing, as in the
        // summaries' effective strength.
        const long long worth = SummaryEffectiveStrength(unit);
        // Anything not of the given side is subtracted, so the result is a balance and not a
        // total.
        value = SaturatedAdd(value, SideOfForce(unit.item->force) == side ? worth : -worth);
    }
    return value;
}

// Draws an enemy-owned objective at random. The returned pointer leads into objectiveList, so a
// caller can change the entry's score, and it lasts only until the list is rebuilt.
ObjectiveEntry* Control::WeightedPick(int side) {
    const int other = OtherSide(side);
    double total = 0.0;
    for (const ObjectiveEntry& entry : objectiveList) {
        if (entry.eligible && EntrySide(entry) == other) {
            total += entry.weight;
        }
    }
    const double draw = RandomUniform(false);
    double running = 0.0;
    for (ObjectiveEntry& entry : objectiveList) {
        if (EntrySide(entry) != other) {
            continue;
        }
        running += entry.weight;
        if (entry.eligible && draw * total <= running) {
            return &entry;
        }
    }
    // Reached when no enemy-owned objective is eligible. The fallback is an objective of the side
    // itself, so even an attack can be given a hex its own side holds.
    return FallbackPick(side);
}

// Takes the contested objective of the side with the lowest score, where the balance is worst;
// equal scores are settled by chance. Without a contested one it takes the side's objective
// nearest the enemy.
ObjectiveEntry* Control::DefendPick(int side) {
    RandomSource ties;
    ObjectiveEntry* choice = nullptr;
    for (ObjectiveEntry& entry : objectiveList) {
        if (!entry.eligible || EntrySide(entry) != side) {
            continue;
        }
        if (choice == nullptr || entry.score < choice->score) {
            choice = &entry;
            // The next equal candidate is the second.
            ties.SetCounter(2);
        } else if (entry.score == choice->score && ties.Pick()) {
            choice = &entry;
        }
    }
    return choice != nullptr ? choice : FallbackPick(side);
}

// Returns the side's own objective closest to a hex of the other side, or null if the side owns
// none in the list.
ObjectiveEntry* Control::FallbackPick(int side) {
    const int other = OtherSide(side);
    std::vector<Hex> held;
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            if (HexView(x, y).side == other) {
                held.emplace_back(x, y);
            }
        }
    }
    ObjectiveEntry* choice = nullptr;
    int nearest = INT_MAX;
    for (ObjectiveEntry& entry : objectiveList) {
        if (EntrySide(entry) != side) {
            continue;
        }
        // With no enemy hex on the map this stays at INT_MAX for each entry, and the null test
        // below then selects the first one.
        int distance = INT_MAX;
        for (const Hex& hex : held) {
            distance = std::min(distance, HexDistance(entry.hex, hex));
        }
        if (choice == nullptr || distance < nearest) {
            choice = &entry;
            nearest = distance;
        }
    }
    return choice;
}

int Control::StanceOf(const Item* organisation) const {
    // The force indexes nationValues, so a value outside its range counts as having no stance.
    if (organisation == nullptr || organisation->force < 0 || organisation->force >= MaxForces) {
        return AIOrder::kNoOrder;
    }
    return nationValues[organisation->force];
}

// An attack is replaced once its target belongs to the side itself, provided the force has a
// stance and the enemy still owns an objective to go for. Orders of other kinds are left alone.
bool Control::ReplacesOrder(const AIOrder& order, int side) const {
    if (!order.IsAttack() || HexView(order.target).side != side ||
        StanceOf(order.organisation) == AIOrder::kNoOrder) {
        return false;
    }
    const int other = OtherSide(side);
    return std::any_of(objectiveList.begin(), objectiveList.end(),
                       [other](const ObjectiveEntry& entry) { return EntrySide(entry) == other; });
}

// Keeps the stored order unless ReplacesOrder lets it go; otherwise the force's stance decides
// both the kind and the way the target is picked.
AIOrder Control::BuildOrder(Item* organisation) {
    if (organisation == nullptr) {
        return AIOrder();
    }
    const int side = SideToMove();
    if (const AIOrderBook::Node* existing = orderBook.Find(organisation)) {
        if (!ReplacesOrder(existing->value, side)) {
            return existing->value;
        }
    }
    const OrgSummary& summary = orderBook.SummaryFor(organisation);
    const int stance = StanceOf(organisation);
    const ObjectiveEntry* pick = nullptr;
    if (summary.HasStrength()) {
        if (IsAttackKind(stance)) {
            pick = WeightedPick(side);
        } else if (IsDefendKind(stance)) {
            pick = DefendPick(side);
        }
    }
    // No strength, no stance or no objective still yields an order without a target. Prime lists
    // it all the same, so Need can go on to the subordinates.
    if (pick == nullptr) {
        return AIOrder(organisation, AIOrder::kNoOrder, Hex(), summary.extent, summary.commander,
                       summary.commanderHex, 0);
    }
    // Any gap between effective and full strength marks the order weak.
    const int flags = summary.effective != summary.strength ? AIOrder::kWeak : 0;
    return AIOrder(organisation, stance, pick->hex, summary.extent, summary.commander,
                   summary.commanderHex, flags);
}
