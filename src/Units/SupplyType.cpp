/*
 * Reads and writes a supply wagon's record line, whose amount is scaled up when it comes from an
 * old file.
 */
#include "src/Units/SupplyType.h"

#include "src/Units/ItemScale.h"

#include <istream>
#include <ostream>

SupplyType::SupplyType(int nation, int force, CompoundItem* parent, bool scaled)
    : Item(nation, force, parent, scaled) {}

bool SupplyType::Read(std::istream& in) {
    in >> amount >> value;
    // In a scaled file a stored 4 stands for 200.
    if (in.fail() || !ScaleStrength(amount, scaled ? kSupplyScale : 1)) {
        return false;
    }
    return ReadName(in);
}

void SupplyType::Write(std::ostream& out, int depth) const {
    WriteIndent(out, depth);
    out << "S " << amount << ' ' << value << ' ' << name << '\n';
}
