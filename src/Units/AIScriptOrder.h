#pragma once
// One order of an A/I script: the record it concerns, from when it holds,
// its target hex, its kind and its position among the script's orders.
#include "src/Base/Date.h"
#include "src/Base/Hex.h"

class Item;

struct AIScriptOrder {
    Item* item = nullptr;
    Date date;
    Hex target;
    int value = 0;
    int sequence = 0;
};
