// Readers that grow with their input: an old battle file full of detachments,
// a map include followed by many labels, a map followed by many empty lines,
// and the dotted paths a save writes for every unit. Each runs at two sizes,
// four times apart, so the growth shows as the ratio of their times: about 4
// when linear, 16 when quadratic.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <memory>
#include <sstream>
#include <string>

#include "src/Ai/Control.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/MapFile.h"
#include "src/Units/OrderOfBattle.h"
#include "src/Units/UnitItem.h"
#include "src/util/Files.h"

namespace {

namespace fs = std::filesystem;

const char* const kMap = "GARVESSA MAP 1\n8 5 0 10\n"
                         "  f w v \n    w   \n   w  o \n   w    \nv  w    \n"
                         "00001100\n00001110\n11101110\n11101100\n00000000\n";
const char* const kOrderOfBattle = "2\n"
                                   "French B 1re Brigade\n\tBegin\n\tL 3 3 0 General Briand\n"
                                   "\tU 600 4 I M 0 0 1er Ligne\n\tEnd\n"
                                   "British B Guards Brigade\n\tBegin\n\tL 4 5 0 General Hale\n"
                                   "\tU 700 5 G M 0 0 Coldstream\n\tEnd\n";

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A home folder of our own holding the small map and order of battle.
const fs::path& BenchHome() {
    static const fs::path home = [] {
        std::string pattern = (fs::temp_directory_path() / "garvessa-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        const fs::path path(pattern);
        std::string map = kMap;
        for (int i = 0; i < 12 * 5; ++i) {
            map += "        \n";
        }
        WriteFile(path / "Maps" / "Small.map", map);
        WriteFile(path / "OOBs" / "Small.oob", kOrderOfBattle);
        std::atexit([] { fs::remove_all(BenchHome()); });
        return path;
    }();
    return home;
}

// A version 4 battle whose units are all detachments of one battalion: the
// file before detachment marks, whose parents the reader works out.
std::string DetachmentBattle(int detachments) {
    std::string text = "4\nBench\n1810 5 2 8 0 0 0 1 6\n1 2 4\n1 2 4\n10 20 30 40\n"
                       "Small.map\nSmall.oob\n\n1 3 0 0 91363722\n200 200\n0 0 0 0 0 0\n";
    char line[64];
    for (int i = 0; i < detachments; ++i) {
        std::snprintf(line, sizeof line, "1 1.2 2 2 100 0 0 8388608 %d %d\n", i % 8, i % 5);
        text += line;
    }
    return text + "0\n1 0\n0 Bench Script\n";
}

void BM_OldBattleWithDetachments(benchmark::State& state) {
    SetHomeDirectory(BenchHome().string());
    const std::string text = DetachmentBattle(static_cast<int>(state.range(0)));
    auto engine = std::make_unique<Control>();
    for (auto _ : state) {
        std::istringstream in(text);
        if (!engine->ReadBattleFile(in, true)) {
            state.SkipWithError(engine->loadError.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OldBattleWithDetachments)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Labels in ascending order: each goes after all the ones before it.
void BM_MapIncludeWithLabels(benchmark::State& state) {
    std::string text = "GARVESSA MAP 2\ninclude\nSmall.map\n0 0 8 5\n";
    char line[64];
    for (int i = 0; i < state.range(0); ++i) {
        std::snprintf(line, sizeof line, "1 1 0 0 0 Label %06d\n", i);
        text += line;
    }
    MapFileOptions options;
    options.mapsDirectory = BenchHome() / "Maps";
    for (auto _ : state) {
        std::istringstream in(text);
        Map map;
        std::string error;
        if (!ReadMapFile(in, map, options, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MapIncludeWithLabels)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A map followed by empty lines, which the label reader passes over. What
// this shows is the cost of one line: each line read once cleared a buffer
// of 10 KB first, so 16 MB of empty lines took seconds.
void BM_MapWithEmptyLines(benchmark::State& state) {
    const std::string text = kMap + std::string(static_cast<std::size_t>(state.range(0)), '\n');
    for (auto _ : state) {
        std::istringstream in(text);
        Map map;
        std::string error;
        if (!ReadMapFile(in, map, MapFileOptions(), &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MapWithEmptyLines)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The path of every unit, as a save writes them: brigades of 50 battalions.
void BM_PathOfEveryUnit(benchmark::State& state) {
    OrderOfBattle oob;
    const int force = oob.AddNation(0);
    auto* corps = static_cast<CompoundItem*>(
        oob.AddTopLevel(std::make_unique<CompoundItem>(kCorps, 0, force, nullptr, false)));
    CompoundItem* brigade = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        if (i % 50 == 0) {
            brigade = static_cast<CompoundItem*>(
                corps->AddChild(std::make_unique<CompoundItem>(kBrigade, 0, force, corps, false)));
        }
        brigade->AddChild(std::make_unique<UnitItem>(0, force, brigade, false));
    }
    ItemList units;
    oob.CollectUnits(units);
    for (auto _ : state) {
        std::size_t length = 0;
        for (const Item* unit : units) {
            length += oob.ItemPath(unit).size();
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PathOfEveryUnit)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace
