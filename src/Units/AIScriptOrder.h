#pragma once
// One order of an A/I script: the record it concerns, from when it holds,
// its target hex, its kind and its position among the script's orders.
#include "src/Base/Date.h"
#include "src/Base/Hex.h"

class Item;

struct AIScriptOrder {
    // Order kinds run from "Defend (Extreme)" to "Attack (Extreme)".
    static constexpr int FirstKind = 0;
    static constexpr int LastKind = 4;

    Item* item = nullptr;
    Date date;
    Hex target;
    int value = 0;
    int sequence = 0;
};
