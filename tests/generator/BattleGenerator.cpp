/*
 * Builds a complete battle from a shape and a seed, writes it out as game files and starts it with
 * both sides played automatically. `Generate` passes one stream of random draws through the map,
 * both orders of battle and the placement, so the same shape gives the same texts. The unit lists
 * filled while writing the orders of battle are what placement later walks, which ties the paths
 * in the scenario to the records. `WriteHome` must run before the shorter `StartBattle`, which
 * expects the generated scenario under the home directory.
 */
#include "tests/generator/BattleGenerator.h"

#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "platform/clock/Clock.h"
#include "src/Ai/Control.h"
#include "src/util/Dice.h"
#include "src/util/Files.h"

namespace battle_generator {

namespace {

constexpr int kUnitsPerBrigade = 5;
constexpr int kBrigadesPerDivision = 4;
// Hexes between the two front lines.
constexpr int kGap = 6;
constexpr unsigned kColumnFlag = 0x40000; // leaders travel limbered, as every leader does
constexpr int kFaceUp = 1;
constexpr int kFaceDown = 8;
constexpr int kFrench = 0;

// Draws from our own arithmetic, never a library distribution, so every
// standard library gives the same battle.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : twister_(seed) {}
    // `n` must be above zero. The result runs from 0 to n - 1. Each call uses up one output, so an
    // added or removed call shifts the draws that come after it.
    int Below(int n) { return static_cast<int>(twister_() % static_cast<std::uint32_t>(n)); }

private:
    std::mt19937 twister_;
};

// One entry of a side, leader or combat unit. The path names it by its place in the order of
// battle, as in "3.2.4": division 3, then entry 2 inside it, then entry 4 inside that.
struct Unit {
    std::string path;
    bool leader = false;
    int strength = 0;
};

struct Side {
    std::vector<Unit> units; // in the order they are placed
};

// Writes the header, one block of terrain rows, one block of '0' rows and then 12 blocks of blank
// rows, all of the same width and height. Only the terrain block uses draws, one a hex.
std::string MapText(const Shape& shape, Draw& draw) {
    std::ostringstream map;
    map << "GARVESSA MAP 1\n" << shape.width << ' ' << shape.height << " 0 10\n";
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int roll = draw.Below(100);
            // The limits are cumulative: of 100 rolls, 0 to 7 give 'f', 8 to 11 give 'r', 12 and
            // 13 give 'v', and the other 86 leave the hex blank.
            map << (roll < 8 ? 'f' : roll < 12 ? 'r' : roll < 14 ? 'v' : ' ');
        }
        map << '\n';
    }
    for (int y = 0; y < shape.height; ++y) {
        map << std::string(static_cast<std::size_t>(shape.width), '0') << '\n';
    }
    for (int layer = 0; layer < 12; ++layer) {
        for (int y = 0; y < shape.height; ++y) {
            map << std::string(static_cast<std::size_t>(shape.width), ' ') << '\n';
        }
    }
    return map.str();
}

// One side's divisions, numbered from `firstRecord`; its units in `side`.
void WriteSide(std::ostream& oob, const char* nation, int firstRecord, const Shape& shape,
               Draw& draw, Side& side) {
    // Both divisions round up so that a remainder still gets a formation. For 23 units this gives
    // (23 + 4) / 5 = 5 brigades and (5 + 3) / 4 = 2 divisions.
    const int brigades = (shape.unitsPerSide + kUnitsPerBrigade - 1) / kUnitsPerBrigade;
    const int divisions = (brigades + kBrigadesPerDivision - 1) / kBrigadesPerDivision;
    // Counts combat units across the whole side, not per division. Both inner loops test it, so
    // the last brigade and the last division may be short.
    int units = 0;
    for (int d = 0; d < divisions; ++d) {
        const std::string division = std::to_string(firstRecord + d);
        oob << nation << " D Division " << division << "\n\tBegin\n\tL 4 4 0 General " << nation
            << ' ' << division << '\n';
        // The leader is entry 1 of its formation, which is why brigades and units below are
        // numbered from index + 2. Keep this numbering in step with the order of the lines
        // written, or paths will name the wrong entry.
        side.units.push_back({division + ".1", true, 4});
        for (int b = 0; b < kBrigadesPerDivision && units < shape.unitsPerSide; ++b) {
            const std::string brigade = division + "." + std::to_string(b + 2);
            oob << "\tB Brigade " << brigade << "\n\t\tBegin\n\t\tL 3 3 0 Colonel " << nation << ' '
                << brigade << '\n';
            side.units.push_back({brigade + ".1", true, 3});
            for (int u = 0; u < kUnitsPerBrigade && units < shape.unitsPerSide; ++u, ++units) {
                const std::string path = brigade + "." + std::to_string(u + 2);
                // Six in ten are battalions, two in ten squadrons and two in ten batteries. Only a
                // battalion takes a second draw, for a strength from 400 to 650 in steps of 50.
                const int kind = draw.Below(10);
                if (kind < 6) {
                    const int strength = 400 + 50 * draw.Below(6);
                    oob << "\t\tU " << strength << " 4 I M 0 0 Battalion " << path << '\n';
                    side.units.push_back({path, false, strength});
                } else if (kind < 8) {
                    oob << "\t\tU 400 3 L S 0 0 Squadrons " << path << '\n';
                    side.units.push_back({path, false, 400});
                } else {
                    oob << "\t\tU 8 4 A a 0 0 Battery " << path << '\n';
                    side.units.push_back({path, false, 8});
                }
            }
            oob << "\t\tEnd\n";
        }
        oob << "\tEnd\n";
    }
}

