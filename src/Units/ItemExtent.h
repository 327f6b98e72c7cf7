#pragma once
// Where the units of one organisation stand: the rectangle around them and
// the last hex recorded for it. The end-of-turn procedures build a list of
// these and the map display draws them.
#include "src/Base/Hex.h"
#include "src/Units/HexRect.h"

class Item;

struct ItemExtent {
    HexRect rect;
    Item* item = nullptr;
    Hex last;

    ItemExtent() = default;
    explicit ItemExtent(Item* record) : item(record) {}

    void Add(const Hex& hex) {
        rect.Include(hex);
        last = hex;
    }
};
