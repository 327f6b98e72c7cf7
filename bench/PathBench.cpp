// Path search on our scenario's map: our A* solver against a plain Dijkstra
// (binary heap, no estimate) over the same graph, the FAST step costs of one
// infantry battalion, for one fixed set of start and target hexes. Both
// report their solves and node expansions per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <locale>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

#include "platform/pather/PathSolver.h"
#include "src/Ai/Control.h"
#include "src/util/Files.h"

namespace {

// Across the valley, along it, to the river and between the villages.
const Hex kPairs[][2] = {
    {Hex(18, 9), Hex(15, 27)}, {Hex(17, 30), Hex(19, 0)}, {Hex(2, 21), Hex(27, 19)},
    {Hex(16, 15), Hex(20, 6)}, {Hex(13, 20), Hex(0, 34)}, {Hex(7, 21), Hex(26, 30)},
};

// The battle of our scenario, its mover the battalion at (18, 9), FAST.
Control& Battle() {
    static const std::unique_ptr<Control> engine = [] {
        auto e = std::make_unique<Control>();
        SetHomeDirectory(std::string(GARVESSA_SOURCE_DIR) + "/data");
        std::ifstream in(std::string(GARVESSA_SOURCE_DIR) + "/data/Scenarios/VellCrossing.scn",
                         std::ios::binary);
        in.imbue(std::locale::classic());
        CharString report;
        List<Hex> hexes;
        List<Arrival> arrivals;
        List<int> released, withdrawn;
        if (!e->NewBattle(in, report, hexes, arrivals, released, withdrawn)) {
            std::abort();
        }
        const int first = 1;
        e->SetMoverFromUnits(Hex(18, 9), &first, 1, true);
        e->searchMode = MinPath::kFastSearch;
        return e;
    }();
    return *engine;
}

// Least cost by Dijkstra: every state settled once, in order of its cost.
float Dijkstra(pather::PathGraph& graph, int states, int start, int end, std::int64_t& expansions) {
    constexpr float kNone = std::numeric_limits<float>::max();
    std::vector<float> best(static_cast<std::size_t>(states), kNone);
    std::vector<bool> settled(static_cast<std::size_t>(states), false);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    std::vector<pather::StateCost> adjacent;
    best[static_cast<std::size_t>(start)] = 0.0f;
    open.emplace(0.0f, start);
    while (!open.empty()) {
        const auto [cost, state] = open.top();
        open.pop();
        if (settled[static_cast<std::size_t>(state)]) {
            continue;
        }
        if (state == end) {
            return cost;
        }
        settled[static_cast<std::size_t>(state)] = true;
        ++expansions;
        adjacent.clear();
        graph.AdjacentCost(state, adjacent);
        for (const pather::StateCost& next : adjacent) {
            const float c = cost + next.cost;
            if (next.cost != kNone && c < best[static_cast<std::size_t>(next.state)]) {
                best[static_cast<std::size_t>(next.state)] = c;
                open.emplace(c, next.state);
            }
        }
    }
    return kNone;
}

void Report(benchmark::State& state, std::int64_t solves, std::int64_t expansions) {
    state.counters["solves"] =
        benchmark::Counter(static_cast<double>(solves), benchmark::Counter::kIsRate);
    state.counters["expansions"] =
        benchmark::Counter(static_cast<double>(expansions), benchmark::Counter::kIsRate);
}

void BM_AStarPath(benchmark::State& state) {
    Control& engine = Battle();
    const int states = engine.Width() * engine.Height();
    pather::PathSolver solver(&engine, states, MinPath::kAdjacency, true);
    std::vector<int> path;
    std::int64_t solves = 0;
    for (auto _ : state) {
        for (const auto& pair : kPairs) {
            engine.targetHex = pair[1];
            solver.Reset(); // a search's costs hold for its mover and target only
            float cost = 0.0f;
            benchmark::DoNotOptimize(
                solver.Solve(engine.StateOfHex(pair[0]), engine.StateOfHex(pair[1]), &path, &cost));
            ++solves;
        }
    }
    Report(state, solves, solver.Expansions());
}
BENCHMARK(BM_AStarPath);

void BM_DijkstraPath(benchmark::State& state) {
    Control& engine = Battle();
    const int states = engine.Width() * engine.Height();
    std::int64_t solves = 0;
    std::int64_t expansions = 0;
    for (auto _ : state) {
        for (const auto& pair : kPairs) {
            engine.targetHex = pair[1];
            benchmark::DoNotOptimize(Dijkstra(engine, states, engine.StateOfHex(pair[0]),
                                              engine.StateOfHex(pair[1]), expansions));
            ++solves;
        }
    }
    Report(state, solves, expansions);
}
BENCHMARK(BM_DijkstraPath);

} // namespace
