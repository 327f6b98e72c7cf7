// The passes after the need list is worked: orders for arrived
// reinforcements, the fall-back of worn-out organisations and the
// counter-attack of the Movement Phase.
#include <algorithm>
#include <climits>
#include <vector>

#include "common/addons/lib/RandomSource.h"
#include "src/Ai/Control.h"
#include "src/Units/Item.h"
#include "src/Units/UnitFlag.h"
#include "src/util/HexGeometry.h"

namespace {

int SaturatedAdd(int score, long long amount) {
    // The sum is formed in long long and then limited: INT_MAX plus 10 stays INT_MAX instead of
    // wrapping to a negative score.
    return static_cast<int>(std::clamp<long long>(score + amount, INT_MIN, INT_MAX));
}

// The percentage below which the summary's organisation is worn out.
int FallBackThreshold(const OrgSummary& summary, const AIParameters& parameters) {
    // Tested before artillery, so a summary with both flags set uses the mounted percentage.
    if (summary.allMounted) {
        return parameters[AIParameters::MountedFallBackPercent];
    }
    if (summary.allArtillery) {
        return parameters[AIParameters::ArtilleryFallBackPercent];
    }
    return parameters[AIParameters::FallBackPercent];
}

bool IsExtreme(int kind) {
    return kind == AIOrder::kDefendExtreme || kind == AIOrder::kAttackExtreme;
}

} // namespace

void Control::StoreAtBack(const AIOrder& order) {
    const int side = OrderSide(order.organisation);
    if (orderBook.ReplaceBack(order) != nullptr && side != SideToMove()) {
        orderBook.SortBySequence(side);
    }
    StartFirstOrder();
}

// Gives each pending organisation of the side to move an order. One that already has a real order
// keeps it and is only stored again at the back.
void Control::OrderArrivedReinforcements() {
    const int side = SideToMove();
    // The stores below never add summaries, but a copy keeps the walk safe.
    const std::vector<const OrgSummary*> arrivedSummaries = [&] {
        std::vector<const OrgSummary*> found;
        for (const OrgSummary& summary : orderBook.Summaries()) {
            if (summary.pending && summary.HasStrength() && summary.organisation != nullptr &&
                OrderSide(summary.organisation) == side) {
                found.push_back(&summary);
            }
        }
        return found;
    }();
    for (const OrgSummary* summary : arrivedSummaries) {
        const AIOrderBook::Node* existing = orderBook.Find(summary->organisation);
        if (existing != nullptr && existing->value.kind != AIOrder::kNoOrder) {
            // A copy, since the original lies in the book that StoreAtBack is about to change.
            const AIOrder kept = existing->value;
            StoreAtBack(kept);
            continue;
        }
        int kind = AIOrder::kDefend;
        // Defence comes first. DefendPick returns null only when the side owns no objective in the
        // list, and only then is an attack tried.
        ObjectiveEntry* entry = DefendPick(side);
        if (entry == nullptr) {
            kind = AIOrder::kAttack;
            entry = WeightedPick(side);
        }
        if (entry == nullptr) {
            continue;
        }
        AIOrder order = existing != nullptr
                            ? existing->value
                            : AIOrder(summary->organisation, AIOrder::kNoOrder, Hex(),
                                      summary->extent, summary->commander, summary->commanderHex,
                                      summary->IsWeak() ? AIOrder::kWeak : 0);
        order.SetOrder(kind, entry->hex.x, entry->hex.y, 0);
        // Counts the newcomer's strength at its objective so that the next pick sees it. With
        // scores of 10 and 12, an arrival of 5 raises the first to 15 and the next defender goes
        // to the second.
        entry->score = SaturatedAdd(entry->score, summary->effective);
        StoreAtBack(order);
    }
}

