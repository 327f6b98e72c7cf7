/*
 * Keeps one order's direction in step with its target and turns the order into a text line and
 * back. The constructor and SetOrder recompute the octant from the middle of the area toward the
 * target; code that writes area or target directly has to call ComputeOctant itself. Write and
 * ParseRecord share one field order and must change together, while ReadAIOrderLine adds the range
 * checks.
 */
#include "src/Ai/AIOrder.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "common/addons/lib/CharString.h"
#include "src/Units/OrderOfBattle.h"
#include "src/Units/TextInput.h"

AIOrder::AIOrder(Item* organisation, int kind, const Hex& target, const HexRect& area,
                 const UnitState& commander, const Hex& commanderHex, int flags)
    : organisation(organisation), kind(kind), target(target), area(area), commander(commander),
      commanderHex(commanderHex), flags(flags) {
    ComputeOctant();
}

Hex AIOrder::Centre() const {
    if (area.IsEmpty()) {
        return Hex();
    }
    return Hex((area.minX + area.maxX) / 2, (area.minY + area.maxY) / 2);
}

void AIOrder::SetOrder(int newKind, int x, int y, int newSequence) {
    kind = newKind;
    target = Hex(x, y);
    sequence = newSequence;
    ComputeOctant();
}

void AIOrder::ComputeOctant() {
    const int a = (area.minX + area.maxX) / 2;
    const int b = (area.minY + area.maxY) / 2;
    octant = OctantBetween(a, b, target.x, target.y);
}

// Adding 4 modulo 8 changes bit 2 alone, so 1 becomes 5 and 5 becomes 1, and the result stays
// within 0 to 7.
int AIOrder::ScanCode() const {
    const bool commanderSeen = commanderHex != Hex() && !commander.Has(UnitFlag::ArrivingLeader);
    return commanderSeen ? (octant + 4) % 8 : octant;
}

bool HexOnMapOrNone(const Hex& hex, int width, int height) {
    return hex == Hex() || (hex.x >= 0 && hex.y >= 0 && hex.x < width && hex.y < height);
}

// Here y grows southward. From (5, 5) to (6, 9) the differences are 1 and 4, giving 3; to (8, 6)
// they are 3 and 1, giving 7. Equal differences take the horizontal code, so (7, 7) also gives 7,
// and a target on the starting point gives 4.
int OctantBetween(int a, int b, int c, int d) {
    if (c > a) {
        if (d > b) {
            return c - a < d - b ? 3 : 7;
        }
        return c - a < b - d ? 1 : 5;
    }
    if (d > b) {
        return a - c < d - b ? 2 : 6;
    }
    return a - c < b - d ? 0 : 4;
}

void AIOrder::Write(std::ostream& out, const OrderOfBattle& oob) const {
    out << (organisation == nullptr ? std::string("0") : oob.ItemPath(organisation)) << ' ' << kind
        << ' ';
    target.Write(out) << ' ';
    area.Write(out) << ' ';
    UnitStateText(commander, out, oob);
    out << ' ' << octant << ' ';
    commanderHex.Write(out) << ' ' << flags << ' ' << sequence;
}

namespace {

bool ParseRecord(std::istream& in, AIOrder& order, const OrderOfBattle& oob, bool secondFlags) {
    CharString path;
    path.Read(in);
    if (!in) {
        return false;
    }
    order.organisation = oob.FindItemByPath(path.View());
    in >> order.kind;
    order.target.Read(in);
    order.area.Read(in);
    if (!in || !order.commander.Read(in, oob, secondFlags)) {
        return false;
    }
    in >> order.octant;
    order.commanderHex.Read(in);
    in >> order.flags;
    if (!in) {
        return false;
    }
    // The sequence came later: a line without it is an order outside any script.
    if (!(in >> order.sequence)) {
        order.sequence = 0;
        // A line that ends before the sequence has reached eof and is accepted; a word such as
        // north stops the read earlier and the record is refused.
        return in.eof();
    }
    std::string rest;
    return !(in >> rest); // no more fields than a record has
}

} // namespace

bool ReadAIOrderLine(std::istream& in, AIOrder& order, const OrderOfBattle& oob, bool secondFlags,
                     int width, int height) {
    CharString line;
    if (!ReadLineRest(in, line) || line.Length() == 0) {
        return false;
    }
    // The line gets its own stream, so a short record cannot draw its missing fields from the next
    // line.
    std::istringstream fields{std::string(line.View())};
    ClassicLocale classic(fields);
    // Parsing into a local order leaves the caller's order unchanged whenever the line is refused.
    AIOrder read;
    if (!ParseRecord(fields, read, oob, secondFlags)) {
        return false;
    }
    if (read.kind < 0 || read.kind >= AIOrder::kKinds || read.octant < 0 || read.octant > 7 ||
        !HexOnMapOrNone(read.target, width, height) ||
        !HexOnMapOrNone(read.commanderHex, width, height) || !read.area.FitsMap(width, height)) {
        return false;
    }
    order = read;
    return true;
}
