// The computer opponent's Movement Phase on a large map: a French division of
// many brigades (a leader, two battalions, hussars and a battery each) in rows
// facing a British line of foot, dragoons and guns, planned, then moved one
// action at a time until the step reports the phase done.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "src/Ai/Control.h"
#include "src/Units/OrderOfBattleFile.h"
#include "src/Units/ParameterFile.h"
#include "src/Units/UnitFlag.h"

namespace {

constexpr int kBritishBrigades = 10;

std::string OrderOfBattleText(int brigades) {
    std::ostringstream oob;
    oob << "2\nFrench D Grande Division\n\tBegin\n\tL 5 4 0 General Aubert\n";
    for (int b = 0; b < brigades; ++b) {
        oob << "\tB Brigade " << b << "\n\t\tBegin\n"
            << "\t\tL 3 3 0 General " << b << "\n"
            << "\t\tU 600 4 I M 0 0 Ligne " << b << "\n"
            << "\t\tU 500 4 I M 0 0 Legere " << b << "\n"
            << "\t\tU 400 3 H S 0 0 Hussards " << b << "\n"
            << "\t\tU 8 4 A C 0 0 Batterie " << b << "\n"
            << "\t\tEnd\n";
    }
    oob << "\tEnd\n";
    for (int b = 0; b < kBritishBrigades; ++b) {
        oob << "British B Guards " << b << "\n\tBegin\n\tL 4 5 0 General Hale " << b << "\n"
            << "\tU 700 5 G M 0 0 Foot Guards " << b << "\n"
            << "\tU 400 4 D S 0 0 Dragoons " << b << "\n"
            << "\tU 6 4 A C 0 0 Foot Battery " << b << "\n"
            << "\tEnd\n";
    }
    return oob.str();
}

void Place(Control& engine, const std::string& path, int x, int y, std::uint32_t flags = 0) {
    Item* record = engine.orderOfBattle.FindItemByPath(path.c_str());
    if (record == nullptr) {
        throw std::runtime_error("no record " + path);
    }
    UnitState unit(record);
    unit.flags |= flags;
    engine.PlaceUnit(unit, x, y, false);
}

// The battle at the start of the French Movement Phase, by day, planned.
std::unique_ptr<Control> PlannedBattle(int brigades, int side) {
    auto engine = std::make_unique<Control>();
    engine->ResizeMap(side, side);
    std::istringstream in(OrderOfBattleText(brigades));
    std::string error;
    if (!ReadOrderOfBattle(in, engine->orderOfBattle, &error)) {
        throw std::runtime_error(error);
    }
    engine->AllocateGrids();
    engine->trail.Allocate(side, side, 0);
    engine->previousSpotted[0].Allocate(side, side, 0);
    engine->previousSpotted[1].Allocate(side, side, 0);
    engine->spotChanged.Allocate(side, side, 0);
    engine->supplyRings.Allocate(side, side, Supply::Unmarked);
    engine->isolationReach.Allocate(side, side, 0);
    engine->parameters.Reset(engine->NationCount());
    std::ifstream par(std::string(GARVESSA_SOURCE_DIR) + "/data/Data/standard.par",
                      std::ios::binary);
    if (!ReadParameterFile(par, engine->parameters, &error)) {
        throw std::runtime_error("standard.par: " + error);
    }
    // Five hexes a brigade, in rows a few hexes short of the British line:
    // the battalions in column, the second one above its battery, the
    // hussars mounted and the leader two hexes off his brigade, so that
    // leaders join, columns deploy and stacks reorder.
    const int perRow = side / 5;
    const int line = side / 2;
    for (int b = 0; b < brigades; ++b) {
        const int x = (b % perRow) * 5;
        const int y = line - 5 - (b / perRow) * 4;
        const std::string brigade = "1." + std::to_string(b + 2);
        Place(*engine, brigade + ".1", x + 2, y - 2);
        Place(*engine, brigade + ".2", x, y, UnitFlag::Column);
        Place(*engine, brigade + ".4", x + 1, y, UnitFlag::Column);
        Place(*engine, brigade + ".3", x + 3, y, UnitFlag::Column);
        Place(*engine, brigade + ".5", x + 3, y, UnitFlag::Column);
    }
    // The British brigades spread along the line, each stack a hex apart.
    const int spacing = side / kBritishBrigades;
    for (int b = 0; b < kBritishBrigades; ++b) {
        const int x = b * spacing;
        const std::string brigade = std::to_string(b + 2);
        Place(*engine, brigade + ".1", x, line + 1);
        Place(*engine, brigade + ".2", x, line);
        Place(*engine, brigade + ".3", x + 1, line);
        Place(*engine, brigade + ".4", x + 2, line);
    }
    engine->hour = 10;
    engine->side = 0;
    engine->phase = 0;
    engine->controlModes[0] = Control::kAutomatic;
    engine->RecomputeMaps();
    engine->Prime();
    AIOrder order;
    List<AIOrder> scratch;
    while (engine->Need(order, scratch)) {
        engine->PlaceOrders(order, scratch);
        ListClear(scratch);
    }
    engine->StartFirstOrder();
    return engine;
}

// One Movement Phase a run: every call until the empty text.
void MovementPhase(benchmark::State& state) {
    const int brigades = static_cast<int>(state.range(0));
    const int side = static_cast<int>(state.range(1));
    std::int64_t calls = 0;
    std::unique_ptr<Control> engine;
    List<Hex> hexes;
    for (auto _ : state) {
        state.PauseTiming();
        engine = PlannedBattle(brigades, side); // the last run's battle freed untimed
        state.ResumeTiming();
        do {
            ++calls;
        } while (engine->NextMoveAction(hexes).Length() != 0);
    }
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    state.counters["calls/s"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
}

BENCHMARK(MovementPhase)
    ->Args({10, 60})
    ->Args({40, 120})
    ->Args({100, 200})
    ->Unit(benchmark::kMillisecond);

} // namespace
