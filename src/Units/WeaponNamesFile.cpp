/*
 * Loads weapon names from a text file into a process-wide table on first use and looks them up by
 * letter.
 */
#include "src/Units/WeaponNamesFile.h"

#include "common/addons/lib/ProcessState.h"
#include "src/Units/Weapons.h"
#include "src/util/Files.h"

#include <fstream>
#include <istream>

void ReadWeaponNames(std::istream& in, WeaponNames& names) {
    for (;;) {
        char code = 0;
        in >> code;
        if (in.fail()) {
            return;
        }
        CharString name;
        const auto next = in.peek();
        if (next != std::char_traits<char>::eof()) {
            in.get(); // the separator, or the line end of a letter without a name
            // A letter directly before the line end gets an empty name; reading on would take the
            // next record as its name.
            if (next != '\n') {
                name.ReadLine(in, '\n');
                name.StripAllTrailing('\r');
            }
        }
        // The line of an unknown character has been consumed by now, so skipping it keeps the
        // records aligned.
        const int index = Weapons::CodeIndex(code);
        if (index >= 0) {
            names.names[static_cast<size_t>(index)] = name;
        }
        if (in.fail()) {
            return;
        }
    }
}

const CharString& WeaponName(char code) {
    WeaponNames& names = GetProcessState().weaponNames;
    if (!names.loaded) {
        // Set before the file is opened, so a missing file is not looked for again.
        names.loaded = true;
        std::ifstream in(HomeFile(GameFile(DataDirectoryName, "weapon.dat")));
        if (in) {
            ReadWeaponNames(in, names);
        }
    }
    static const CharString none;
    const int index = Weapons::CodeIndex(code);
    return index >= 0 ? names.names[static_cast<size_t>(index)] : none;
}
