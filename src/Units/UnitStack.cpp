/*
 * Turns a stack of units into text and back. The header is a tag, a hex and a count; the file
 * version then decides whether one shared facing and bare record paths follow, or a full unit text
 * per unit. Both readers fill the same list and reject a unit without a record, which the pass
 * over the finished list relies on. The writer has only the newest form, second flags included.
 */
#include "src/Units/UnitStack.h"

#include <istream>
#include <ostream>

#include "src/Units/Item.h"
#include "src/Units/OrderOfBattle.h"

namespace {

// Files before this version list bare record paths under one facing.
constexpr int FirstVersionWithUnitTexts = 4;
// Versions 4 to 13 have unit texts that end at the first flags; from 14 on a second flag word
// follows.
constexpr int FirstVersionWithSecondFlags = 14;

bool ReadBarePaths(std::istream& in, const OrderOfBattle& oob, int count, List<UnitState>& units) {
    Direction facing;
    if (!ReadDirection(in, facing)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        CharString path;
        if (!path.Read(in)) {
            return false;
        }
        Item* record = oob.FindItemByPath(path.View());
        if (record == nullptr || record->Kind() < kLeaderKind) {
            return false;
        }
        UnitState unit(record);
        unit.facing = facing.IsValid() ? facing : Direction(Direction::Up);
        ListAppend(units, unit);
    }
    return true;
}

bool ReadUnitTexts(std::istream& in, const OrderOfBattle& oob, int count, bool secondFlags,
                   List<UnitState>& units) {
    for (int i = 0; i < count; ++i) {
        UnitState unit;
        if (!unit.Read(in, oob, secondFlags) || unit.item == nullptr) {
            return false;
        }
        ListAppend(units, unit);
    }
    return true;
}

} // namespace

bool UnitStack::Read(std::istream& in, const OrderOfBattle& oob, int version) {
    ListClear(units);
    int count = 0;
    in >> tag;
    hex.Read(in);
    in >> count;
    if (!in || count < 0) {
        return false;
    }
    const bool ok =
        version < FirstVersionWithUnitTexts
            ? ReadBarePaths(in, oob, count, units)
            : ReadUnitTexts(in, oob, count, version >= FirstVersionWithSecondFlags, units);
    // A failure part-way drops the units already appended, but tag and hex keep what was read.
    if (!ok) {
        ListClear(units);
        return false;
    }
    // Leaders, supply and skirmishers end up in column whatever their flags said in the file.
    for (UnitState& unit : units) {
        const int kind = unit.item->Kind();
        if (kind == kLeaderKind || kind == kSupplyKind || unit.Has(UnitFlag::Skirmisher)) {
            unit.flags |= UnitFlag::Column;
        }
    }
    return true;
}

void UnitStackText(const UnitStack& stack, std::ostream& out, const OrderOfBattle& oob) {
    out << stack.tag << ' ' << stack.hex.x << ' ' << stack.hex.y << ' ' << ListCount(stack.units)
        << '\n';
    for (const UnitState& unit : stack.units) {
        out << "    ";
        UnitStateText(unit, out, oob);
        out << '\n';
    }
}