// Must round exactly as `WriteSide` does. The British records are numbered from one past this
// count, so a difference would give their units wrong paths.
int Divisions(const Shape& shape) {
    const int brigades = (shape.unitsPerSide + kUnitsPerBrigade - 1) / kUnitsPerBrigade;
    return (brigades + kBrigadesPerDivision - 1) / kBrigadesPerDivision;
}

// A side in rows from its front line back, one combat unit a hex, each
// leader with the unit placed after it.
void PlaceSide(std::ostream& scenario, const Side& side, int sideIndex, const Shape& shape,
               Draw& draw) {
    // With a height of 20 the middle is 10, so the French front row is 13 and further rows go down
    // to 19. The British front row is 7 and further rows go up to 0.
    const int middle = shape.height / 2;
    const int front = sideIndex == kFrench ? middle + kGap / 2 : middle - kGap / 2;
    const int back = sideIndex == kFrench ? 1 : -1;
    const int facing = sideIndex == kFrench ? kFaceUp : kFaceDown;
    // Wide maps keep two columns free at each side. Narrow ones use the full width, since margins
    // would leave little or no room.
    const int margin = shape.width > 8 ? 2 : 0;
    int x = margin + draw.Below(2);
    int y = front;
    for (const Unit& unit : side.units) {
        // The wrap is tested before placing, so a new row opens only when another unit needs it.
        // The start column is drawn again, which staggers the rows.
        if (x >= shape.width - margin) {
            x = margin + draw.Below(2);
            y += back;
        }
        if (y < 0 || y >= shape.height) {
            break; // the map is full: the rest stay off it
        }
        const unsigned flags = unit.leader ? kColumnFlag : 0;
        scenario << "1 " << unit.path << ' ' << facing << ' ' << facing << ' ' << unit.strength
                 << " 0 0 " << flags << " 0 " << x << ' ' << y << '\n';
        // A leader leaves x alone, so the next entry lands on the same hex. A division leader, the
        // first brigade leader and that brigade's first unit thus share one. After a combat unit
        // there is a one in eight chance of a free hex.
        if (!unit.leader) {
            x += 1 + (draw.Below(8) == 0 ? 1 : 0);
        }
    }
}

// Objectives behind both front lines, the British ones (force 0) above the
// gap and the French ones (force 1) below it.
void WriteObjectives(std::ostream& scenario, const Shape& shape) {
    const int middle = shape.height / 2;
    // The step must be at least 1: for a width under 5 the division gives 0 and the loop below
    // would never end. A width of 23 gives step 4 and columns 2, 6, 10, 14, 18 and 22.
    const int step = shape.width / 5 > 0 ? shape.width / 5 : 1;
    for (int x = step / 2; x < shape.width; x += step) {
        // Each objective lies one row behind its side's front row: with a height of 20, rows 6 and
        // 14.
        scenario << "7 " << x << ' ' << middle - kGap / 2 - 1 << " 10 0\n";
        scenario << "7 " << x << ' ' << middle + kGap / 2 + 1 << " 10 1\n";
    }
}

} // namespace

