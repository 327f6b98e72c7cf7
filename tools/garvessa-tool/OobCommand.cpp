// garvessa-tool oob: orders of battle.
#include "ToolCommand.h"

#include "src/Base/Phase.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/Leader.h"
#include "src/Units/OrderOfBattle.h"
#include "src/Units/OrderOfBattleFile.h"
#include "src/Units/Ship.h"
#include "src/Units/SupplyType.h"
#include "src/Units/UnitItem.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace {

// Prints an order of battle file as an indented listing. Print reads the file, writes a header and
// a line for each force in use, then starts PrintRecord at each top-level record. PrintRecord
// writes one line and calls itself for the children, so a formation comes before its members.
// Details supplies the part of the line that depends on the record's kind; the kind picks an
// unchecked cast, so each case must name the class that carries that kind.
std::string Details(const Item& record) {
    std::ostringstream text;
    switch (record.Kind()) {
    case kLeaderKind: {
        const auto& leader = static_cast<const Leader&>(record);
        text << "L rating " << leader.strength << " leadership " << leader.quality << " value "
             << leader.value;
        break;
    }
    case kUnitKind: {
        const auto& unit = static_cast<const UnitItem&>(record);
        text << "U " << unit.TypeCode() << " strength " << unit.strength << " quality "
             << unit.quality << (unit.fanatical ? " fanatical" : "") << " weapon " << unit.weapon;
        break;
    }
    case kSupplyKind:
        text << "S amount " << static_cast<const SupplyType&>(record).amount;
        break;
    case kShipKind: {
        const auto& ship = static_cast<const Ship&>(record);
        text << "G guns " << ship.strength << " quality " << ship.quality << " weapon "
             << ship.letter;
        break;
    }
    // Other kinds show only their formation code.
    default:
        text << FormationCode(record.Kind());
        break;
    }
    return text.str();
}

void PrintRecord(const OrderOfBattle& oob, const Item& record, int depth) {
    // The path is padded to 18 columns but not cut when longer. Each level adds two spaces before
    // the name, so depth 2 gives four.
    std::cout << std::left << std::setw(18) << oob.ItemPath(&record) << std::string(2 * depth, ' ')
              << record.name << "  [force " << record.force << ", side "
              << SideOfForce(record.force) << "; " << Details(record) << "]\n";
    // Only a formation may be cast to CompoundItem and asked for children.
    if (record.IsFormation()) {
        const auto& formation = static_cast<const CompoundItem&>(record);
        for (int i = 0; i < formation.ChildCount(); ++i) {
            PrintRecord(oob, *formation.Child(i), depth + 1);
        }
    }
}

int Print(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return tool::Fail(file + ": cannot open");
    }
    OrderOfBattle oob;
    std::string error;
    if (!ReadOrderOfBattle(in, oob, &error)) {
        return tool::Fail(file + ": " + error);
    }
    std::cout << file << ": version " << oob.version << ", " << oob.nationCount << " forces\n";
    // Scans every slot rather than stopping at nationCount, since a negative nation marks an
    // unused slot. With forces 0 and 2 in use, stopping at a count of 2 would miss force 2.
    for (int force = 0; force < kMaxForces; ++force) {
        if (oob.NationOfForce(force) < 0) {
            continue;
        }
        const Item* top = oob.TopRecord(force);
        std::cout << "force " << force << ": " << oob.NationName(force) << ", side "
                  << SideOfForce(force) << ", top record " << oob.ItemPath(top) << '\n';
    }
    for (int i = 0; i < oob.TopLevelCount(); ++i) {
        PrintRecord(oob, *oob.TopLevel(i), 0);
    }
    return 0;
}

int Run(const tool::Args& args) {
    if (args.size() == 2 && args[0] == "print") {
        return Print(args[1]);
    }
    return tool::Fail("usage: garvessa-tool oob print FILE");
}

const tool::RegisterToolCommand registration(
    "oob", "garvessa-tool oob print FILE     the order of battle: paths, forces, sides, names",
    Run);

} // namespace
