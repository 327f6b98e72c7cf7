// garvessa-tool ai step: the step of the phase run action by action on the
// small battles of tests/data/ai.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/Ai/Control.h"
#include "src/Units/UnitFlag.h"
#include "src/util/HexGeometry.h"
#include "tests/support/AiHome.h"
#include "tests/support/BattleFixtures.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::OutputLines;
using testing_support::RunTool;
using testing_support::ToolRun;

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
        engine->SetAutomatic(0, false);
        AIOrder order;
        order.organisation = engine->orderOfBattle.FindItemByPath("1");
        ASSERT_NE(order.organisation, nullptr);
        order.SetOrder(AIOrder::kAttack, 4, 5, 0);
        engine->orderBook.ReplaceBack(order);
        engine->RebuildAreas(0);
        engine->StartFirstOrder();
        home.Write(relative, testing_support::SaveText(*engine));
    }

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
    EXPECT_EQ(lines[0].substr(lines[0].rfind(" @ ")), lines[1].substr(lines[1].rfind(" @ ")));
    EXPECT_EQ(lines.back(), "end") << run.out;
    EXPECT_EQ(Step(InHome("Saves/melee.btl") + " --seed 7").out, run.out);
}

TEST_F(AiStepCommandTest, TheMeleeScenarioIsPlannedAndFought) {
    // The scenario's script orders the brigade to attack; the train in front
    // holds no formed troops, so the stack turns on the defended hex beside it.
    const ToolRun run = Step("Scenarios/melee.scn --seed 3");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0], "> Melee attack by /     General Aubry /     1er Ligne /     3e Hussards / "
                        "against defenders at (5, 6) @ 5,6");
    EXPECT_EQ(lines[1].rfind("= ", 0), 0u) << run.out;
    EXPECT_EQ(lines[1].substr(lines[1].size() - 6), " @ 5,6") << run.out;
    EXPECT_EQ(lines[2], "end");
    EXPECT_EQ(Step("Scenarios/melee.scn --seed 3").out, run.out);
    const ToolRun fogged = Step("Scenarios/melee.scn --seed 3 --fog");
    EXPECT_EQ(OutputLines(fogged.out)[0], "> Melee attack by / against defenders at (5, 6) @ 5,6");
}

TEST_F(AiStepCommandTest, TheFireScenarioFiresEachUnitOnce) {
    const ToolRun run = Step("Scenarios/fire.scn --seed 5");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 7u) << run.out;
    EXPECT_EQ(lines[0], "> Firing unit at (2, 8) /     Batterie Vinet / Target unit at (4, 5) /   "
                        "  Royal Scots @ 2,8 4,5");
    EXPECT_EQ(lines[1].rfind("= ", 0), 0u) << run.out;
    EXPECT_EQ(lines[1].substr(lines[1].size() - 10), " @ 2,8 4,5") << run.out;
    EXPECT_EQ(lines[2].rfind("> Firing unit at (4, 7) /     1er Ligne / ", 0), 0u) << run.out;
    EXPECT_EQ(lines[6], "end");
    EXPECT_EQ(Step("Scenarios/fire.scn --seed 5").out, run.out);
    const ToolRun fogged = Step("Scenarios/fire.scn --seed 5 --fog");
    EXPECT_EQ(OutputLines(fogged.out)[0],
              "> Firing unit at (2, 8) / Target unit at (4, 5) @ 2,8 4,5");
}

TEST_F(AiStepCommandTest, FogLeavesTheUnitsOutAndMaxStops) {
    WriteOrderedBattle("Saves/melee.btl", testing_support::AiDataText("Scenarios/melee.scn"));
    const ToolRun fogged = Step("--fog " + InHome("Saves/melee.btl") + " --max 1");
    ASSERT_EQ(fogged.code, 0) << fogged.err;
    const std::vector<std::string> lines = OutputLines(fogged.out);
    ASSERT_EQ(lines.size(), 3u) << fogged.out;
    EXPECT_EQ(lines[0].rfind("> Melee attack by / against defenders at (", 0), 0u) << fogged.out;
    EXPECT_EQ(lines[2], "stopped");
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
    EXPECT_EQ(testing_support::SaveText(*engine), saved);
    const AIOrderBook::Node* brigade =
        engine->orderBook.Find(engine->orderOfBattle.FindItemByPath("1"));
    ASSERT_NE(brigade, nullptr);
    EXPECT_EQ(brigade->value.kind, AIOrder::kAttack);
    // Nothing is left to melee with: the step ends at once.
    EXPECT_EQ(Step(InHome("Saves/after.btl")).out, "end\n");
}

TEST_F(AiStepCommandTest, AMovementPhaseRunsTheMovementStep) {
    const std::string movement =
        testing_support::Replaced(testing_support::AiDataText("Scenarios/melee.scn"),
                                  "1811 6 17 10 0 0 3 1 8", "1811 6 17 10 0 0 0 1 8");
    WriteOrderedBattle("Saves/moving.btl", movement);
    const ToolRun run = Step(InHome("Saves/moving.btl") + " --seed 4");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "end");
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("> ", 0), 0u) << lines[i];
        EXPECT_NE(lines[i].find(" @"), std::string::npos) << lines[i];
    }
    EXPECT_EQ(Step(InHome("Saves/moving.btl") + " --seed 4").out, run.out);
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
        EXPECT_EQ(run.err, c.error) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
    }
}

// ---- The charge scenario: mounted hussars three hexes below a lone battery ----

TEST_F(AiStepCommandTest, TheChargeScenarioLoadsAndResavesToItself) {
    const ToolRun run = RunTool(home, "battle resave Scenarios/charge.scn " + InHome("re.scn"));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(home.Read("re.scn"), testing_support::AiDataText("Scenarios/charge.scn"));
}

TEST_F(AiStepCommandTest, TheHussarsChargeUpToTheBattery) {
    const Hex battery(4, 4);
    const ToolRun run = Step("Scenarios/charge.scn --seed 3 --save " + InHome("charged.btl"));
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_GE(lines.size(), 2u) << run.out;
    // The first action is the charge from the hussars' hex, straight up.
    EXPECT_EQ(lines[0].rfind("> Moving units at (4, 7) / ", 0), 0u) << run.out;
    EXPECT_NE(lines[0].find("    5e Hussards / "), std::string::npos) << run.out;
    EXPECT_NE(lines[0].find("    7e Hussards / "), std::string::npos) << run.out;
    EXPECT_NE(lines[0].find(" / to hex at (4, 5) @ 4,7 4,6 4,5"), std::string::npos) << run.out;
    EXPECT_EQ(lines.back(), "end") << run.out;
    EXPECT_EQ(Step("Scenarios/charge.scn --seed 3").out, run.out);

    auto engine = std::make_unique<Control>();
    ASSERT_TRUE(testing_support::LoadText(*engine, home.Read("charged.btl"))) << engine->loadError;
    const Hex beside(4, 5);
    ASSERT_EQ(HexDistance(beside, battery), 1);
    int charging = 0;
    for (const UnitState& unit : engine->stacks(beside.x, beside.y)) {
        charging += unit.Has(UnitFlag::Charging) ? 1 : 0;
    }
    EXPECT_EQ(charging, 2);
    EXPECT_EQ(ListCount(engine->stacks(battery.x, battery.y)), 1) << "the battery stands";
}

// ---- end of the charge scenario ----

} // namespace
