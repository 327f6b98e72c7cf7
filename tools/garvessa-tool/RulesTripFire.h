#pragma once
// garvessa-tool rules run: the opportunity fire a step draws, resolved as
// the shell does after each successful step.
#include <string>

#include "src/Base/Hex.h"

class Control;

namespace rules_tool {

// Finds and resolves every opportunity fire at the hex in turn; a
// "opportunity fire from X Y" line and the report for each.
std::string ResolveOpportunityFire(Control& engine, const Hex& target);

} // namespace rules_tool
