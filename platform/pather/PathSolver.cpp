/*
 * Searches numbered states with A*, keeping open states in a binary heap and the best known cost
 * and parent of each in an array indexed by state. Solve stamps that array with a search number
 * and Neighbours stamps its cache with a generation, so neither needs wiping between uses.
 * Improved states are pushed again instead of being moved within the heap, and outdated entries
 * are dropped when popped.
 */
#include "platform/pather/PathSolver.h"

#include <algorithm>
#include <cmath>

namespace pather {

namespace {

bool Passable(float cost) {
    return std::isfinite(cost) && cost >= 0.0f && cost != std::numeric_limits<float>::max();
}

} // namespace

PathSolver::PathSolver(PathGraph* graph, int budget, int adjacency, bool cache)
    : graph_(graph), budget_(std::max(budget, 0)), adjacency_(std::max(adjacency, 1)),
      cache_(cache) {
    nodes_.resize(static_cast<std::size_t>(budget_));
    if (cache_) {
        cached_.resize(static_cast<std::size_t>(budget_));
        cachedStamp_.assign(static_cast<std::size_t>(budget_), 0);
    }
    scratch_.reserve(static_cast<std::size_t>(adjacency_));
}

void PathSolver::Reset() {
    // A new generation makes all cached stamps stale at once. When the 32-bit counter wraps to 0,
    // old stamps could match again, so they are zeroed and counting restarts at 1.
    if (++generation_ == 0) {
        std::fill(cachedStamp_.begin(), cachedStamp_.end(), 0);
        generation_ = 1;
    }
}

// The heap keeps the best open state at its front.
bool PathSolver::After(const Open& a, const Open& b) {
    if (a.f != b.f) {
        return a.f > b.f;
    }
    if (a.h != b.h) {
        return a.h > b.h;
    }
    return a.state > b.state;
}

// Without the cache the returned list is the shared scratch_, which the next call overwrites.
const std::vector<StateCost>& PathSolver::Neighbours(int state) {
    if (!cache_) {
        scratch_.clear();
        graph_->AdjacentCost(state, scratch_);
        return scratch_;
    }
    const auto at = static_cast<std::size_t>(state);
    if (cachedStamp_[at] != generation_) {
        cached_[at].clear();
        cached_[at].reserve(static_cast<std::size_t>(adjacency_));
        graph_->AdjacentCost(state, cached_[at]);
        cachedStamp_[at] = generation_;
    }
    return cached_[at];
}

void PathSolver::ReadBack(int end, std::vector<int>* path) const {
    if (path == nullptr) {
        return;
    }
    // Parents lead from the end back to the start, whose parent is -1, so the list is built
    // backwards and then reversed.
    for (int s = end; s != -1; s = nodes_[static_cast<std::size_t>(s)].parent) {
        path->push_back(s);
    }
    std::reverse(path->begin(), path->end());
}

int PathSolver::Solve(int start, int end, std::vector<int>* path, float* cost, float limit) {
    if (path != nullptr) {
        path->clear();
    }
    if (cost != nullptr) {
        *cost = std::numeric_limits<float>::max();
    }
    if (graph_ == nullptr || start < 0 || start >= budget_ || end < 0 || end >= budget_) {
        return NoSolution;
    }
    if (start == end) {
        if (path != nullptr) {
            path->push_back(start);
        }
        if (cost != nullptr) {
            *cost = 0.0f;
        }
        return StartEndSame;
    }
    if (++search_ == 0) {
        for (Node& node : nodes_) {
            node.stamp = 0;
        }
        search_ = 1;
    }
    open_.clear();
    Node& first = nodes_[static_cast<std::size_t>(start)];
    first = Node{0.0f, -1, search_, false};
    const float h0 = graph_->LeastCostEstimate(start, end);
    open_.push_back({h0, h0, 0.0f, start});
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), After);
        const Open best = open_.back();
        open_.pop_back();
        // If a state opened at cost 5 is reached again at 3, its node holds 3 and the heap entry
        // carrying 5 no longer matches.
        Node& node = nodes_[static_cast<std::size_t>(best.state)];
        // A state opened again at a lower cost leaves its older entries behind.
        if (node.closed || best.g != node.g) {
            continue;
        }
        // The end is tested when popped, not when first reached, because a cheaper route to it may
        // still be open.
        if (best.state == end) {
            ReadBack(end, path);
            if (cost != nullptr) {
                *cost = node.g;
            }
            return Solved;
        }
        node.closed = true;
        ++expansions_;
        const float g = node.g;
        for (const StateCost& next : Neighbours(best.state)) {
            if (next.state < 0 || next.state >= budget_ || !Passable(next.cost)) {
                continue;
            }
            const float g2 = g + next.cost;
            // A sum that overflows to infinity exceeds even the default limit and is dropped here
            // too.
            if (g2 > limit) {
                continue;
            }
            Node& n = nodes_[static_cast<std::size_t>(next.state)];
            // Under an older stamp the node's cost and closed flag are leftovers, so the state
            // counts as unseen.
            if (n.stamp == search_ && (n.closed || n.g <= g2)) {
                continue;
            }
            n = Node{g2, best.state, search_, false};
            const float h = graph_->LeastCostEstimate(next.state, end);
            open_.push_back({g2 + h, h, g2, next.state});
            std::push_heap(open_.begin(), open_.end(), After);
        }
    }
    return NoSolution;
}

} // namespace pather
