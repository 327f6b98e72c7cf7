#pragma once
// A leader: "L", its rating, its leadership and its base value, then its name.
#include "src/Units/Item.h"

class Leader : public Item {
public:
    Leader(int nation, int force, CompoundItem* parent, bool scaled);

    int strength = 0; // the line's first value (Item::Strength)
    int quality = 0;  // the line's second value (Item::Quality)

    int Kind() const override { return kLeaderKind; }
    bool Read(std::istream& in) override;
    void Write(std::ostream& out, int depth) const override;
    void CollectLeaders(int side, ItemList& list) override;
    int Strength() const override { return strength; }
    int Quality() const override { return quality; }
    bool IsLeaderOrUnit() const override { return true; }
};
