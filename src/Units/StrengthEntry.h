#pragma once
// One row of the strength table: a record and the strength on the map under
// it, in total and routed or disordered.
class Item;

struct StrengthEntry {
    Item* item = nullptr;
    int total = 0;
    int routedOrDisordered = 0;
};
