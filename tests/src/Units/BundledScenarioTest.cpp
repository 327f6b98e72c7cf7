// Our scenarios as they ship in data/: each loads, both sides have a battle
// to fight, and it saves and loads back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "common/addons/lib/RandomSC.h"
#include "src/Ai/Control.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"
#include "src/util/Files.h"
#include "src/util/HexGeometry.h"
#include "tests/support/BattleFixtures.h"
#include "tests/support/BundledData.h"

using namespace testing_support;

namespace {

// Holds one scenario as text and an engine that has not loaded it yet. Each test chooses how to
// load: NewBattle starts play, while LoadScenarioText takes the file as written, which the save
// and script checks need. Subclasses differ in the file name they pass up.
class BundledScenarioTest : public ::testing::Test {
protected:
    // The default argument gives TEST_F the constructor without parameters that it needs. The
    // members, the engine among them, are built before this body runs, so the home directory is
    // set after the engine exists but before a test loads anything into it.
    explicit BundledScenarioTest(const char* name = "VellCrossing.scn") {
        SetHomeDirectory(BundledFile("").string());
        // A file that cannot be opened leaves the text empty instead of failing here;
        // StartsANewBattle asserts that it is not.
        std::ifstream in(BundledFile("Scenarios") / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        scenario = text.str();
    }
    // Reads from a new stream over the kept text, so it can be called again after the engine has
    // been replaced. The lists it must hand over are dropped; a caller gets success or failure,
    // with the reason in loadError.
    bool NewBattle() {
        std::istringstream in(scenario);
        CharString report;
        List<Hex> hexes;
        List<Arrival> arrivals;
        List<int> released;
        List<int> withdrawn;
        return engine->NewBattle(in, report, hexes, arrivals, released, withdrawn);
    }

    TestHome home;
    std::string scenario;
    std::unique_ptr<Control> engine = std::make_unique<Control>();
};

TEST_F(BundledScenarioTest, StartsABattleBothSidesCanFight) {
    ASSERT_TRUE(NewBattle()) << engine->loadError;
    Forces& f = *engine;
    EXPECT_EQ(f.title, "The Crossing of the Vell");
    EXPECT_GE(f.lastTurn, 20);
    int units[2] = {0, 0};
    int toTake[2] = {0, 0};
    int exits[2] = {0, 0};
    for (int x = 0; x < f.Width(); ++x) {
        for (int y = 0; y < f.Height(); ++y) {
            for (const UnitState& unit : f.stacks(x, y)) {
                ++units[SideOfForce(unit.item->force)];
            }
            const ObjectiveRecord& objective = f.objectives(x, y);
            const int owner = SideOfForce(objective.owner);
            // A positive value is ground to take, so it counts for the side that does not own it;
            // a negative value is an exit hex and counts for its owner. The owner test also keeps
            // a negative side from being used as an array index.
            if (objective.value > 0 && owner >= 0) {
                ++toTake[OtherSide(owner)];
            } else if (objective.value < 0 && owner >= 0) {
                ++exits[owner];
            }
        }
    }
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_GT(units[side], 20);
        EXPECT_GE(toTake[side], 2) << "objectives held by the other side";
        EXPECT_GE(exits[side], 1);
    }
    EXPECT_GE(ListCount(f.reinforcements), 4);
    EXPECT_FALSE(f.releases.IsEmpty());
    EXPECT_FALSE(f.withdrawals.IsEmpty());
    EXPECT_GE(f.aiScriptCount, 2);
    for (int i = 0; i < f.aiScriptCount; ++i) {
        // Starting a battle leaves orders in the selected script alone. With script 0 selected,
        // script 0 must have orders and script 1 must be empty.
        EXPECT_EQ(f.aiScripts[static_cast<std::size_t>(i)].orders.IsEmpty(),
                  i != f.aiScriptSelected);
    }
    EXPECT_GT(f.weather, 0);
    EXPECT_LT(f.victoryThresholds[0], f.victoryThresholds[3]);
}

// The checks every scenario of ours passes.
class EveryBundledScenario : public BundledScenarioTest,
                             public ::testing::WithParamInterface<const char*> {
protected:
    // GetParam is static and its value is set before the fixture is created, so it can already be
    // used while the base class is being built.
    EveryBundledScenario() : BundledScenarioTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Scenarios, EveryBundledScenario,
                         ::testing::Values("VellCrossing.scn", "Aldmoor.scn", "Tolbury.scn",
                                           "Halvering.scn"));

TEST_P(EveryBundledScenario, StartsANewBattle) {
    ASSERT_FALSE(scenario.empty());
    ASSERT_TRUE(NewBattle()) << engine->loadError;
    for (int side = 0; side < 2; ++side) {
        int units = 0;
        for (int x = 0; x < engine->Width(); ++x) {
            for (int y = 0; y < engine->Height(); ++y) {
                // Counts hexes and not pieces: a stack of five units adds one.
                units += engine->SideOfHex(x, y) == side ? 1 : 0;
            }
        }
        EXPECT_GT(units, 5) << "hexes held by side " << side;
    }
}

// A designer's checks: groups come in at the map edge on a road with time to
// fight, every date falls inside the battle, objectives and units stand on
// ground they can hold, and the A/I scripts aim at objectives.
TEST_P(EveryBundledScenario, SchedulesAndPlacesFitTheMap) {
    // Loaded without starting the battle, because the script checks at the end need the orders of
    // every script, and a started battle keeps those of the selected one.
    ASSERT_TRUE(LoadScenarioText(*engine, scenario)) << engine->loadError;
    Forces& f = *engine;
    const int dayTurn = engine->parameters.values.dayTurn;
    const Date first = f;
    Date last = first;
    // Turn 1 begins at the start date, so turn n begins n - 1 turns later. With 20 turns of 15
    // minutes, the last would begin 285 minutes after the first.
    last.AddMinutes((f.lastTurn - 1) * dayTurn);
    // Counted forward from the start, as the clock never runs backwards; the
    // arrival's own turn is one of those it fights.
    Date lastArrival = first;
    // The latest arrival leaves twelve turns, or half the battle if that is shorter. With 40 turns
    // the offset is 28, so the group comes in on turn 29 and fights turns 29 to 40. With 10 turns
    // the offset is 5, which leaves turns 6 to 10.
    lastArrival.AddMinutes((f.lastTurn - std::min(12, f.lastTurn / 2)) * dayTurn);
    ASSERT_LT(lastArrival, last);
    const auto onEdgeRoad = [&f](int x, int y) {
        bool road = false;
        // One side carrying any of the feature kinds 0 to 3 is enough for the hex to count as
        // having a road.
        for (int k = 0; k < 4; ++k) {
            road = road || !f.FeatureSidesAt(x, y, k).IsEmpty();
        }
        const bool edge = x == 0 || y == 0 || x == f.Width() - 1 || y == f.Height() - 1;
        return edge && road && f.TerrainAt(x, y) != kWater;
    };
    const auto holdable = [&f](int x, int y) {
        return f.TerrainAt(x, y) != kWater && f.TerrainAt(x, y) != kBlocked;
    };
    for (const ReinforcementEntry& entry : f.reinforcements) {
        // Packs the hex into one number for the failure message: hex (12, 7) shows as 1207.
        SCOPED_TRACE(entry.stack.hex.x * 100 + entry.stack.hex.y);
        EXPECT_TRUE(first <= entry.date && entry.date <= lastArrival)
            << "half the battle, or twelve turns, left to fight";
        EXPECT_TRUE(onEdgeRoad(entry.stack.hex.x, entry.stack.hex.y));
        // The alternative entry hexes must meet the same conditions as the main one, since the
        // group may come in there instead.
        for (const ArrivalHex& other : entry.hexes) {
            EXPECT_TRUE(onEdgeRoad(other.x, other.y)) << other.x << " " << other.y;
        }
    }
    for (const ReleaseEntry& entry : f.releases) {
        EXPECT_TRUE(first <= entry.date && entry.date <= last);
    }
    for (const WithdrawalEntry& entry : f.withdrawals) {
        EXPECT_TRUE(first <= entry.date && entry.date <= last);
    }
    for (int x = 0; x < f.Width(); ++x) {
        for (int y = 0; y < f.Height(); ++y) {
            SCOPED_TRACE(x * 100 + y);
            const int value = f.objectives(x, y).value;
            // A hex with value 0 and no units is not checked at all, so water and blocked ground
            // are free to lie anywhere else.
            if (value > 0 || f.HexHasUnits(x, y)) {
                EXPECT_TRUE(holdable(x, y));
            }
            if (value < 0) {
                EXPECT_TRUE(onEdgeRoad(x, y)) << "an exit hex";
            }
        }
    }
    for (int i = 0; i < f.aiScriptCount; ++i) {
        const AIScript& script = f.aiScripts[static_cast<std::size_t>(i)];
        // A script is chosen for the battle, so it gives both sides their task.
        int ordered[2] = {0, 0};
        for (const AIScriptOrder& order : script.orders) {
            // The item is dereferenced on the next line, so a missing one has to end the test.
            ASSERT_NE(order.item, nullptr);
            ++ordered[SideOfForce(order.item->force)];
            EXPECT_GT(f.objectives(order.target.x, order.target.y).value, 0)
                << script.name.c_str() << " aims at " << order.target.x << " " << order.target.y;
            EXPECT_TRUE(first <= order.date && order.date <= last);
        }
        EXPECT_GT(ordered[0], 0) << script.name.c_str();
        EXPECT_GT(ordered[1], 0) << script.name.c_str();
    }
}

TEST_P(EveryBundledScenario, SavesAndLoadsBackByteForByte) {
    ASSERT_TRUE(LoadScenarioText(*engine, scenario)) << engine->loadError;
    const std::string first = ScenarioText(*engine);
    // The file goes on after the part a save writes, so it is compared over the length of the
    // written text. A file shorter than that yields a shorter string and fails.
    EXPECT_EQ(first, scenario.substr(0, first.size()))
        << "the scenario is written as a save writes";
    auto again = std::make_unique<Control>();
    // A second engine shows that the text alone carries the state; reloading into the first could
    // hide a field that was not written.
    ASSERT_TRUE(LoadScenarioText(*again, first)) << again->loadError;
    EXPECT_EQ(ScenarioText(*again), first);
}

// The shell's file-selection preview reads the designer and description lines
// that follow the A/I scripts.
TEST_P(EveryBundledScenario, EndsWithTheDesignerAndADescription) {
    ASSERT_TRUE(LoadScenarioText(*engine, scenario));
    // What lies past the written part is the tail under test. This relies on the written text
    // being no longer than the file, since substr throws when its start is past the end.
    const std::string rest = scenario.substr(ScenarioText(*engine).size());
    const std::size_t designerEnd = rest.find('\n');
    ASSERT_NE(designerEnd, std::string::npos);
    // The position of the first line end equals the length of the designer line, so that line
    // needs at least six characters.
    EXPECT_GT(designerEnd, 5u);
    EXPECT_GT(rest.size() - designerEnd, 100u);
}

TEST_F(BundledScenarioTest, TheFirstMovementPhaseFixesTheFrenchTrain) {
    ASSERT_TRUE(LoadScenarioText(*engine, scenario));
    // A fixed seed before the phase work keeps the report the same from run to run, which the
    // exact string comparison needs.
    SetRandomSeed(1811, false);
    List<Hex> hexes;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    EXPECT_EQ(engine->PhaseReports(hexes, arrivals, released, withdrawn),
              "***** Units that have been fixed *****\n    I Corps Train\n");
    EXPECT_EQ(ListCount(hexes), 1);
}

// The small battle to learn on and the large one at full scale: their size,
// their crossings and what each side is given to do.
struct BattleShape {
    const char* file;
    int width, height;
    int minPieces, maxPieces; // a side's leaders, units and trains, arrivals included
    int minTurns, maxTurns;
    int minObjectives;
    int minBridges, minFords;
    bool schedules; // releases, withdrawals, exit hexes and night at the end
};

class BattleShapeTest : public BundledScenarioTest,
                        public ::testing::WithParamInterface<BattleShape> {
protected:
    BattleShapeTest() : BundledScenarioTest(GetParam().file) {}
};

// The values are matched to the fields by position. Tolbury reads as 30 by 24 hexes, 16 to 25
// pieces a side, 10 to 14 turns, at least 2 objectives, 1 bridge and 1 ford, and no schedules.
INSTANTIATE_TEST_SUITE_P(
    NewBattles, BattleShapeTest,
    ::testing::Values(BattleShape{"Tolbury.scn", 30, 24, 16, 25, 10, 14, 2, 1, 1, false},
                      BattleShape{"Halvering.scn", 80, 60, 240, 300, 30, 40, 6, 3, 3, true}));

TEST_P(BattleShapeTest, HasTheSizeCrossingsAndTasksItWasMadeFor) {
    const BattleShape& shape = GetParam();
    ASSERT_TRUE(NewBattle()) << engine->loadError;
    Forces& f = *engine;
    EXPECT_EQ(f.Width(), shape.width);
    EXPECT_EQ(f.Height(), shape.height);
    EXPECT_GE(f.lastTurn, shape.minTurns);
    EXPECT_LE(f.lastTurn, shape.maxTurns);
    int pieces[2] = {0, 0};
    int trains[2] = {0, 0};
    int arrivals[2] = {0, 0};
    // Shared by the units on the map and those still to arrive, so that both enter the same limits
    // on pieces and trains.
    const auto count = [&](const UnitState& unit) {
        const int side = SideOfForce(unit.item->force);
        ++pieces[side];
        trains[side] += UnitRole::IsSupply(unit) ? 1 : 0;
    };
    int toTake[2] = {0, 0};
    int exits[2] = {0, 0};
    int bridges = 0;
    int fords = 0;
    for (int x = 0; x < f.Width(); ++x) {
        for (int y = 0; y < f.Height(); ++y) {
            for (const UnitState& unit : f.stacks(x, y)) {
                count(unit);
            }
            const ObjectiveRecord& objective = f.objectives(x, y);
            const int owner = SideOfForce(objective.owner);
            if (objective.value > 0 && owner >= 0) {
                ++toTake[OtherSide(owner)];
            } else if (objective.value < 0 && owner >= 0) {
                ++exits[owner];
            }
            const bool bridge = f.bridges(x, y).strength > 0;
            bridges += bridge ? 1 : 0;
            // A ford is a water hex with feature kind 0 on a side and no standing bridge. Testing
            // the bridge first keeps a bridged water hex from counting twice.
            fords += !bridge && f.TerrainAt(x, y) == kWater && !f.FeatureSidesAt(x, y, 0).IsEmpty()
                         ? 1
                         : 0;
        }
    }
    for (const ReinforcementEntry& entry : f.reinforcements) {
        for (const UnitState& unit : entry.stack.units) {
            count(unit);
        }
        // Each entry counts once, for the side of its first unit, however many units it brings.
        // The entry must hold at least one unit, because begin() is dereferenced unchecked.
        ++arrivals[SideOfForce(entry.stack.units.begin()->item->force)];
    }
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_GE(pieces[side], shape.minPieces);
        EXPECT_LE(pieces[side], shape.maxPieces);
        EXPECT_GE(trains[side], 1);
        EXPECT_GE(arrivals[side], 1) << "a reinforcement for each side";
        // Without schedules the minimum is 0, so this line then passes for any count.
        EXPECT_GE(exits[side], shape.schedules ? 1 : 0);
    }
    EXPECT_GE(toTake[0] + toTake[1], shape.minObjectives);
    // Side 0 must have an objective to take; the sum above could otherwise be met by side 1 alone.
    EXPECT_GE(toTake[0], 1) << "the attacker has ground to take";
    EXPECT_GE(bridges, shape.minBridges);
    EXPECT_GE(fords, shape.minFords);
    EXPECT_GE(f.aiScriptCount, 2);
    if (shape.schedules) {
        EXPECT_FALSE(f.releases.IsEmpty());
        EXPECT_FALSE(f.withdrawals.IsEmpty());
        while (engine->turn < f.lastTurn) {
            // The assertion also ends the loop: if the battle stopped advancing before its last
            // turn, the turn would not grow and the loop would run on forever.
            ASSERT_TRUE(engine->AdvancePhase());
        }
        EXPECT_TRUE(engine->IsNight()) << "the last turn falls after dark";
        // The day's weather turns, by its chances, on one of a few seeds,
        // with each phase's work done as play does it.
        bool turned = false;
        for (std::uint32_t seed = 1; seed <= 5 && !turned; ++seed) {
            // Each seed needs a battle from its opening, since the previous one has been played
            // forward. Replacing the engine destroys the battle that f refers to, so from here on
            // the code must go through engine.
            engine = std::make_unique<Control>();
            ASSERT_TRUE(NewBattle());
            const int opening = engine->weather;
            // Seeding after the load keeps any dice rolled while loading from shifting the
            // sequence that the phases use.
            SetRandomSeed(seed, false);
            List<Hex> hexes;
            List<Hex> routPath;
            List<Arrival> arrivals;
            List<int> released;
            List<int> withdrawn;
            // AdvancePhase moves the clock and NextPhase then does the work of the new phase, so
            // the order matters. The loop stops at the first change of weather or when the battle
            // can advance no further, and then the next seed is tried.
            while (!turned && engine->AdvancePhase()) {
                engine->NextPhase(hexes, routPath, arrivals, released, withdrawn);
                turned = engine->weather != opening;
            }
        }
        EXPECT_TRUE(turned) << "the weather changes over the day";
    }
}

