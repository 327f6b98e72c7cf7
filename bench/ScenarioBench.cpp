// Our large scenario, The Battle of Halvering (two armies of more than 250
// pieces on an 80 x 60 map), as a player meets it: one A/I player turn of the
// first side from the start, every phase played through the driver as the
// shell's step loop plays it (reported: the turn's time, its slowest call,
// "worst_step_ms", and its actions, "steps"); and the scenario read and saved
// through the save chain. Goals: a medium turn under 1 s, no call over 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "src/Ai/AIDriver.h"
#include "src/Ai/Control.h"
#include "src/util/Dice.h"
#include "src/util/Files.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

std::string HalveringText() {
    const std::string data = std::string(GARVESSA_SOURCE_DIR) + "/data";
    SetHomeDirectory(data);
    std::ifstream in(data + "/Scenarios/Halvering.scn", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A new battle with both sides played by the A/I, as the shell starts one.
std::unique_ptr<Control> StartHalvering(const std::string& scenario, std::uint32_t seed) {
    SetRandomSeed(seed, false);
    auto engine = std::make_unique<Control>();
    SideControl control;
    control.modes[0] = control.modes[1] = Control::kAutomatic;
    std::istringstream in(scenario);
    CharString report;
    List<Hex> hexes;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    if (!engine->NewBattle(in, report, hexes, arrivals, released, withdrawn, control)) {
        return nullptr;
    }
    return engine;
}

template <typename Call> bool Timed(double& worst, Call call) {
    const auto start = SteadyClock::now();
    const bool result = call();
    const std::chrono::duration<double, std::milli> took = SteadyClock::now() - start;
    worst = std::max(worst, took.count());
    return result;
}

void BM_AITurnHalvering(benchmark::State& state) {
    const std::string scenario = HalveringText();
    double worst = 0;
    long long steps = 0;
    std::unique_ptr<Control> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine = StartHalvering(scenario, 27); // the last battle freed outside the timing
        if (!engine) {
            state.SkipWithError("Halvering.scn did not start");
            break;
        }
        const int side = engine->SideToMove();
        state.ResumeTiming();
        AIDriver driver(*engine);
        CharString report;
        do {
            Timed(worst, [&driver] {
                driver.StartPhase();
                return true;
            });
            while (Timed(worst, [&driver] { return driver.Tick(); })) {
                ++steps;
            }
        } while (driver.Advance(report) && engine->SideToMove() == side);
    }
    state.counters["worst_step_ms"] = worst;
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}

// The scenario read as it stands, then written by the save chain.
void BM_LoadSaveHalvering(benchmark::State& state) {
    const std::string scenario = HalveringText();
    std::size_t bytes = 0;
    for (auto _ : state) {
        Control engine;
        std::istringstream in(scenario);
        if (!engine.ReadScenario(in)) {
            state.SkipWithError(engine.loadError.c_str());
            break;
        }
        std::ostringstream out;
        if (!engine.Save(out)) {
            state.SkipWithError("the save failed");
            break;
        }
        bytes = out.str().size();
    }
    state.counters["saved_bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_AITurnHalvering)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSaveHalvering)->Unit(benchmark::kMillisecond);

} // namespace
