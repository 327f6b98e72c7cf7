#pragma once
// Seeded battles of any size for the soak tests and the benchmarks: a map of
// open ground with woods, rough ground and villages, two orders of battle of
// brigades under divisions, and a scenario that places both sides facing
// each other a few hexes apart across the middle of the map, with
// objectives on both sides of the gap. The same shape and seed give the
// same files.
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>

class Control;

namespace battle_generator {

struct Shape {
    int width = 40;
    int height = 30;
    int unitsPerSide = 60; // combat units; each brigade's leader comes on top
    std::uint32_t seed = 1;
    int lastTurn = 10;
    std::uint32_t rules = 0x572198a; // our scenarios' rules: turns with a melee phase
};

// The three files of a battle, as the readers take them.
struct Files {
    std::string map;      // "Maps/Generated.map"
    std::string oob;      // "OOBs/Generated.oob"
    std::string scenario; // "Scenarios/Generated.scn"
};

Files Generate(const Shape& shape);

// Writes the files into `home`, with the bundled "Data" folder (parameters,
// weapon names, A/I values) copied from `bundledData` (the repository's
// data/ folder). Returns the scenario's path.
std::filesystem::path WriteHome(const std::filesystem::path& home,
                                const std::filesystem::path& bundledData, const Shape& shape);

// A scenario started as the new-battle dialog starts it, both sides played
// by the A/I; null, with the reason, when it does not start.
std::unique_ptr<Control> StartAutomatic(std::istream& scenario, std::string& error);

// The home's scenario started as a new battle with both sides played by the
// A/I, after the home folder is made the engine's and the clock and the
// global generators are fixed. Null, with the reason, when it does not start.
std::unique_ptr<Control> StartBattle(const std::filesystem::path& home, std::uint32_t seed,
                                     std::string& error);
// The same for another scenario file, read with `home` as the home folder.
std::unique_ptr<Control> StartBattle(const std::filesystem::path& home,
                                     const std::filesystem::path& scenario, std::uint32_t seed,
                                     std::string& error);

} // namespace battle_generator
