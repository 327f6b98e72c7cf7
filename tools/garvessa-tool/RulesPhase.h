#pragma once
// garvessa-tool rules: the phase advance of the shell's Turn > Next and the
// placing of arrived reinforcements, shared by the `next` and `place` verbs
// and by `rules play`.
#include <string>

#include "common/addons/lib/CharString.h"
#include "src/Base/Hex.h"

class Control;

namespace rules_tool {

// The status line, as the shell shows it.
std::string StatusLine(const Control& engine);

// The work of the phase just begun; its report.
CharString PhaseWork(Control& engine);

// Places arrived group `number` (1-based) of the side to move at `hex`; ""
// when placed (the group leaves the arrived list), else the refusal.
std::string PlaceArrivedGroup(Control& engine, int number, const Hex& hex);

// Places the first arrived group at its own hex or, when that is refused, at
// the nearest hex that takes it; the line telling where ("" when none
// waits). A group that no hex takes is dropped from the list.
std::string PlaceFirstGroupNearby(Control& engine);

} // namespace rules_tool
