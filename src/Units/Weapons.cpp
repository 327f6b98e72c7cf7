/*
 * Holds a table of weapons by letter, with a value per range and three flags, and converts it to
 * and from text. CodeIndex guards the lookups and setters: an unknown letter reads as 0 or false
 * and changes nothing. The text lists a value only where it changes, and Read fills the gaps that
 * Write leaves. Each weapon's pairs end with -1 and the whole table with a dollar sign.
 */
#include "src/Units/Weapons.h"

#include <cctype>
#include <charconv>
#include <istream>
#include <ostream>

// The shortest digits that read back as the same double, so writing and reading a table does not
// alter its values.
std::string ShortestText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A to Z give 0 to 25 and a to z give 26 to 51, so 'c' is 28; WeaponCodeAt is the inverse and
// expects an index in that range.
int Weapons::CodeIndex(char code) {
    if (code >= 'A' && code <= 'Z') {
        return code - 'A';
    }
    if (code >= 'a' && code <= 'z') {
        return 26 + (code - 'a');
    }
    return -1;
}

char WeaponCodeAt(int index) {
    return static_cast<char>(index < 26 ? 'A' + index : 'a' + (index - 26));
}

void Weapons::Reset() {
    weapons_.fill(Weapon{});
}

double Weapons::Value(char code, int range) const {
    const int index = CodeIndex(code);
    if (index < 0 || range < 1 || range > kRanges) {
        return 0.0;
    }
    return weapons_[index].value[range];
}

void Weapons::SetValue(char code, int range, double value) {
    const int index = CodeIndex(code);
    if (index >= 0 && range >= 1 && range <= kRanges) {
        weapons_[index].value[range] = value;
    }
}

bool Weapons::HasBayonet(char code) const {
    const int index = CodeIndex(code);
    return index >= 0 && weapons_[index].bayonet;
}

bool Weapons::CanFireIndirect(char code) const {
    const int index = CodeIndex(code);
    return index >= 0 && weapons_[index].indirect;
}

bool Weapons::CanFireMounted(char code) const {
    const int index = CodeIndex(code);
    return index >= 0 && weapons_[index].mounted;
}

void Weapons::SetFlags(char code, bool bayonet, bool indirect, bool mounted) {
    const int index = CodeIndex(code);
    if (index >= 0) {
        weapons_[index].bayonet = bayonet;
        weapons_[index].indirect = indirect;
        weapons_[index].mounted = mounted;
    }
}

// The old table is lost even when the read fails, and weapons read before the failure stay. Input
// that ends before the dollar sign is a failure.
bool Weapons::Read(std::istream& in) {
    Reset();
    for (;;) {
        char code = 0;
        in >> code;
        if (in.fail()) {
            return false;
        }
        if (code == '$') {
            return true;
        }
        const int index = CodeIndex(code);
        if (index < 0) {
            return false;
        }
        Weapon& weapon = weapons_[index];
        // A letter that appears twice starts afresh, so nothing of its first record remains.
        weapon = Weapon{};
        // Flag marks must follow the letter without a blank; other characters there are skipped.
        for (auto next = in.peek(); next != std::char_traits<char>::eof() &&
                                    !std::isspace(static_cast<unsigned char>(next));
             next = in.peek()) {
            switch (in.get()) {
            case '-':
                weapon.bayonet = false;
                break;
            case '+':
                weapon.indirect = true;
                break;
            case '^':
                weapon.mounted = true;
                break;
            default:
                break;
            }
        }
        int lastRange = 0;
        double lastValue = 0.0;
        for (;;) {
            int range = 0;
            in >> range;
            if (in.fail()) {
                return false;
            }
            if (range == -1) {
                break;
            }
            double value = 0.0;
            in >> value;
            // The negated comparison also rejects a value that is not a number.
            if (in.fail() || range < 1 || range > kRanges || !(value >= 0.0) || value > kMaxValue) {
                return false;
            }
            // The pairs 1 6 and 4 2 give 6 at ranges 1 to 3 and 2 at range 4; later ranges stay 0.
            // Ranges before the first pair get 0.
            for (int r = lastRange + 1; r < range; ++r) {
                weapon.value[r] = lastValue;
            }
            weapon.value[range] = value;
            // A pair for an earlier range replaces that one value and leaves the filling where it
            // was.
            if (range > lastRange) {
                lastRange = range;
                lastValue = value;
            }
        }
    }
}

void Weapons::Write(std::ostream& out) const {
    for (int index = 0; index < kCodes; ++index) {
        const Weapon& weapon = weapons_[index];
        // A weapon that has no flag mark and only zero values is left out, as Reset restores it on
        // reading.
        bool any = !weapon.bayonet || weapon.indirect || weapon.mounted;
        for (int r = 1; r <= kRanges && !any; ++r) {
            any = weapon.value[r] != 0.0;
        }
        if (!any) {
            continue;
        }
        out << WeaponCodeAt(index) << (weapon.bayonet ? "" : "-") << (weapon.indirect ? "+" : "")
            << (weapon.mounted ? "^" : "");
        // A pair wherever the value changes, and one at the last non-zero
        // range, since the ranges after the last pair read as 0.
        int last = 0;
        for (int r = 1; r <= kRanges; ++r) {
            if (weapon.value[r] != 0.0) {
                last = r;
            }
        }
        double previous = 0.0;
        for (int r = 1; r <= last; ++r) {
            // Values 6, 6, 6 come out as 1 6 3 6: without the closing pair, ranges 2 and 3 would
            // read back as 0.
            if (weapon.value[r] != previous || r == last) {
                out << ' ' << r << ' ' << ShortestText(weapon.value[r]);
            }
            previous = weapon.value[r];
        }
        out << " -1\n";
    }
    out << "$\n";
}
