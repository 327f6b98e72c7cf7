#include "src/Units/Leader.h"

#include "src/Base/Phase.h"

#include <istream>
#include <ostream>

Leader::Leader(int nation, int force, CompoundItem* parent, bool scaled)
    : Item(nation, force, parent, scaled) {}

bool Leader::Read(std::istream& in) {
    in >> strength >> quality >> value;
    return ReadName(in);
}

void Leader::Write(std::ostream& out, int depth) const {
    WriteIndent(out, depth);
    // The third value is the leader's base rating: it is written back, so a
    // written file reads as the same tree.
    out << "L " << strength << ' ' << quality << ' ' << value << ' ' << name << '\n';
}

void Leader::CollectLeaders(int side, ItemList& list) {
    if (SideOfForce(force) == side) {
        list.push_back(this);
    }
}
