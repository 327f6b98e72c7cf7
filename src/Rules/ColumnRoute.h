#pragma once
// One slot of a column move's route table: a unit that has moved in the
// column move and the hex it went to.
class Item;

struct ColumnRoute {
    const Item* item = nullptr;
    int x = -1;
    int y = -1;
};
