// garvessa-tool ai step: the step of the phase run action by action on the
// small battles of tests/data/ai.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "src/Ai/Control.h"
#include "src/Units/UnitFlag.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"
#include "tests/support/AiHome.h"
#include "tests/support/BattleFixtures.h"
#include "tests/support/BundledData.h"
#include "tests/support/MoveStepTexts.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::OutputLines;
using testing_support::RunTool;
using testing_support::ToolRun;

// Each hex's distance to the nearest enemy, as `ai maps` prints it, by row.
std::vector<std::vector<int>> DistanceRows(const std::string& text) {
    // The result is indexed by row first, then by column: the hex x, y is found at rows[y][x].
    std::vector<std::vector<int>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        rows.emplace_back();
        for (int d = 0; words >> d;) {
            rows.back().push_back(d);
        }
    }
    return rows;
}

// The hexes after " @" of an output line.
std::vector<Hex> LineHexes(const std::string& line) {
    std::vector<Hex> hexes;
    // The last " @" is taken and its two characters skipped, so the line must contain one. From "@
    // 4,7 4,6 4,5" the loop makes three hexes in the order of the path, and it ends where no
    // further pair can be read.
    std::istringstream in(line.substr(line.rfind(" @") + 2));
    int x = 0;
    int y = 0;
    char comma = 0;
    while (in >> x >> comma >> y) {
        hexes.emplace_back(x, y);
    }
    return hexes;
}

// The tests run small battles from the fixture's home and judge the step by its printed lines: ">
// " opens an action, "= " the result of a fight, "! " opportunity fire, and the last line tells
// how the run ended.
class AiStepCommandTest : public ::testing::Test {
protected:
    std::string InHome(const std::string& relative) const {
        return "'" + (home.Path() / relative).string() + "'";
    }

    // The melee scenario as a saved battle whose French brigade, played by
    // the A/I, holds an attack order over the hexes of its units.
    void WriteOrderedBattle(const std::string& relative, const std::string& scenario) {
        auto engine = std::make_unique<Control>();
        ASSERT_TRUE(testing_support::LoadScenarioText(*engine, scenario));
        // Side 0 goes to the computer with fog off, so the unit names can appear in the lines the
        // tests read.
        engine->SetAutomatic(0, false);
        AIOrder order;
        order.organisation = engine->orderOfBattle.FindItemByPath("1");
        ASSERT_NE(order.organisation, nullptr);
        order.SetOrder(AIOrder::kAttack, 4, 5, 0);
        engine->orderBook.ReplaceBack(order);
        // The areas are rebuilt after the order is in the book, and the order is started before
        // the save, so the file holds a battle whose attack is already under way.
        engine->RebuildAreas(0);
        engine->StartFirstOrder();
        home.Write(relative, testing_support::SaveText(*engine));
    }

    // A path such as Scenarios/melee.scn is passed as written, while a file named through InHome
    // is given in full.
    ToolRun Step(const std::string& args) const { return RunTool(home, "ai step " + args); }

    testing_support::AiHome home;
};

TEST_F(AiStepCommandTest, AMeleeIsDeclaredResolvedAndRepeatsForASeed) {
    WriteOrderedBattle("Saves/melee.btl", testing_support::AiDataText("Scenarios/melee.scn"));
    const ToolRun run = Step(InHome("Saves/melee.btl") + " --seed 7");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_GE(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0].rfind("> Melee attack by / ", 0), 0u) << run.out;
    EXPECT_NE(lines[0].find(" / against defenders at ("), std::string::npos) << run.out;
    EXPECT_NE(lines[0].find("1er Ligne"), std::string::npos) << run.out;
    EXPECT_EQ(lines[1].rfind("= ", 0), 0u) << run.out;
    // The text from the last " @ " on lists the hexes, so the result must name the same hexes as
    // the attack it belongs to.
    EXPECT_EQ(lines[0].substr(lines[0].rfind(" @ ")), lines[1].substr(lines[1].rfind(" @ ")));
    EXPECT_EQ(lines.back(), "end") << run.out;
    // The battle file is only read here, as no --save is given, so the second run starts from the
    // same state and must repeat the first to the letter.
    EXPECT_EQ(Step(InHome("Saves/melee.btl") + " --seed 7").out, run.out);
}

