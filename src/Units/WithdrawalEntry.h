#pragma once
// A formation that leaves the battle from its date on.
#include "src/Base/Date.h"

class Item;

struct WithdrawalEntry {
    Date date;
    int chance = 100;
    Item* formation = nullptr;
};
