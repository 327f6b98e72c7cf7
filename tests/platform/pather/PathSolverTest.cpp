// The A* solver against a brute-force search on seeded random graphs: the
// same least costs, the same result codes, valid paths, and a cache that
// changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "platform/pather/PathSolver.h"

namespace {

constexpr float kImpassable = std::numeric_limits<float>::max();

// The four neighbours of a state of a w x h grid, each with cost(state, k, n)
// of the step in direction k (up, right, down, left) to n.
template <class Cost>
void GridNeighbours(int w, int h, int state, std::vector<pather::StateCost>& adjacent, Cost cost) {
    const int x = state % w;
    const int y = state / w;
    const int dx[4] = {0, 1, 0, -1};
    const int dy[4] = {-1, 0, 1, 0};
    for (int k = 0; k < 4; ++k) {
        const int nx = x + dx[k];
        const int ny = y + dy[k];
        if (nx >= 0 && nx < w && ny >= 0 && ny < h) {
            adjacent.push_back({ny * w + nx, cost(k, ny * w + nx)});
        }
    }
}

// A grid of w x h states, four neighbours each, seeded random step costs
// 1..5 with about one edge in six impassable; the estimate is the grid
// distance, which never overstates.
class RandomGrid : public pather::PathGraph {
public:
    RandomGrid(int w, int h, unsigned seed) : w_(w), h_(h) {
        std::mt19937 random(seed);
        cost_.resize(static_cast<std::size_t>(w * h * 4));
        for (float& c : cost_) {
            c = random() % 6 == 0 ? kImpassable : static_cast<float>(1 + random() % 5);
        }
    }
    int Size() const { return w_ * h_; }
    int calls = 0;

    float LeastCostEstimate(int from, int to) override {
        return static_cast<float>(std::abs(from % w_ - to % w_) + std::abs(from / w_ - to / w_));
    }
    void AdjacentCost(int state, std::vector<pather::StateCost>& adjacent) override {
        ++calls;
        GridNeighbours(w_, h_, state, adjacent,
                       [&](int k, int) { return cost_[static_cast<std::size_t>(state * 4 + k)]; });
    }
    void PrintStateInfo(int) override {}

private:
    int w_;
    int h_;
    std::vector<float> cost_;
};

// Least costs from `start` to every state by relaxing every edge until
// nothing changes; the largest float where none.
std::vector<float> BruteForceCosts(pather::PathGraph& graph, int size, int start) {
    std::vector<float> best(static_cast<std::size_t>(size), kImpassable);
    best[static_cast<std::size_t>(start)] = 0.0f;
    for (bool changed = true; changed;) {
        changed = false;
        for (int s = 0; s < size; ++s) {
            if (best[static_cast<std::size_t>(s)] == kImpassable) {
                continue;
            }
            std::vector<pather::StateCost> adjacent;
            graph.AdjacentCost(s, adjacent);
            for (const pather::StateCost& e : adjacent) {
                const float c = best[static_cast<std::size_t>(s)] + e.cost;
                if (e.cost != kImpassable && c < best[static_cast<std::size_t>(e.state)]) {
                    best[static_cast<std::size_t>(e.state)] = c;
                    changed = true;
                }
            }
        }
    }
    return best;
}

// The path runs from start to end over passable edges and costs `cost`.
void ExpectValidPath(RandomGrid& graph, const std::vector<int>& path, int start, int end,
                     float cost) {
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), end);
    float sum = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        std::vector<pather::StateCost> adjacent;
        graph.AdjacentCost(path[i - 1], adjacent);
        float step = -1.0f;
        for (const pather::StateCost& e : adjacent) {
            if (e.state == path[i]) {
                step = e.cost;
            }
        }
        ASSERT_GE(step, 0.0f) << "not a neighbour";
        ASSERT_NE(step, kImpassable) << "an impassable edge was used";
        sum += step;
    }
    EXPECT_FLOAT_EQ(sum, cost);
}

TEST(PathSolverTest, MatchesBruteForceOnRandomGraphs) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RandomGrid graph(5 + static_cast<int>(seed % 4), 4 + static_cast<int>(seed % 3), seed);
        pather::PathSolver solver(&graph, graph.Size(), 4, true);
        std::mt19937 random(seed * 7919u);
        for (int pair = 0; pair < 12; ++pair) {
            const int start = static_cast<int>(random() % static_cast<unsigned>(graph.Size()));
            const int end = pair == 0
                                ? start
                                : static_cast<int>(random() % static_cast<unsigned>(graph.Size()));
            const float expected =
                BruteForceCosts(graph, graph.Size(), start)[static_cast<std::size_t>(end)];
            std::vector<int> path;
            float cost = 0.0f;
            const int result = solver.Solve(start, end, &path, &cost);
            SCOPED_TRACE("seed " + std::to_string(seed) + " from " + std::to_string(start) +
                         " to " + std::to_string(end));
            if (start == end) {
                EXPECT_EQ(result, pather::PathSolver::StartEndSame);
                EXPECT_EQ(path, std::vector<int>{start});
                EXPECT_EQ(cost, 0.0f);
            } else if (expected == kImpassable) {
                EXPECT_EQ(result, pather::PathSolver::NoSolution);
                EXPECT_TRUE(path.empty());
            } else {
                ASSERT_EQ(result, pather::PathSolver::Solved);
                EXPECT_FLOAT_EQ(cost, expected);
                ExpectValidPath(graph, path, start, end, cost);
            }
        }
    }
}

