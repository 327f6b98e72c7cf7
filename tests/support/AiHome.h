#pragma once
// A test home for the computer opponent's tools: the small battles of
// tests/data/ai with the bundled Data folder (parameters and A/I values)
// beside them. On Maps/Meadow.map with OOBs/Meadow.oob:
// - Scenarios/melee.scn in the Melee Phase;
// - Scenarios/fire.scn in the Offensive Fire Phase;
// and in the Movement Phase:
// - Scenarios/square.scn, a battalion with enemy cavalry close;
// - Scenarios/ambush.scn, a battalion in extended line, so sending out no
//   skirmishers, beside an objective under enemy muskets;
// - Scenarios/charge.scn (OOBs/Charge.oob), mounted hussars below a lone battery;
// - Scenarios/approach.scn (Maps/Approach.map), a brigade far from the
//   enemy's farm.
#include <string>

#include "tests/support/TestHome.h"

namespace testing_support {

class AiHome : public TestHome {
public:
    AiHome();
};

// tests/data/ai/<relative> in the source tree, as text.
std::string AiDataText(const std::string& relative);

} // namespace testing_support
