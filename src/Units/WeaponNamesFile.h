#pragma once
// The weapon names of "Data/weapon.dat": one record per line, a weapon
// letter (leading blanks skipped), one separating character and the name to
// the end of the line. Records for other characters are ignored.
#include "common/addons/lib/CharString.h"

#include <array>
#include <iosfwd>

struct WeaponNames {
    bool loaded = false;              // the file has been looked for
    std::array<CharString, 52> names; // by weapon letter A-Z, a-z
};

// Reads the records of a weapon-name file into `names`.
void ReadWeaponNames(std::istream& in, WeaponNames& names);

// The name of a weapon letter; "" for a character that is not a letter. The
// file is read once, on the first call, from "Data/weapon.dat" under the
// home directory; a missing file leaves every name empty.
const CharString& WeaponName(char code);