// The cache keeps what the graph said; resetting it, or having none, gives
// the same answers, and only a reset makes the solver ask the graph again.
TEST(PathSolverTest, CacheResetChangesNothing) {
    RandomGrid graph(9, 7, 99);
    pather::PathSolver cached(&graph, graph.Size(), 4, true);
    pather::PathSolver uncached(&graph, graph.Size(), 4, false);
    for (int start = 0; start < graph.Size(); start += 5) {
        const int end = graph.Size() - 1 - start / 2;
        std::vector<int> a, b, c;
        float ca = 0, cb = 0, cc = 0;
        const int ra = cached.Solve(start, end, &a, &ca);
        cached.Reset();
        const int rb = cached.Solve(start, end, &b, &cb);
        const int rc = uncached.Solve(start, end, &c, &cc);
        EXPECT_EQ(ra, rb);
        EXPECT_EQ(ra, rc);
        EXPECT_EQ(a, b);
        EXPECT_EQ(a, c);
        EXPECT_EQ(ca, cb);
        EXPECT_EQ(ca, cc);
    }
    cached.Solve(0, graph.Size() - 1, nullptr, nullptr);
    graph.calls = 0;
    cached.Solve(0, graph.Size() - 1, nullptr, nullptr);
    EXPECT_EQ(graph.calls, 0) << "the same search again needs nothing new";
    cached.Reset();
    cached.Solve(0, graph.Size() - 1, nullptr, nullptr);
    EXPECT_GT(graph.calls, 0);
}

TEST(PathSolverTest, LimitAndBudget) {
    // The first seed whose far corner can be reached.
    unsigned seed = 1;
    while (BruteForceCosts(*std::make_unique<RandomGrid>(6, 6, seed), 36, 0)[35] == kImpassable) {
        ++seed;
    }
    RandomGrid graph(6, 6, seed);
    pather::PathSolver solver(&graph, graph.Size(), 4, true);
    const int end = graph.Size() - 1;
    const float least = BruteForceCosts(graph, graph.Size(), 0)[static_cast<std::size_t>(end)];
    std::vector<int> path;
    float cost = 0.0f;
    EXPECT_EQ(solver.Solve(0, end, &path, &cost, least), pather::PathSolver::Solved);
    EXPECT_EQ(cost, least);
    EXPECT_EQ(solver.Solve(0, end, &path, &cost, least - 0.5f), pather::PathSolver::NoSolution)
        << "a path dearer than the limit is no solution";
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(solver.Solve(-1, end, &path, &cost), pather::PathSolver::NoSolution);
    EXPECT_EQ(solver.Solve(0, graph.Size(), &path, &cost), pather::PathSolver::NoSolution);
}

// Every edge impassable: no solution, never a path over them.
TEST(PathSolverTest, ImpassableEdgesAreNeverUsed) {
    struct Walled : pather::PathGraph {
        float LeastCostEstimate(int, int) override { return 0.0f; }
        void AdjacentCost(int state, std::vector<pather::StateCost>& adjacent) override {
            adjacent.push_back({(state + 1) % 4, kImpassable});
            adjacent.push_back({(state + 3) % 4, -1.0f});
        }
        void PrintStateInfo(int) override {}
    } graph;
    pather::PathSolver solver(&graph, 4, 6, true);
    std::vector<int> path;
    float cost = 0.0f;
    EXPECT_EQ(solver.Solve(0, 2, &path, &cost), pather::PathSolver::NoSolution);
    EXPECT_EQ(cost, kImpassable);
}

// A 512 x 512 map whose target is walled in: the search ends with no
// solution after expanding each state at most once, and asks each state's
// neighbours once.
TEST(PathSolverTest, AWalledTargetOnALargeMapEnds) {
    constexpr int kSide = 512;
    struct Walled : pather::PathGraph {
        int target = 0;
        int calls = 0;
        float LeastCostEstimate(int from, int to) override {
            return static_cast<float>(std::abs(from % kSide - to % kSide) +
                                      std::abs(from / kSide - to / kSide));
        }
        void AdjacentCost(int state, std::vector<pather::StateCost>& adjacent) override {
            ++calls;
            GridNeighbours(kSide, kSide, state, adjacent,
                           [&](int, int n) { return n == target ? kImpassable : 1.0f; });
        }
        void PrintStateInfo(int) override {}
    } graph;
    graph.target = kSide * kSide / 2 + kSide / 2;
    pather::PathSolver solver(&graph, kSide * kSide, 6, true);
    std::vector<int> path;
    float cost = 0.0f;
    EXPECT_EQ(solver.Solve(0, graph.target, &path, &cost), pather::PathSolver::NoSolution);
    EXPECT_LE(solver.Expansions(), kSide * kSide);
    EXPECT_LE(graph.calls, kSide * kSide);
    EXPECT_TRUE(path.empty());
}

} // namespace