// The order of the calls is part of the result. Map, French units, British units and the two
// placements share one `Draw`, so swapping any of them gives a different battle for the same seed.
Files Generate(const Shape& shape) {
    Draw draw(shape.seed);
    Files files;
    files.map = MapText(shape, draw);
    std::ostringstream oob;
    Side french;
    Side british;
    oob << "2\n";
    WriteSide(oob, "French", 1, shape, draw, french);
    // French divisions take the numbers from 1 upward, and the British ones continue after them in
    // the same text.
    WriteSide(oob, "British", 1 + Divisions(shape), shape, draw, british);
    files.oob = oob.str();
    std::ostringstream scenario;
    scenario << "14\nGenerated Battle " << shape.seed << '\n'
             << "1811 6 17 8 0 0 0 1 " << shape.lastTurn << '\n'
             << "1 2 4 1\n1 2 4 1\n10 20 30 40\n"
             << "Generated.map\nGenerated.oob\nstandard.par\n"
             << "3 3 0 0 " << shape.rules << " 0 1\n"
             << "200 200\n0 0 0 0 0 0 0 0\n1 1 1 1\n";
    PlaceSide(scenario, french, kFrench, shape, draw);
    PlaceSide(scenario, british, 1, shape, draw);
    WriteObjectives(scenario, shape);
    scenario << "0\n1 0\n0 Generated orders\nThe Garvessa test team\nA generated battle.\n";
    files.scenario = scenario.str();
    return files;
}

// Fills `home` with the folders, a copy of the bundled data and the three generated texts, and
// returns the path of the scenario. It can run again on the same home: existing folders are
// accepted, and data and generated files are overwritten.
std::filesystem::path WriteHome(const std::filesystem::path& home,
                                const std::filesystem::path& bundledData, const Shape& shape) {
    const Files files = Generate(shape);
    for (const char* folder : {"Maps", "OOBs", "Scenarios", "Saves", "Logs"}) {
        std::filesystem::create_directories(home / folder);
    }
    std::filesystem::copy(bundledData / "Data", home / "Data",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    const auto write = [&home](const char* relative, const std::string& text) {
        // Binary mode keeps line ends as '\n' on every platform, so the same shape gives the same
        // bytes.
        std::ofstream out(home / relative, std::ios::binary);
        out << text;
    };
    write("Maps/Generated.map", files.map);
    write("OOBs/Generated.oob", files.oob);
    write("Scenarios/Generated.scn", files.scenario);
    return home / "Scenarios" / "Generated.scn";
}

// Returns the running engine, or null with `error` set. On success `error` is not touched, so
// callers should test the pointer and not the text.
std::unique_ptr<Control> StartAutomatic(std::istream& scenario, std::string& error) {
    auto engine = std::make_unique<Control>();
    CharString report;
    List<Hex> hexes;
    List<Arrival> arrivals;
    List<int> released, withdrawn;
    SideControl control;
    control.modes[0] = control.modes[1] = Control::kAutomatic;
    // The stream is tested first, so a scenario file that did not open never reaches `NewBattle`.
    // In that case, or when the engine gives no reason, the general message is used.
    if (!scenario ||
        !engine->NewBattle(scenario, report, hexes, arrivals, released, withdrawn, control)) {
        error = engine->loadError.empty() ? std::string("the battle does not start")
                                          : engine->loadError;
        return nullptr;
    }
    return engine;
}

std::unique_ptr<Control> StartBattle(const std::filesystem::path& home, std::uint32_t seed,
                                     std::string& error) {
    return StartBattle(home, home / "Scenarios" / "Generated.scn", seed, error);
}

// The home directory, the clock and both random seeds are set before the engine is created, so
// that the start sees the same conditions each time. These settings outlast the call: a test that
// needs the real time afterwards must restore the system clock itself.
std::unique_ptr<Control> StartBattle(const std::filesystem::path& home,
                                     const std::filesystem::path& scenario, std::uint32_t seed,
                                     std::string& error) {
    SetHomeDirectory(home.string());
    Clock::Fix(Clock::MakeLocalTime(2000, 6, 1, 12, 0));
    SetRandomSeed(seed, true);
    SetRandomSeed(seed, false);
    std::ifstream in(scenario, std::ios::binary);
    return StartAutomatic(in, error);
}

} // namespace battle_generator
