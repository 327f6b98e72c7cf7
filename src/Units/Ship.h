#pragma once
// A ship: "G", guns, quality, weapon letter, the record's value and a spare
// value (its ExtraValue), then the name. Ships count as artillery.
#include "src/Units/Item.h"

class Ship : public Item {
public:
    Ship(int nation, int force, CompoundItem* parent, bool scaled);

    int strength = 0; // guns
    int quality = 0;
    char letter = ' '; // weapon letter
    int extra = 0;

    int Kind() const override { return kShipKind; }
    bool Read(std::istream& in) override;
    void Write(std::ostream& out, int depth) const override;
    int ExtraValue() const override { return extra; }
    int Strength() const override { return strength; }
    int Quality() const override { return quality; }
    char WeaponCode() const override { return letter; }
    bool IsArtillery() const override { return true; }
};