class AldmoorScenarioTest : public BundledScenarioTest {
protected:
    AldmoorScenarioTest() : BundledScenarioTest("Aldmoor.scn") {}

    // The hexes of a side, and the distance from a hex to the nearest of them.
    std::vector<Hex> HexesOf(int side) const {
        std::vector<Hex> hexes;
        for (int x = 0; x < engine->Width(); ++x) {
            for (int y = 0; y < engine->Height(); ++y) {
                if (engine->SideOfHex(x, y) == side) {
                    hexes.emplace_back(x, y);
                }
            }
        }
        return hexes;
    }
    bool SeesAnEnemy(const Hex& from, const std::vector<Hex>& enemy, int range) {
        for (const Hex& h : enemy) {
            // The cheaper distance test comes first, so a line of sight is worked out just for
            // hexes within range.
            if (HexDistance(from, h) <= range && engine->CanSee(from, h, false)) {
                return true;
            }
        }
        return false;
    }
    static int Nearest(const Hex& from, const std::vector<Hex>& hexes) {
        // The start value, 1048576, is larger than any distance on these maps. An empty list
        // returns it, and the range checks then fail as they should.
        int best = 1 << 20;
        for (const Hex& h : hexes) {
            best = std::min(best, HexDistance(from, h));
        }
        return best;
    }
};

