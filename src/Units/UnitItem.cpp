/*
 * Reads and writes a combat unit's record line and translates its one-letter type code to a type
 * with flags and back. Several codes set two flags, so the order of tests in TypeCode decides
 * whether a unit is written with the letter it was read with.
 */
#include "src/Units/UnitItem.h"

#include "src/Units/ItemScale.h"

#include <istream>
#include <limits>
#include <ostream>

UnitItem::UnitItem(int nation, int force, CompoundItem* parent, bool scaled)
    : Item(nation, force, parent, scaled) {}

bool UnitItem::SetTypeCode(char code) {
    // Cleared first, so a second call leaves no flags of the former code; an unknown code clears
    // them too but keeps the old type.
    light = militia = guard = twoRank = restricted = skirmisher = pioneer = dragoon = emplaced =
        false;
    switch (code) {
    case 'I':
        type = kInfantry;
        break;
    case 'G':
        type = kInfantry;
        guard = true;
        break;
    case 'F':
        type = kInfantry;
        guard = twoRank = true;
        break;
    case 'T':
        type = kInfantry;
        twoRank = true;
        break;
    case 'V':
        type = kInfantry;
        light = true;
        break;
    case 'U':
        type = kInfantry;
        light = twoRank = true;
        break;
    case 'M':
        type = kInfantry;
        militia = true;
        break;
    case 'R':
        type = kInfantry;
        restricted = true;
        break;
    case 'S':
        type = kInfantry;
        skirmisher = true;
        break;
    case 'P':
        type = kInfantry;
        pioneer = true;
        break;
    case 'A':
        type = kArtillery;
        break;
    case 'B':
        type = kArtillery;
        light = true;
        break;
    case 'E':
        type = kArtillery;
        emplaced = true;
        break;
    case 'C':
        type = kHorseArtillery;
        break;
    case 'H':
        type = kCavalry;
        break;
    case 'L':
        type = kCavalry;
        light = true;
        break;
    case 'K':
        type = kCavalry;
        // Cossacks are light as well as militia, the one cavalry code with two flags.
        light = militia = true;
        break;
    case 'D':
        type = kCavalry;
        dragoon = true;
        break;
    default:
        return false;
    }
    return true;
}

char UnitItem::TypeCode() const {
    switch (type) {
    case kInfantry:
        // The pairs come before their single flags: a unit read as 'F' has guard and twoRank, and
        // testing guard alone first would write it as 'G'.
        if (guard && twoRank)
            return 'F';
        if (guard)
            return 'G';
        if (twoRank && light)
            return 'U';
        if (twoRank)
            return 'T';
        if (light)
            return 'V';
        if (militia)
            return 'M';
        if (restricted)
            return 'R';
        if (skirmisher)
            return 'S';
        if (pioneer)
            return 'P';
        return 'I';
    case kArtillery:
        if (light)
            return 'B';
        if (emplaced)
            return 'E';
        return 'A';
    case kHorseArtillery:
        return 'C';
    default: // cavalry
        // Must precede the test of light, which 'K' also sets; otherwise cossacks would be written
        // as 'L'.
        if (militia)
            return 'K';
        if (light)
            return 'L';
        if (dragoon)
            return 'D';
        return 'H';
    }
}

bool UnitItem::Read(std::istream& in) {
    char code = 0;
    in >> strength >> quality >> code >> weapon >> value >> extra;
    // The smallest int has no positive counterpart, so negating it below would overflow. The type
    // code is set here because the scaling depends on it.
    if (in.fail() || quality == std::numeric_limits<int>::min() || !SetTypeCode(code)) {
        return false;
    }
    // The sign carries the flag: -5 becomes quality 5 and fanatical, and Write puts the minus
    // back. Zero counts as not fanatical.
    fanatical = quality < 0;
    if (fanatical) {
        quality = -quality;
    }
    // Guns are stored unscaled even in an old file: there a 20 means 500 men for infantry, but 20
    // guns for artillery.
    const bool scaledType = type == kInfantry || type == kCavalry;
    if (!ScaleStrength(strength, scaled && scaledType ? kManScale : 1)) {
        return false;
    }
    return ReadName(in);
}

void UnitItem::Write(std::ostream& out, int depth) const {
    WriteIndent(out, depth);
    out << "U " << strength << ' ' << (fanatical ? -quality : quality) << ' ' << TypeCode() << ' '
        << weapon << ' ' << value << ' ' << extra << ' ' << name << '\n';
}
