/*
 * Plays the computer opponent's part of a battle as a loop of engine calls. StartPhase raises the
 * engine's A/I flag and places the planned orders, then Tick runs one movement, fire or melee
 * action at a time until one comes back empty and the flag drops. Each action's message goes to
 * onText, with fire and melee resolved and reported at once. Opportunity fire arrives through a
 * callback installed on the engine. Advance moves the clock before the new phase's work is done.
 */
#include "src/Ai/AIDriver.h"

#include <sstream>

#include "src/Ai/Control.h"
#include "src/Units/OptionalRules.h"

namespace {

constexpr int kMeleePhase = 3;
constexpr int kMovementPhase = 0;

} // namespace

AIDriver::AIDriver(Control& engine) : engine_(engine) {
    // The callback holds this driver's address, so the destructor has to take it out before the
    // driver goes away.
    engine_.opportunityFireCallback = [this] { ReportOpportunityFire(); };
}

AIDriver::~AIDriver() {
    engine_.opportunityFireCallback = nullptr;
    engine_.aiRunning = false;
}

AIDriver::StepKind AIDriver::StepKindOf(const Control& engine) {
    const int phase = engine.CurrentPhase();
    // The same phase number can mean different work: phase 1 gives Fire with the phases rule on,
    // but Movement with it off, while phase 3 gives Melee in both cases.
    if ((engine.rules & OptionalRule::Phases) != 0) {
        return phase == kMovementPhase ? StepKind::Movement
               : phase == kMeleePhase  ? StepKind::Melee
                                       : StepKind::Fire;
    }
    return phase == kMeleePhase ? StepKind::Melee : StepKind::Movement;
}

void AIDriver::StartPhase() {
    engine_.aiRunning = true;
    AIOrder order;
    List<AIOrder> scratch;
    // Need yields one order per round until it returns false. The scratch list is emptied after
    // each placement so that one round's entries are not placed again with the next.
    while (engine_.Need(order, scratch)) {
        engine_.PlaceOrders(order, scratch);
        ListClear(scratch);
    }
}

bool AIDriver::Tick() {
    bool acted = false;
    switch (StepKindOf(engine_)) {
    case StepKind::Movement:
        acted = MoveAction();
        break;
    case StepKind::Fire:
        acted = FireAction();
        break;
    case StepKind::Melee:
        acted = MeleeAction();
        break;
    }
    if (!acted) {
        engine_.aiRunning = false;
    }
    return acted;
}

int AIDriver::PlayPhase() {
    StartPhase();
    int actions = 0;
    while (Tick()) {
        ++actions;
    }
    // The tick that finds nothing ends the loop before the count rises, so it is not included.
    return actions;
}

bool AIDriver::PhaseCapped() const {
    return engine_.ActionCapReached();
}

bool AIDriver::Advance(CharString& report) {
    // The clock has to move first, because NextPhase does the work of the phase just entered. Its
    // lists are dropped here and only the report goes back to the caller.
    if (!engine_.AdvancePhase()) {
        return false;
    }
    List<Hex> hexes;
    List<Hex> routPath;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    report = engine_.NextPhase(hexes, routPath, arrivals, released, withdrawn);
    return true;
}

std::string AIDriver::EndBattle() {
    engine_.aiRunning = false;
    for (int side = 0; side < 2; ++side) {
        engine_.SetManual(side);
        engine_.SetAIFogOfWar(side, false);
    }
    return engine_.turn < engine_.lastTurn ? "Conclusion of scenario reached"
                                           : "Time limit of scenario reached";
}

bool AIDriver::Reload(std::string& error) {
    std::ostringstream out;
    if (!engine_.Save(out)) {
        error = "the battle cannot be saved";
        return false;
    }
    // The session flags live outside the battle, as they do in the shell.
    const bool running = engine_.aiRunning;
    // From here on the battle exists only in the text just written, so the save must have
    // succeeded before this point. The A/I flag is put back only after a successful load.
    engine_.Reset();
    std::istringstream in(out.str());
    if (!engine_.Load(in, true)) {
        error = "the saved battle cannot be read back: " +
                (engine_.loadError.empty() ? std::string("it cannot be read") : engine_.loadError);
        return false;
    }
    engine_.aiRunning = running;
    return true;
}

void AIDriver::ReportOpportunityFire() {
    // The target is copied once, so each search in the loop asks about the same hex whatever the
    // resolution does to the engine's own field.
    const Hex target = engine_.tripTargetHex;
    while (engine_.HasTripFire()) {
        const Hex firing = engine_.tripFiringHex;
        const CharString report = engine_.ResolveTripFire();
        Emit(Text::OpportunityFire, report, {firing});
        engine_.FindTripFire(target);
    }
    // The divisor lowers repeated fire within one move only: the next move
    // starts afresh, as it does after a load.
    engine_.tripDivisor = 1;
}

void AIDriver::Emit(Text text, const CharString& message, const std::vector<Hex>& hexes) const {
    if (onText) {
        onText(text, message, hexes);
    }
}

bool AIDriver::MoveAction() {
    List<Hex> hexes;
    const CharString message = engine_.NextMoveAction(hexes);
    // An empty message is the engine's sign that no action is left; the fire and melee steps read
    // it the same way.
    if (message.Length() == 0) {
        return false;
    }
    Emit(Text::Action, message, std::vector<Hex>(hexes.begin(), hexes.end()));
    return true;
}

bool AIDriver::FireAction() {
    Hex firing, target;
    int position = 0;
    const CharString message = engine_.NextFire(firing, target, position, false);
    if (message.Length() == 0) {
        return false;
    }
    Emit(Text::Action, message, {firing, target});
    Hex firedFrom, firedAt;
    // This resolves the fire that NextFire has just stored in the engine, so no other NextFire may
    // come between the two calls.
    const CharString report = engine_.ResolveFire(firedFrom, firedAt);
    Emit(Text::Resolution, report, {firedFrom, firedAt});
    return true;
}

bool AIDriver::MeleeAction() {
    Hex hex;
    const CharString message = engine_.NextMelee(hex);
    if (message.Length() == 0) {
        return false;
    }
    Emit(Text::Action, message, {hex});
    Hex resolved;
    const CharString report = engine_.ResolveMelee(resolved);
    Emit(Text::Resolution, report, {resolved});
    return true;
}