TEST_F(AiStepCommandTest, TheMeleeScenarioIsPlannedAndFought) {
    // The scenario's script orders the brigade to attack; the train in front
    // holds no formed troops, so the stack turns on the defended hex beside it.
    const ToolRun run = Step("Scenarios/melee.scn --seed 3");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    // One attack, its result and the end.
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0], "> Melee attack by /     General Aubry /     1er Ligne /     3e Hussards / "
                        "against defenders at (5, 6) @ 5,6");
    EXPECT_EQ(lines[1].rfind("= ", 0), 0u) << run.out;
    // " @ 5,6" is six characters long. The wording of the result before it is left open, since it
    // depends on the dice.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 6), " @ 5,6") << run.out;
    EXPECT_EQ(lines[2], "end");
    EXPECT_EQ(Step("Scenarios/melee.scn --seed 3").out, run.out);
    const ToolRun fogged = Step("Scenarios/melee.scn --seed 3 --fog");
    // Under fog the same attack is made for the same seed. Only the names between the slashes are
    // gone, and the hexes stay.
    EXPECT_EQ(OutputLines(fogged.out)[0], "> Melee attack by / against defenders at (5, 6) @ 5,6");
}

TEST_F(AiStepCommandTest, TheFireScenarioFiresEachUnitOnce) {
    const ToolRun run = Step("Scenarios/fire.scn --seed 5");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    // Three shots with a line for the action and one for the result, then the end: 2 * 3 + 1 = 7.
    ASSERT_EQ(lines.size(), 7u) << run.out;
    EXPECT_EQ(lines[0], "> Firing unit at (2, 8) /     Batterie Vinet / Target unit at (4, 5) /   "
                        "  Royal Scots @ 2,8 4,5");
    EXPECT_EQ(lines[1].rfind("= ", 0), 0u) << run.out;
    // The hexes are the firing one and then the target, ten characters in all, the same as in the
    // line above.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 10), " @ 2,8 4,5") << run.out;
    // The second shot comes from another unit on another hex, so the battery has not fired again.
    EXPECT_EQ(lines[2].rfind("> Firing unit at (4, 7) /     1er Ligne / ", 0), 0u) << run.out;
    EXPECT_EQ(lines[6], "end");
    EXPECT_EQ(Step("Scenarios/fire.scn --seed 5").out, run.out);
    const ToolRun fogged = Step("Scenarios/fire.scn --seed 5 --fog");
    EXPECT_EQ(OutputLines(fogged.out)[0],
              "> Firing unit at (2, 8) / Target unit at (4, 5) @ 2,8 4,5");
}

TEST_F(AiStepCommandTest, FogLeavesTheUnitsOutAndMaxStops) {
    WriteOrderedBattle("Saves/melee.btl", testing_support::AiDataText("Scenarios/melee.scn"));
    // The fog option stands before FILE and --max behind it; both places must work.
    const ToolRun fogged = Step("--fog " + InHome("Saves/melee.btl") + " --max 1");
    ASSERT_EQ(fogged.code, 0) << fogged.err;
    const std::vector<std::string> lines = OutputLines(fogged.out);
    // With a limit of 1 there is one attack, its result, and "stopped" in place of "end".
    ASSERT_EQ(lines.size(), 3u) << fogged.out;
    EXPECT_EQ(lines[0].rfind("> Melee attack by / against defenders at (", 0), 0u) << fogged.out;
    EXPECT_EQ(lines[2], "stopped");
    // A limit of 0 stops before the first action, so not even an attack that is ready to be made
    // is shown.
    const ToolRun none = Step(InHome("Saves/melee.btl") + " --max 0");
    EXPECT_EQ(none.out, "stopped\n");
}

