#pragma once
// Supply wagons: "S", the amount, a spare value, then the name.
#include "src/Units/Item.h"

class SupplyType : public Item {
public:
    SupplyType(int nation, int force, CompoundItem* parent, bool scaled);

    int amount = 0;

    int Kind() const override { return kSupplyKind; }
    // A scaled (old) file stores the amount divided by 50.
    bool Read(std::istream& in) override;
    void Write(std::ostream& out, int depth) const override;
    int Strength() const override { return amount; }
};
