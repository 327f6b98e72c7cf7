// One player turn of the computer opponent, every phase of the first side
// played through the driver as the shell's step loop plays it, on generated
// battles of three sizes with both sides in reach of each other, and on our
// large scenario, The Battle of Halvering, from its start. Reported:
// the turn's time, its slowest call of the step loop, the planning or an
// action ("worst_step_ms"), and its actions ("steps"). Goal: a medium turn
// under 1 s, no call over 50 ms, one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "src/Ai/AIDriver.h"
#include "src/Ai/Control.h"
#include "tests/generator/BattleGenerator.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// The homes of the sizes, each written once per run and removed at its end.
class Homes {
public:
    ~Homes() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    std::filesystem::path For(const std::string& name, const battle_generator::Shape& shape) {
        const auto found = homes_.find(name);
        if (found != homes_.end()) {
            return found->second;
        }
        const std::filesystem::path home = root_ / name;
        battle_generator::WriteHome(home, std::filesystem::path(GARVESSA_SOURCE_DIR) / "data",
                                    shape);
        homes_[name] = home;
        return home;
    }

private:
    std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / ("garvessa-aiturn-" + std::to_string(::getpid()));
    std::map<std::string, std::filesystem::path> homes_;
};

Homes homes;

// The slowest call of the step loop: the planning at a phase's start or an
// action, each of which holds the window until it returns.
template <typename Call> bool Timed(double& worst, Call call) {
    const auto start = SteadyClock::now();
    const bool result = call();
    const std::chrono::duration<double, std::milli> took = SteadyClock::now() - start;
    worst = std::max(worst, took.count());
    return result;
}

// A generated battle of the shape, or the bundled scenario when one is named.
void BM_AITurn(benchmark::State& state, const char* name, battle_generator::Shape shape,
               const char* bundled = nullptr) {
    const std::filesystem::path data = std::filesystem::path(GARVESSA_SOURCE_DIR) / "data";
    const std::filesystem::path home = bundled != nullptr ? data : homes.For(name, shape);
    const std::filesystem::path scenario =
        home / "Scenarios" / (bundled != nullptr ? bundled : "Generated.scn");
    double worst = 0;
    long long steps = 0;
    std::unique_ptr<Control> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.reset(); // the last battle freed outside the timing
        std::string error;
        engine = battle_generator::StartBattle(home, scenario, shape.seed, error);
        if (!engine) {
            state.SkipWithError(error.c_str());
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

battle_generator::Shape Sized(int width, int height, int units) {
    battle_generator::Shape shape;
    shape.width = width;
    shape.height = height;
    shape.unitsPerSide = units;
    shape.seed = 27;
    return shape;
}

BENCHMARK_CAPTURE(BM_AITurn, small, "small", Sized(40, 30, 60))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AITurn, medium, "medium", Sized(80, 60, 250))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AITurn, large, "large", Sized(160, 120, 800))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_AITurn, halvering, "halvering", Sized(80, 60, 0), "Halvering.scn")
    ->Unit(benchmark::kMillisecond);

} // namespace
