#pragma once
// What no action of a side may leave behind: a hex (other than an exit hex)
// over the stacking limit, or a unit that has spent more than its movement
// allowance.
#include <string>
#include <vector>

class Control;

namespace testing_support {

// One line per breach ("stacking 5 3: 1400 points", "allowance 5 3: 1er
// Ligne spent 9"); empty when there is none.
std::vector<std::string> LimitBreaches(const Control& engine);

} // namespace testing_support
