// A RandomMTW draw rebuilds its twister from the seed every time; every die of
// a unit action pays for that, so keep an eye on its cost.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/addons/lib/RandomMTW.h"

namespace {

void BM_RandomMTWDraw(benchmark::State& state) {
    RandomMTW rng(12345);
    std::int32_t seed = 0;
    for (auto _ : state) {
        rng.SetSeed(++seed);
        benchmark::DoNotOptimize(rng.next());
    }
}
BENCHMARK(BM_RandomMTWDraw);

} // namespace
