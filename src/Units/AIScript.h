#pragma once
// A named list of A/I orders that a scenario offers; one is chosen per battle.
#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Units/AIScriptOrder.h"

struct AIScript {
    List<AIScriptOrder> orders;
    CharString name;
};

// The default name of the script with the 0-based index: "A/I Script #<index>".
CharString AIScriptName(int index);
