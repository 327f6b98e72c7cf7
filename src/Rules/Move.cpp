/*
 * Gives the path search its view of the map, turning states into hexes and pricing steps through
 * virtual costs; the base versions here make every step impassable and find no retreat or path.
 */
#include "src/Rules/Move.h"

#include <limits>

#include "src/util/HexGeometry.h"

Move::Move() = default;

Move::~Move() = default;

int Move::StepCost(const Hex&, const Hex&) {
    return 0;
}

int Move::HeuristicStepCost() const {
    return 1;
}

Hex Move::ChooseRetreatHex(const Hex&, const int*, int, bool, bool) {
    return Hex();
}

int Move::FindShortPath(const Hex&, const Hex&, List<Hex>&, int&, int, int, int, int) {
    return -1;
}

float Move::LeastCostEstimate(int from, int to) {
    return static_cast<float>(HexDistance(HexOfState(from), HexOfState(to)) * HeuristicStepCost());
}

void Move::AdjacentCost(int state, std::vector<pather::StateCost>& adjacent) {
    const Hex hex = HexOfState(state);
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex next;
        if (!Neighbour(d, hex.x, hex.y, next)) {
            continue;
        }
        const int cost = StepCost(hex, next);
        // An impassable neighbour is still listed, priced at the largest float, so the search sees
        // the edge at a prohibitive cost.
        adjacent.push_back({StateOfHex(next), cost == 0 ? std::numeric_limits<float>::max()
                                                        : static_cast<float>(cost)});
    }
}

void Move::PrintStateInfo(int) {}