TEST_F(AiStepCommandTest, TheSavedBattleLoadsBack) {
    WriteOrderedBattle("Saves/melee.btl", testing_support::AiDataText("Scenarios/melee.scn"));
    const ToolRun run = Step(InHome("Saves/melee.btl") + " --save " + InHome("Saves/after.btl"));
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string saved = home.Read("Saves/after.btl");
    auto engine = std::make_unique<Control>();
    ASSERT_TRUE(testing_support::LoadText(*engine, saved)) << engine->loadError;
    // Loading the saved battle and saving it again must give the same text, so the load lost
    // nothing that the save writes.
    EXPECT_EQ(testing_support::SaveText(*engine), saved);
    const AIOrderBook::Node* brigade =
        engine->orderBook.Find(engine->orderOfBattle.FindItemByPath("1"));
    ASSERT_NE(brigade, nullptr);
    // The brigade keeps its attack order after the melee; resolving the fight does not remove it
    // from the book.
    EXPECT_EQ(brigade->value.kind, AIOrder::kAttack);
    // Nothing is left to melee with: the step ends at once.
    EXPECT_EQ(Step(InHome("Saves/after.btl")).out, "end\n");
}

TEST_F(AiStepCommandTest, AMovementPhaseRunsTheMovementStep) {
    // The text differs from the melee scenario in one number, 3 turned into 0, and the battle then
    // runs the movement step. Replacing a longer piece of the line keeps the change from hitting
    // another 3.
    const std::string movement =
        testing_support::Replaced(testing_support::AiDataText("Scenarios/melee.scn"),
                                  "1811 6 17 10 0 0 3 1 8", "1811 6 17 10 0 0 0 1 8");
    WriteOrderedBattle("Saves/moving.btl", movement);
    const ToolRun run = Step(InHome("Saves/moving.btl") + " --seed 4");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "end");
    // Actions, and the opportunity fire a move draws.
    int moves = 0;
    // The last line is the end mark checked above, so the loop leaves it out.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const bool action = lines[i].rfind("> ", 0) == 0;
        // No "= " line may appear here: a move has no result line of its own.
        EXPECT_TRUE(action || lines[i].rfind("! ", 0) == 0) << lines[i];
        EXPECT_NE(lines[i].find(" @"), std::string::npos) << lines[i];
        // Other kinds of action are allowed but not counted. At least one must be a real move, or
        // the test would pass on a step that did nothing.
        moves += action && lines[i].rfind("> Moving units at ", 0) == 0 ? 1 : 0;
    }
    EXPECT_GT(moves, 0) << run.out;
    EXPECT_EQ(Step(InHome("Saves/moving.btl") + " --seed 4").out, run.out);
}

TEST_F(AiStepCommandTest, TheFixturesResaveToThemselves) {
    for (const char* name :
         {"melee.scn", "fire.scn", "square.scn", "ambush.scn", "charge.scn", "approach.scn"}) {
        SCOPED_TRACE(name);
        const std::string in = "Scenarios/" + std::string(name);
        // The copy gets another name, so the fixture in the home is not written over.
        const std::string out = "Scenarios/again-" + std::string(name);
        const ToolRun run = RunTool(home, "battle resave " + InHome(in) + " " + InHome(out));
        ASSERT_EQ(run.code, 0) << run.err;
        // The result is compared with the source text of the test data, so each fixture must be
        // written exactly as the engine would save it, spacing included.
        EXPECT_EQ(home.Read(out), testing_support::AiDataText(in));
    }
}

TEST_F(AiStepCommandTest, InfantryThreatenedByCavalryFormsSquare) {
    const ToolRun run = Step("Scenarios/square.scn --seed 2");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "end");
    int squares = 0;
    for (const std::string& line : lines) {
        if (line.rfind("> Changing into square at (4, 7) / ", 0) == 0) {
            ++squares;
            // The name follows the slash with five spaces, as each unit does in these lines.
            EXPECT_NE(line.find(" /     1er Ligne"), std::string::npos) << line;
            EXPECT_EQ(line.substr(line.size() - 6), " @ 4,7") << line;
        }
    }
    // Exactly one change: a battalion already in square must not be told to form it again during
    // the same step.
    EXPECT_EQ(squares, 1) << run.out;
    EXPECT_EQ(Step("Scenarios/square.scn --seed 2").out, run.out);
}