// Redirects worn-out formations near the enemy to a hex farther away. The stored orders are edited
// in place, so their position in the book does not change.
void Control::FallBackWornOut() {
    const int side = SideToMove();
    const int reach = aiParameters[AIParameters::SkirmisherRange];
    for (const OrgSummary& summary : orderBook.Summaries()) {
        const Item* organisation = summary.organisation;
        if (organisation == nullptr || organisation->Kind() < kDivision ||
            OrderSide(organisation) != side || summary.count == 0) {
            continue;
        }
        const Hex centre = summary.Centre();
        const int distance = HexView(centre).distance[kEnemyMap];
        AIOrderBook::Node* node = orderBook.Find(organisation);
        if (!HexView(centre).onMap || distance > reach || node == nullptr ||
            CommandedByChosenLeader(node->value)) {
            continue;
        }
        // Units without strength have nothing left to wear out.
        if (!summary.HasStrength()) {
            continue;
        }
        AIOrder& order = node->value;
        const int percent = summary.EffectivePercent();
        // An extreme order holds until nothing effective is left. With a threshold of 40, a plain
        // defence gives way at 39 percent, an extreme one only at 0.
        const bool wornOut = IsExtreme(order.kind)
                                 ? percent == 0
                                 : percent < FallBackThreshold(summary, aiParameters);
        Hex to;
        // The distance must be strictly below the range: with a range of 6, a formation at 5 may
        // fall back and one at 6 stays. FallBackHex is tried last, so it searches only for those
        // that qualify.
        if (!wornOut || distance >= reach || !FallBackHex(centre, to)) {
            continue;
        }
        // Only a missing order becomes a defence; an existing attack keeps its kind and merely
        // gets the new target.
        const int kind = order.kind == AIOrder::kNoOrder ? AIOrder::kDefend : order.kind;
        order.SetOrder(kind, to.x, to.y, 0);
    }
}

// Climbs the enemy distance map one neighbour at a time until the range is reached or no neighbour
// lies farther off. From distance 2 with a range of 4 it takes two steps. A shorter retreat also
// counts as success; false means no step was possible.
bool Control::FallBackHex(const Hex& from, Hex& to) const {
    const int reach = aiParameters[AIParameters::SkirmisherRange];
    RandomSource ties(RandomSeed());
    Hex at = from;
    while (HexView(at).onMap) {
        const int here = HexView(at).distance[kEnemyMap];
        if (here >= reach) {
            break;
        }
        Hex chosen;
        int farthest = here;
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            Hex n;
            if (!Neighbour(d, at.x, at.y, n)) {
                continue;
            }
            const int distance = HexView(n).distance[kEnemyMap];
            if (distance > farthest) {
                farthest = distance;
                chosen = n;
                ties.SetCounter(2);
            } else if (distance == farthest && farthest > here && ties.Pick()) {
                chosen = n;
            }
        }
        // No farther neighbour was found, so chosen is still the default hex.
        if (!HexView(chosen).onMap) {
            break;
        }
        at = chosen;
    }
    to = at;
    return at != from;
}

// Sends at most one additional brigade against the weakest objective the side owns, and only if
// its score is negative, meaning the enemy outweighs the side there. Strength credited by
// OrderArrivedReinforcements is already in that score.
void Control::CounterAttack() {
    const int side = SideToMove();
    const ObjectiveEntry* entry = DefendPick(side);
    if (entry == nullptr || entry->score >= 0) {
        return;
    }
    const List<AIOrder>& orders = orderBook.Orders(side);
    const auto attackers = std::count_if(orders.begin(), orders.end(), [&](const AIOrder& order) {
        return order.IsAttack() && order.target == entry->hex;
    });
    // One attack on the hex still leaves room for another; two are enough.
    if (attackers > 1) {
        return;
    }
    AIOrder* nearest = nullptr;
    int best = INT_MAX;
    for (AIOrder& order : orderBook.Orders(side)) {
        // Only brigades without an order qualify, so no existing order is overridden. Their
        // distance is measured from the commander's hex, which must therefore be on the map.
        if (order.organisation == nullptr || order.organisation->Kind() != kBrigade ||
            order.kind != AIOrder::kNoOrder || !order.commander.Has(UnitFlag::Column) ||
            !HexView(order.commanderHex).onMap) {
            continue;
        }
        const int distance = HexDistance(order.commanderHex, entry->hex);
        if (distance < best) {
            best = distance;
            nearest = &order;
        }
    }
    if (nearest != nullptr) {
        nearest->SetOrder(AIOrder::kAttack, entry->hex.x, entry->hex.y, 0);
    }
}
