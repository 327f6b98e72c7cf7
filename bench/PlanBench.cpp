// The planning of a large side: Prime, then Need until the need list is
// empty, for many French brigades facing a British line, either all under
// one division (the widest distribution) or each a top record of its own
// (one objective pick per brigade, every one falling back).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "src/Ai/Control.h"
#include "src/Units/OrderOfBattleFile.h"

namespace {

// The brigades under one division, or each a record of its own.
std::string OrderOfBattleText(int brigades, bool topLevel) {
    std::ostringstream oob;
    const std::string tab = topLevel ? "" : "\t";
    oob << "2\n";
    if (!topLevel) {
        oob << "French D Grande Division\n\tBegin\n\tL 5 4 0 General Aubert\n";
    }
    for (int b = 0; b < brigades; ++b) {
        oob << (topLevel ? "French " : "\t") << "B Brigade " << b << "\n"
            << tab << "\tBegin\n"
            << tab << "\tL 3 3 0 General " << b << "\n"
            << tab << "\tU 600 4 I M 0 0 Ligne " << b << "\n"
            << tab << "\tEnd\n";
    }
    if (!topLevel) {
        oob << "\tEnd\n";
    }
    oob << "British B Guards Brigade\n\tBegin\n\tL 4 5 0 General Hale\n";
    for (int u = 0; u < 40; ++u) {
        oob << "\tU 700 5 G M 0 0 Guards " << u << "\n";
    }
    oob << "\tEnd\n";
    return oob.str();
}

struct Shape {
    int brigades;
    bool topLevel;
    int mapSide;
};

// The brigades in rows of 40 at the top of the map, the British in a line
// near the middle; three British objectives by the line and many French
// ones at the bottom, out of the scoring radius of both sides.
std::unique_ptr<Control> LargeBattle(const Shape& shape) {
    auto engine = std::make_unique<Control>();
    engine->ResizeMap(shape.mapSide, shape.mapSide);
    std::istringstream in(OrderOfBattleText(shape.brigades, shape.topLevel));
    std::string error;
    if (!ReadOrderOfBattle(in, engine->orderOfBattle, &error)) {
        throw std::runtime_error(error);
    }
    engine->AllocateGrids();
    const std::string first = shape.topLevel ? "" : "1.";
    const int offset = shape.topLevel ? 1 : 2;
    for (int b = 0; b < shape.brigades; ++b) {
        const std::string brigade = first + std::to_string(b + offset);
        for (const char* unit : {".1", ".2"}) {
            Item* record = engine->orderOfBattle.FindItemByPath((brigade + unit).c_str());
            engine->PlaceUnit(UnitState(record), b % 40, 10 + b / 40, false);
        }
    }
    const int line = shape.mapSide / 2;
    const std::string british = std::to_string(shape.topLevel ? shape.brigades + 1 : 2);
    for (int u = 0; u < 41; ++u) {
        const std::string path = british + "." + std::to_string(u + 1);
        engine->PlaceUnit(UnitState(engine->orderOfBattle.FindItemByPath(path.c_str())), u, line,
                          false);
    }
    for (const int x : {5, 20, 35}) {
        engine->objectives(x, line - 2) = ObjectiveRecord{10, 0, 0};
    }
    for (int x = 0; x < shape.mapSide; x += 2) {
        engine->objectives(x, shape.mapSide - 1) = ObjectiveRecord{10, 1, 0};
    }
    // The French defend: with no own objective near enough to be eligible,
    // every pick falls back.
    engine->nationValues[1] = 1;
    engine->nationValues[0] = 1;
    engine->controlModes[0] = Control::kAutomatic;
    return engine;
}

void Plan(benchmark::State& state, const Shape& shape) {
    const auto engine = LargeBattle(shape);
    AIOrder order;
    List<AIOrder> scratch;
    for (auto _ : state) {
        engine->RecomputeMaps();
        engine->Prime();
        int rounds = 0;
        while (engine->Need(order, scratch)) {
            engine->PlaceOrders(order, scratch);
            ++rounds;
        }
        benchmark::DoNotOptimize(rounds);
    }
    state.counters["orders"] = engine->orderBook.Count(0);
}

// Every brigade under one division: the widest distribution.
void PlanOneDivision(benchmark::State& state) {
    Plan(state, {static_cast<int>(state.range(0)), false, 100});
}

// Every brigade a top record of its own: one pick per brigade.
void PlanTopLevelBrigades(benchmark::State& state) {
    Plan(state, {static_cast<int>(state.range(0)), true, 300});
}

// The objective list of a side whose brigades each stand at both ends of a
// wide map, every one defending near a row of the side's own objectives: the
// defend orders' areas span the map.
void ScoreWideDefendOrders(benchmark::State& state) {
    const int brigades = static_cast<int>(state.range(0));
    const int side = 300;
    auto engine = std::make_unique<Control>();
    engine->ResizeMap(side, side);
    std::istringstream in(OrderOfBattleText(brigades, false));
    std::string error;
    if (!ReadOrderOfBattle(in, engine->orderOfBattle, &error)) {
        throw std::runtime_error(error);
    }
    engine->AllocateGrids();
    for (int b = 0; b < brigades; ++b) {
        const std::string brigade = "1." + std::to_string(b + 2);
        Item* record = engine->orderOfBattle.FindItemByPath(brigade.c_str());
        const int row = b % side;
        engine->PlaceUnit(UnitState(engine->orderOfBattle.FindItemByPath((brigade + ".1").c_str())),
                          0, row, false);
        engine->PlaceUnit(UnitState(engine->orderOfBattle.FindItemByPath((brigade + ".2").c_str())),
                          side - 1, row, false);
        HexRect area;
        area.Include(0, row);
        area.Include(side - 1, row);
        engine->orderBook.ReplaceBack(
            AIOrder(record, AIOrder::kDefend, Hex(150, 150), area, UnitState(), Hex(), 0));
    }
    for (int x = 100; x < 200; ++x) {
        engine->objectives(x, 150) = ObjectiveRecord{10, 1, 0};
    }
    for (auto _ : state) {
        engine->RebuildObjectives(0);
        benchmark::DoNotOptimize(engine->objectiveList);
    }
}

BENCHMARK(ScoreWideDefendOrders)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK(PlanOneDivision)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanTopLevelBrigades)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