TEST_F(AiStepCommandTest, OpportunityFireIsResolvedAndShownBeforeTheMoveItFellOn) {
    // The battalion steps onto the knoll beside two British battalions. The
    // fire's draws come from the tool's fixed clock, so every run fires alike.
    // Each fire is shown as it happens, before the line of the move it fell on.
    const std::string args = "Scenarios/ambush.scn --seed 6 --save " + InHome("ambush.btl");
    const ToolRun run = Step(args);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "end");
    int fires = 0;
    int men = 0;
    // The end mark is left out, and the lines that are not fires are passed over; the moves are
    // looked at from the fire that precedes them.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("! ", 0) != 0) {
            continue;
        }
        ++fires;
        const std::string at = line.substr(line.rfind(" @ "));
        // The only hex listed is the one the fire came from, and the two British battalions stand
        // on 5,4 and 6,4.
        EXPECT_TRUE(at == " @ 5,4" || at == " @ 6,4") << "from a British hex: " << line;
        // The shell's short form: the loss with its word, or no effect.
        int count = 0;
        char word[8] = {};
        // Both a number and a word must be read for a loss: "! 25 Men" gives 2 and adds 25, while
        // "! No Effect" fails at the number and gives 0. The width of 7 leaves room for the
        // closing zero in the buffer of 8.
        if (std::sscanf(line.c_str(), "! %d %7s", &count, word) == 2) {
            EXPECT_TRUE(std::string(word) == "Men" || std::string(word) == "Man") << line;
            men += count;
        } else {
            EXPECT_EQ(line.rfind("! No Effect", 0), 0u) << line;
        }
        std::size_t move = i + 1;
        while (move < lines.size() && lines[move].rfind("! ", 0) == 0) {
            ++move;
        }
        // The move must have at least one line behind it, so the end mark cannot be taken for the
        // move.
        ASSERT_LT(move + 1, lines.size()) << "a move follows its fire: " << run.out;
        EXPECT_EQ(lines[move].rfind("> Moving ", 0), 0u) << lines[move];
        // The last hex of the path is where the stack ends up, here compared by its final four
        // characters.
        EXPECT_EQ(lines[move].substr(lines[move].size() - 4), " 5,5") << "onto the knoll";
    }
    // Without this the checks inside the loop could pass by not running at all.
    EXPECT_GT(fires, 0) << run.out;
    // The French foot, 1er Ligne's 600 men, lost what the reports say.
    auto engine = std::make_unique<Control>();
    ASSERT_TRUE(testing_support::LoadText(*engine, home.Read("ambush.btl"))) << engine->loadError;
    int strength = 0;
    for (int x = 0; x < engine->Width(); ++x) {
        for (int y = 0; y < engine->Height(); ++y) {
            for (const UnitState& unit : engine->stacks(x, y)) {
                // Leaders and other units that do not fight are left out, as the 600 men are those
                // of the battalion alone.
                if (UnitRole::SideOf(unit) == 0 && UnitRole::IsCombatUnit(unit)) {
                    strength += unit.strength;
                }
            }
        }
    }
    // Ties the printed reports to the saved state: were the reports to sum to 40 men, the file
    // would have to hold 560. A loss reported but not applied, or applied twice, breaks the sum.
    EXPECT_EQ(strength, 600 - men) << run.out;
    EXPECT_EQ(Step(args).out, run.out);
}

