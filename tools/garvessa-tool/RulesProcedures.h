#pragma once
// garvessa-tool rules run: procedure NAME runs one start-of-turn procedure
// for the side to move, as the phase driver runs it, and prints its report.
// Each rules layer registers its procedures from a file of its own.
#include <functional>
#include <string>
#include <vector>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"

class Control;

namespace rules_tool {

// The hex lists a procedure adds to.
struct ProcedureHexes {
    List<Hex> redraw;
    List<Hex> routPath;
};

// Returns the procedure's report text ("" when it wrote none).
using ProcedureFn = std::function<CharString(Control&, ProcedureHexes&)>;

struct RegisterProcedure {
    RegisterProcedure(std::string name, ProcedureFn run);
};

// The registered names, in alphabetical order.
std::vector<std::string> ProcedureNames();

} // namespace rules_tool
