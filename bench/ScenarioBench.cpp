// Our large scenario, The Battle of Halvering (two armies of more than 250
// pieces on an 80 x 60 map), read as it stands and written by the save
// chain, as the shell opens and saves a battle. (Its A/I turn is one of
// the battles of BM_AITurn.)
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "src/Ai/Control.h"
#include "src/util/Files.h"

namespace {

void BM_LoadSaveHalvering(benchmark::State& state) {
    const std::string data = std::string(GARVESSA_SOURCE_DIR) + "/data";
    SetHomeDirectory(data);
    std::ifstream file(data + "/Scenarios/Halvering.scn", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const std::string scenario = text.str();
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

BENCHMARK(BM_LoadSaveHalvering)->Unit(benchmark::kMillisecond);

} // namespace