// Our scenario's first Movement Phase, played by the A/I on the moves built
// so far: each action a text of the step, the phase ended, the same for a
// seed, and under fog no name of the side's units.
TEST_F(AiStepCommandTest, OurScenariosFirstMovementPhaseEnds) {
    const std::string data = testing_support::BundledFile("").string();
    const std::string scenario =
        "--home '" + data + "' '" + data + "/Scenarios/VellCrossing.scn' --seed 3";
    const ToolRun run = Step(scenario);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "end");
    // Gathers the names shown without fog, to be searched for in the run with fog.
    std::set<std::string> names;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("! ", 0) == 0) {
            continue;
        }
        ASSERT_EQ(line.rfind("> ", 0), 0u) << line;
        // The check takes the text without its leading "> ".
        EXPECT_TRUE(testing_support::IsMoveStepText(line.substr(2))) << line;
        for (std::size_t at = line.find(" /     "); at != std::string::npos;
             at = line.find(" /     ", at + 1)) {
            // The separator is seven characters long, a space, a slash and five spaces, so the
            // name starts at at + 7. It ends at the next " / " or, when no further slash follows,
            // at the " @" before the hexes; npos is the largest value, so min then picks the
            // latter.
            const std::size_t from = at + 7;
            const std::size_t to = std::min(line.find(" / ", from), line.rfind(" @"));
            names.insert(line.substr(from, to - from));
        }
    }
    // An empty set would let the search for names under fog pass without testing anything.
    EXPECT_FALSE(names.empty()) << run.out;
    EXPECT_EQ(Step(scenario).out, run.out);
    const ToolRun fogged = Step(scenario + " --fog");
    ASSERT_EQ(fogged.code, 0) << fogged.err;
    const std::vector<std::string> foggedLines = OutputLines(fogged.out);
    EXPECT_EQ(foggedLines.back(), "end");
    for (const std::string& line : foggedLines) {
        // Only the action lines are held to the rule; the reports of opportunity fire and the end
        // mark are passed over.
        if (line.rfind("> ", 0) != 0) {
            continue;
        }
        EXPECT_EQ(line.find(" /     "), std::string::npos) << line;
        for (const std::string& name : names) {
            // Looks for the bare name as well, in case it appears without the separator that the
            // check before it looks for.
            EXPECT_EQ(line.find(name), std::string::npos) << name << " in " << line;
        }
    }
}

// The approach and line marches.
TEST_F(AiStepCommandTest, TheApproachScenarioMovesTheBrigadeNearerTheEnemy) {
    // The distances are taken from the scenario before the step runs. They serve as a fixed
    // measure for all its moves.
    const ToolRun maps = RunTool(home, "ai maps Scenarios/approach.scn");
    ASSERT_EQ(maps.code, 0) << maps.err;
    const std::vector<std::vector<int>> distance = DistanceRows(maps.out);
    ASSERT_EQ(distance.size(), 10u) << maps.out;
    // The row is y and the column x. The at calls throw for a hex outside the printed map instead
    // of reading past a row.
    const auto at = [&](const Hex& hex) { return distance.at(hex.y).at(hex.x); };

    const ToolRun run = Step("Scenarios/approach.scn --seed 2");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "end");
    int nearer = 0;
    for (const std::string& line : lines) {
        if (line.rfind("> Moving units at (", 0) != 0) {
            continue;
        }
        const std::vector<Hex> hexes = LineHexes(line);
        ASSERT_GE(hexes.size(), 2u) << line;
        // A move may end as far from the enemy as it began, for example when going round an
        // obstacle, but not farther away. Only the two ends count, so the path between them may
        // bend.
        EXPECT_LE(at(hexes.back()), at(hexes.front())) << line;
        // Counts the moves that truly gain ground. A move from distance 5 to 4 adds one, a move
        // from 5 to 5 adds nothing.
        nearer += at(hexes.back()) < at(hexes.front()) ? 1 : 0;
    }
    // A single move could be chance or one stack alone; at least two must bring their units
    // closer.
    EXPECT_GE(nearer, 2) << run.out;
    EXPECT_EQ(Step("Scenarios/approach.scn --seed 2").out, run.out);
}

