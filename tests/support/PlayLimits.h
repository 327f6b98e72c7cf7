#pragma once
// What no action of a side may leave behind: a hex (other than an exit hex)
// over the stacking limit, or a unit that has spent more than its movement
// allowance.
#include <functional>
#include <string>
#include <vector>

class Control;
class UnitState;

namespace testing_support {

// A unit that opportunity fire disordered (through its morale check, which
// marks no new disorder) after it paid for a step, and what it had spent then.
struct FireDisorder {
    const UnitState* unit = nullptr;
    int spent = 0;
};

// Runs `fire` and notes every unit in good order before it and disordered after.
void NoteFireDisorders(const Control& engine, const std::function<void()>& fire,
                       std::vector<FireDisorder>& noted);

// One line per breach ("stacking 5 3: 1400 points", "allowance 5 3: 1er
// Ligne spent 9"); empty when there is none. A unit of `disorderedByFire`
// that has spent nothing since is held to the allowance it moved under.
std::vector<std::string> LimitBreaches(const Control& engine,
                                       const std::vector<FireDisorder>& disorderedByFire = {});

} // namespace testing_support
