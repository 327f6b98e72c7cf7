#pragma once
// The shell's calls in a battle the computer opponent plays, without a
// window: the planning at the start of an A/I phase, one action of the
// phase's step kind per tick with the report loop of the opportunity fire it
// sets up, the phase advance and its work, and the end of the battle. The
// tool, the tests, the benchmarks and the shell's step loop drive it.
#include <functional>
#include <string>
#include <vector>

#include "common/addons/lib/CharString.h"
#include "src/Base/Hex.h"

class Control;

class AIDriver {
public:
    // What one tick does, by phase and rules word.
    enum class StepKind { Movement, Fire, Melee };
    // The texts a tick gives, in the order they come: an action chosen, its
    // resolution (fire and melee), and each opportunity fire it drew.
    enum class Text { Action, Resolution, OpportunityFire };
    using TextFn = std::function<void(Text, const CharString&, const std::vector<Hex>&)>;

    // Installs the opportunity-fire callback of the engine's movement layer.
    explicit AIDriver(Control& engine);
    // Takes the callback out again and leaves the A/I flag off.
    ~AIDriver();
    AIDriver(const AIDriver&) = delete;
    AIDriver& operator=(const AIDriver&) = delete;

    // With phases on: movement, fire in both fire phases, melee in the Melee
    // Phase; without: movement, melee in the Melee Phase.
    static StepKind StepKindOf(const Control& engine);

    // The start of an A/I phase: the engine's A/I flag set, the need list
    // worked to its end (an organisation under a chosen leader keeps the
    // order planned for it, as when the person accepts it).
    void StartPhase();
    // One action of the phase's step kind; false, with the A/I flag off,
    // when none is left.
    bool Tick();
    // StartPhase, then ticks until none is left; the actions taken.
    int PlayPhase();
    // The action cap ended the phase now played.
    bool PhaseCapped() const;

    // The phase advance: the clock and phase move on, then the engine's
    // phase work; its report in `report`. False, nothing else done, when
    // no phase is left.
    bool Advance(CharString& report);
    // The end of the battle: both sides played by hand without fog of war;
    // "Conclusion of scenario reached" before the last turn, else "Time
    // limit of scenario reached".
    std::string EndBattle();

    // The saved battle written, the engine reset and the battle read back,
    // as a save and a load between two phases do. False with a reason.
    bool Reload(std::string& error);

    // The shell's report loop after an action that set up opportunity fire:
    // each pending fire resolved and reported, then the next looked for.
    void ReportOpportunityFire();

    // Where the texts go; none by default.
    TextFn onText;

private:
    void Emit(Text text, const CharString& message, const std::vector<Hex>& hexes) const;
    bool MoveAction();
    bool FireAction();
    bool MeleeAction();

    Control& engine_;
};
