/*
 * Reads and writes a ship's record line, with the name last because it takes the rest of the line.
 */
#include "src/Units/Ship.h"

#include "src/Units/ItemScale.h"

#include <istream>
#include <ostream>

Ship::Ship(int nation, int force, CompoundItem* parent, bool scaled)
    : Item(nation, force, parent, scaled) {}

bool Ship::Read(std::istream& in) {
    in >> strength >> quality >> letter >> value >> extra;
    // Guns take factor 1 whatever `scaled` says.
    if (in.fail() || !ScaleStrength(strength, 1)) {
        return false;
    }
    return ReadName(in);
}

void Ship::Write(std::ostream& out, int depth) const {
    WriteIndent(out, depth);
    out << "G " << strength << ' ' << quality << ' ' << letter << ' ' << value << ' ' << extra
        << ' ' << name << '\n';
}
