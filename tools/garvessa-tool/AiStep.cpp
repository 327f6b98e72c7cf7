// garvessa-tool ai step: the computer opponent's step of the phase, run one
// action at a time as the shell's step loop runs it, each action and its
// resolution printed on one line.
#include <iostream>
#include <string>
#include <vector>

#include "AiCommand.h"
#include "BattleFiles.h"
#include "BattleOptions.h"
#include "src/Ai/Control.h"
#include "src/Units/OptionalRules.h"

namespace ai_tool {

namespace {

enum class StepKind { Movement, Fire, Melee };

StepKind StepKindOf(const Control& engine) {
    const int phase = engine.CurrentPhase();
    if ((engine.rules & OptionalRule::Phases) != 0) {
        return phase == 0 ? StepKind::Movement : phase == 3 ? StepKind::Melee : StepKind::Fire;
    }
    return phase == 3 ? StepKind::Melee : StepKind::Movement;
}

// One line: the line breaks as " / ", the last one dropped, then the hexes.
std::string Line(const char* lead, const CharString& text, const Hex* hexes, int count) {
    std::string body = text.c_str();
    if (!body.empty() && body.back() == '\n') {
        body.pop_back();
    }
    std::string line = lead;
    for (const char c : body) {
        line += c == '\n' ? std::string(" / ") : std::string(1, c);
    }
    line += " @";
    for (int i = 0; i < count; ++i) {
        line += " " + std::to_string(hexes[i].x) + "," + std::to_string(hexes[i].y);
    }
    return line;
}

// One melee declared and resolved; false when none is left.
bool MeleeAction(Control& engine) {
    Hex hex;
    const CharString message = engine.NextMelee(hex);
    if (message.Length() == 0) {
        return false;
    }
    std::cout << Line("> ", message, &hex, 1) << '\n';
    Hex resolved;
    const CharString report = engine.ResolveMelee(resolved);
    std::cout << Line("= ", report, &resolved, 1) << '\n';
    return true;
}

// The shell's report loop: each pending opportunity fire resolved and shown,
// then the next one looked for.
void ReportOpportunityFire(Control& engine) {
    const Hex target = engine.tripTargetHex;
    while (engine.HasTripFire()) {
        const Hex firing = engine.tripFiringHex;
        const CharString report = engine.ResolveTripFire();
        std::cout << Line("! ", report, &firing, 1) << '\n';
        engine.FindTripFire(target);
    }
}

// One fire chosen and resolved, with its firing and target hexes; false when
// none is left.
bool FireAction(Control& engine) {
    Hex firing, target;
    int position = 0;
    const CharString message = engine.NextFire(firing, target, position, false);
    if (message.Length() == 0) {
        return false;
    }
    const Hex chosen[] = {firing, target};
    std::cout << Line("> ", message, chosen, 2) << '\n';
    Hex firedFrom, firedAt;
    const CharString report = engine.ResolveFire(firedFrom, firedAt);
    const Hex resolved[] = {firedFrom, firedAt};
    std::cout << Line("= ", report, resolved, 2) << '\n';
    return true;
}

// One move, with the hexes it went through.
bool MoveAction(Control& engine) {
    List<Hex> hexes;
    const CharString message = engine.NextMoveAction(hexes);
    if (message.Length() == 0) {
        return false;
    }
    const std::vector<Hex> path(hexes.begin(), hexes.end());
    std::cout << Line("> ", message, path.data(), static_cast<int>(path.size())) << '\n';
    return true;
}

bool Action(Control& engine, StepKind kind) {
    switch (kind) {
    case StepKind::Melee:
        return MeleeAction(engine);
    case StepKind::Movement:
        return MoveAction(engine);
    case StepKind::Fire:
        return FireAction(engine);
    }
    return false;
}

// The planning of the phase's start; an organisation under a chosen leader
// keeps the order planned for it, as when the person accepts it.
void PlanPhase(Control& engine) {
    AIOrder order;
    List<AIOrder> scratch;
    while (engine.Need(order, scratch)) {
        engine.PlaceOrders(order, scratch);
        ListClear(scratch);
    }
}

int Step(Session& session) {
    if (!session.operands.empty()) {
        return UsageFail("step");
    }
    std::uint32_t most = 0;
    const auto max = session.options.find("--max");
    const bool capped = max != session.options.end();
    if (capped && !tool::ParseUnsigned(max->second, false, most)) {
        return tool::Fail("--max: '" + max->second + "' is not a number");
    }
    Control& engine = session.engine;
    if (session.options.count("--fog") != 0) {
        engine.SetAIFogOfWar(engine.SideToMove(), true);
    }
    PlanPhase(engine);
    const StepKind kind = StepKindOf(engine);
    engine.opportunityFireCallback = [&engine] { ReportOpportunityFire(engine); };
    std::uint32_t actions = 0;
    bool stopped = false;
    for (;;) {
        stopped = capped && actions >= most;
        if (stopped || !Action(engine, kind)) {
            break;
        }
        ++actions;
    }
    engine.opportunityFireCallback = nullptr;
    std::cout << (stopped ? "stopped" : "end") << '\n';
    const auto save = session.options.find("--save");
    if (save != session.options.end()) {
        std::string error;
        if (!tool::SaveBattle(engine, save->second, error)) {
            return tool::Fail(error);
        }
    }
    return 0;
}

// A scenario starts with both sides played by the A/I.
tool::ScenarioStart AutomaticStart() {
    tool::ScenarioStart start;
    start.control.modes[0] = Control::kAutomatic;
    start.control.modes[1] = Control::kAutomatic;
    return start;
}

const RegisterSubcommand registration(
    "step", "",
    "plans the side to move (a scenario opens with both sides automatic; --fog gives the side "
    "to move's A/I fog of war), then runs the step of the phase one action at a time, until "
    "none is left ('end') or after --max actions ('stopped'): '> ' the action's message, '= ' "
    "its resolution, line breaks shown as ' / ', then '@' and the hexes; --save writes the "
    "battle afterwards",
    Step, FileUse::Battle, {"--max", "--save"}, AutomaticStart(), {"--fog"});

} // namespace

} // namespace ai_tool