TEST_F(AiStepCommandTest, OurScenariosFirstMovementPhaseMovesStacks) {
    const std::string data = testing_support::BundledFile("").string();
    const std::string scenario =
        "--home '" + data + "' '" + data + "/Scenarios/VellCrossing.scn' --seed 11";
    const ToolRun run = Step(scenario);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "end");
    int moves = 0;
    for (const std::string& line : lines) {
        if (line.rfind("> Moving units at (", 0) != 0) {
            continue;
        }
        ++moves;
        EXPECT_NE(line.find(" / to hex at ("), std::string::npos) << line;
        const std::vector<Hex> hexes = LineHexes(line);
        // A path lists the starting hex too, so even the shortest move has two entries.
        ASSERT_GE(hexes.size(), 2u) << line;
        for (std::size_t i = 1; i < hexes.size(); ++i) {
            // Neighbours in the list are compared in pairs: a path of three hexes gives two pairs.
            // A gap would mean that a hex of the march was left out of the line.
            EXPECT_EQ(HexDistance(hexes[i - 1], hexes[i]), 1) << "one hex a step: " << line;
        }
    }
    // Needed because the checks in the loop say nothing when no stack moves.
    EXPECT_GT(moves, 0) << run.out;
    EXPECT_EQ(Step(scenario).out, run.out);
}

TEST_F(AiStepCommandTest, BadArgumentsFail) {
    struct Case {
        const char* args;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"Scenarios/melee.scn --max x", "garvessa-tool: --max: 'x' is not a number\n"},
        {"Scenarios/melee.scn --max", "garvessa-tool: --max needs a value\n"},
        {"Scenarios/melee.scn extra", "garvessa-tool: usage: garvessa-tool ai step [OPTIONS] FILE "
                                      "[--max VALUE] [--save VALUE] [--fog]\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Step(c.args);
        EXPECT_EQ(run.code, 1) << c.args;
        // The whole error text is compared, newline included, so a changed usage line or an option
        // added to the command must be changed here as well.
        EXPECT_EQ(run.err, c.error) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
    }
}

// ---- The charge scenario: mounted hussars three hexes below a lone battery ----

TEST_F(AiStepCommandTest, TheHussarsChargeUpToTheBattery) {
    // The hex charged at. The hussars start on 4,7, three hexes away in the same column.
    const Hex battery(4, 4);
    const ToolRun run = Step("Scenarios/charge.scn --seed 3 --save " + InHome("charged.btl"));
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_GE(lines.size(), 2u) << run.out;
    // The first action is the charge from the hussars' hex, straight up.
    EXPECT_EQ(lines[0].rfind("> Moving units at (4, 7) / ", 0), 0u) << run.out;
    // Both regiments are looked for by name, which shows that the stack charges together and no
    // unit stays behind.
    EXPECT_NE(lines[0].find("    5e Hussards / "), std::string::npos) << run.out;
    EXPECT_NE(lines[0].find("    7e Hussards / "), std::string::npos) << run.out;
    // The path is 4,7, 4,6 and 4,5: two steps that end on the hex next to the battery and not on
    // its own.
    EXPECT_NE(lines[0].find(" / to hex at (4, 5) @ 4,7 4,6 4,5"), std::string::npos) << run.out;
    EXPECT_EQ(lines.back(), "end") << run.out;
    // This run leaves out --save, so equal output also shows that saving adds nothing to what is
    // printed.
    EXPECT_EQ(Step("Scenarios/charge.scn --seed 3").out, run.out);

    auto engine = std::make_unique<Control>();
    ASSERT_TRUE(testing_support::LoadText(*engine, home.Read("charged.btl"))) << engine->loadError;
    const Hex beside(4, 5);
    // Makes sure that the hex inspected is indeed the neighbour of the battery, so the count that
    // follows is about units in contact with it.
    ASSERT_EQ(HexDistance(beside, battery), 1);
    int charging = 0;
    for (const UnitState& unit : engine->stacks(beside.x, beside.y)) {
        charging += unit.Has(UnitFlag::Charging) ? 1 : 0;
    }
    // The two hussar regiments still carry the charging flag in the saved battle, so the charge is
    // not over when the step ends.
    EXPECT_EQ(charging, 2);
    // One unit is still on the battery's hex: the movement step brings the cavalry up to it but
    // does not fight the melee.
    EXPECT_EQ(ListCount(engine->stacks(battery.x, battery.y)), 1) << "the battery stands";
}

// ---- end of the charge scenario ----

} // namespace