// The action begins in contact: battalions next to each other, more within
// musket range, and every battery within its own range of the enemy, with
// a target in sight.
TEST_F(AldmoorScenarioTest, BeginsInContact) {
    ASSERT_TRUE(NewBattle()) << engine->loadError;
    EXPECT_EQ(engine->title, "The Fight for Aldmoor");
    int musket = 0;
    int musketRange = 0;
    // Called for the range it stores in the second argument; the returned value is not needed.
    engine->parameters.WeaponMaxRange('M', musketRange);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const std::vector<Hex> enemy = HexesOf(OtherSide(side));
        int adjacent = 0;
        int batteries = 0;
        for (const Hex& h : HexesOf(side)) {
            const int d = Nearest(h, enemy);
            adjacent += d == 1 ? 1 : 0;
            // Adjacent hexes are left out here because they are counted above. Unlike adjacent,
            // this total runs over both sides.
            musket += d > 1 && d <= musketRange ? 1 : 0;
            for (const UnitState& unit : engine->stacks(h.x, h.y)) {
                if (UnitRole::IsArtillery(unit)) {
                    int cache = 0;
                    const int range =
                        engine->parameters.WeaponMaxRange(unit.item->WeaponCode(), cache).longest;
                    // The distance is to the nearest enemy hex, so it proves that something is in
                    // range; the sight check below may be met by a different hex.
                    EXPECT_LE(d, range) << unit.item->name.c_str();
                    EXPECT_GT(d, 3) << "a battery out of musket range";
                    EXPECT_TRUE(SeesAnEnemy(h, enemy, range))
                        << unit.item->name.c_str() << " has a target in sight";
                    ++batteries;
                }
            }
        }
        EXPECT_GE(adjacent, 2);
        EXPECT_GE(batteries, 1);
    }
    EXPECT_GE(musket, 4);
}

// Between the sides lie the village, the woods below Cold Ridge and Signal
// Hill, and the Allied light cavalry behind the hill is held until found.
TEST_F(AldmoorScenarioTest, GroundAndHeldCavalry) {
    ASSERT_TRUE(NewBattle()) << engine->loadError;
    EXPECT_EQ(engine->TerrainAt(40, 17), kVillage);
    EXPECT_EQ(engine->SideOfHex(40, 17), 1);
    EXPECT_EQ(engine->TerrainAt(48, 17), kForest);
    // The margins are strict: the hex at (44, 8) must stand more than 40 above (40, 9) and more
    // than 20 above (48, 8).
    EXPECT_GT(engine->ElevationAt(44, 8), engine->ElevationAt(40, 9) + 40);
    EXPECT_GT(engine->ElevationAt(44, 8), engine->ElevationAt(48, 8) + 20);
    int held = 0;
    for (const UnitState& unit : engine->stacks(48, 8)) {
        held += unit.Has(UnitFlag::Fixed) ? 1 : 0;
    }
    EXPECT_EQ(held, 1);
    EXPECT_EQ(ListCount(engine->releases), 1);
    EXPECT_EQ(ListCount(engine->reinforcements), 2);
}

} // namespace
