#pragma once
// A combat unit: "U", strength (men or guns), quality, type code, weapon
// letter, the record's value and a spare value, then the name.
#include "src/Units/Item.h"

class UnitItem : public Item {
public:
    UnitItem(int nation, int force, CompoundItem* parent, bool scaled);

    int strength = 0;
    int quality = 0; // positive; the file writes it negated for a fanatical unit
    int type = kInfantry;
    char weapon = ' ';
    int extra = 0;
    bool light = false;
    bool militia = false; // militia, or cossack for cavalry
    bool guard = false;
    bool twoRank = false;
    bool restricted = false;
    bool fanatical = false;
    bool skirmisher = false;
    bool pioneer = false;
    bool dragoon = false;
    bool emplaced = false;

    // Sets type and flags from a type code ("I", "G", ... "D"); false for a
    // code outside the table.
    bool SetTypeCode(char code);
    // The code the writer uses for the type and flags.
    char TypeCode() const;

    int Kind() const override { return kUnitKind; }
    // In a scaled (old) file infantry and cavalry strengths are stored
    // divided by 25.
    bool Read(std::istream& in) override;
    void Write(std::ostream& out, int depth) const override;
    int ExtraValue() const override { return extra; }
    int Strength() const override { return strength; }
    int Quality() const override { return quality; }
    char WeaponCode() const override { return weapon; }
    int UnitType() const override { return type; }
    bool IsArtillery() const override { return type == kArtillery || type == kHorseArtillery; }
    bool IsLightCavalry() const override { return type == kCavalry && (light || militia); }
    bool IsLeaderOrUnit() const override { return true; }
    bool IsLight() const override { return light; }
    bool IsMilitiaOrCossack() const override { return militia; }
    bool IsPioneer() const override { return pioneer; }
    bool IsGuard() const override { return guard; }
    bool IsTwoRankLine() const override { return twoRank; }
    bool IsRestricted() const override { return restricted; }
    bool IsFanatical() const override { return fanatical; }
    bool IsSkirmisherUnit() const override { return skirmisher; }
    bool IsDragoon() const override { return dragoon; }
    bool IsEmplaced() const override { return emplaced; }
};
