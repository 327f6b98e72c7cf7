/*
 * Turns parts of a Forces object into text and back: one hex, the lost leaders, the side totals.
 * The fields carry no labels, so each reader must take them in the order its writer put them out,
 * and f.writeVersion tells it which fields older texts lack. Force and casualty-grid counts come
 * from the Forces object, not from the text, so they must be right before a read. The hex and
 * leader readers change f as they go, while the totals are stored only after a complete read.
 */
#include "src/Units/StateTexts.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "src/Units/Forces.h"

namespace {

constexpr int FirstVersionWithBridge = 2;
constexpr int FirstVersionWithSpottedSide = 13;
constexpr int FirstVersionWithSecondFlags = 14;
constexpr int FirstVersionWithSupplyCounts = 8;
constexpr int HighestSpotLevel = 2;

// Levels 0, 1 and 2 pass.
bool IsSpotLevel(int level) {
    return level >= 0 && level <= HighestSpotLevel;
}

// Stream failure for a value that read but lies out of range.
bool Refuse(std::istream& in) {
    // The extraction itself succeeded, so without this the stream would still look good to a
    // caller that tests it rather than the return value.
    in.setstate(std::ios::failbit);
    return false;
}

} // namespace

void StateTexts::WriteHexState(const Forces& f, std::ostream& out, const Hex& hex) {
    const int x = hex.x;
    const int y = hex.y;
    const List<UnitState>& stack = f.stacks(x, y);
    out << ListCount(stack);
    for (const UnitState& unit : stack) {
        out << ' ';
        UnitStateText(unit, out, f.orderOfBattle);
    }
    // The stack goes first with its count, since the reader has to know how many units to take
    // before these single values begin.
    out << ' ' << f.spotted[0](x, y) << ' ' << f.spotted[1](x, y) << ' ' << f.objectives(x, y).owner
        << ' ' << f.HexWordRecord(x, y);
    for (int k = 0; k < f.CasualtyGridCount(); ++k) {
        out << ' ' << f.CasualtyWord(x, y, k);
    }
    out << ' ';
    WriteDirection(out, f.breastworks(x, y));
    out << ' ';
    WriteDirection(out, f.bridges(x, y).direction);
    out << ' ' << f.bridges(x, y).strength;
}

bool StateTexts::ReadHexState(Forces& f, const Hex& hex, std::istream& in, bool applySpotting) {
    if (!f.InBounds(hex.x, hex.y)) {
        return Refuse(in);
    }
    List<UnitState>& stack = f.stacks(hex.x, hex.y);
    // Emptied before the count is read, so a bad count leaves the hex without units, and a bad
    // unit leaves those read before it.
    ListClear(stack);
    int count = 0;
    if (!(in >> count) || count < 0) {
        return Refuse(in);
    }
    const bool secondFlags = f.writeVersion >= FirstVersionWithSecondFlags;
    for (int i = 0; i < count; ++i) {
        UnitState unit;
        if (!unit.Read(in, f.orderOfBattle, secondFlags)) {
            return Refuse(in);
        }
        // A unit of no record has no place on the map.
        if (unit.item != nullptr) {
            // A skipped unit has still been consumed from the stream, so the next one starts in
            // the right place; the stack may end up shorter than `count`.
            ListAppend(stack, unit);
        }
    }
    return ReadHexFields(f, hex, in, applySpotting);
}

bool StateTexts::ReadHexFields(Forces& f, const Hex& hex, std::istream& in, bool applySpotting) {
    const int x = hex.x;
    const int y = hex.y;
    int levels[2] = {0, 0};
    if (f.writeVersion >= FirstVersionWithSpottedSide) {
        in >> levels[0] >> levels[1];
    } else {
        in >> levels[0];
        // Texts before version 13 hold one level, which then serves both sides: a single 2 gives
        // {2, 2}.
        levels[1] = levels[0];
    }
    if (!in || !IsSpotLevel(levels[0]) || !IsSpotLevel(levels[1])) {
        return Refuse(in);
    }
    // The levels are read and checked even when they are not applied, because the owner follows
    // them in the text.
    if (applySpotting) {
        f.spotted[0](x, y) = levels[0];
        f.spotted[1](x, y) = levels[1];
    }
    int owner = -1;
    // With two nations -1, 0 and 1 pass; 2 is refused.
    if (!(in >> owner) || owner < -1 || owner >= f.NationCount()) {
        return Refuse(in);
    }
    f.objectives(x, y).owner = owner;
    int word = 0;
    if (!(in >> word)) {
        return false;
    }
    // Stored at once: a failure further on leaves the owner, this word and the casualties read so
    // far in place.
    f.SetHexWordRecord(x, y, word);
    for (int k = 0; k < f.CasualtyGridCount(); ++k) {
        int casualties = 0;
        if (!(in >> casualties)) {
            return false;
        }
        f.SetCasualtyWord(x, y, k, casualties);
    }
    DirectionSet sides;
    if (!ReadDirection(in, sides)) {
        return false;
    }
    f.breastworks(x, y) = sides;
    // Such a text ends with the breastworks; the hex keeps the bridge it had.
    if (f.writeVersion < FirstVersionWithBridge) {
        return true;
    }
    // Read into a local record so that a direction without a strength never reaches the map.
    BridgeRecord bridge;
    if (!ReadDirection(in, bridge.direction) || !(in >> bridge.strength)) {
        return false;
    }
    f.bridges(x, y) = bridge;
    return true;
}

void StateTexts::WriteLostLeaders(const Forces& f, std::ostream& out) {
    out << ListCount(f.lostLeaders) << '\n';
    for (const LostLeader& leader : f.lostLeaders) {
        LostLeaderText(leader, out, f.orderOfBattle);
        out << '\n';
    }
}

bool StateTexts::ReadLostLeaders(Forces& f, std::istream& in) {
    ListClear(f.lostLeaders);
    int count = 0;
    if (!(in >> count) || count < 0) {
        return Refuse(in);
    }
    for (int i = 0; i < count; ++i) {
        LostLeader leader;
        // Stricter than the stack of a hex: a leader without a record fails the whole read instead
        // of being passed over.
        if (!leader.Read(in, f.orderOfBattle, f.writeVersion) || leader.unit.item == nullptr) {
            return Refuse(in);
        }
        // A default Hex is let through as it is; any other position must lie on the map.
        if (leader.hex != Hex() && !f.InBounds(leader.hex.x, leader.hex.y)) {
            return Refuse(in);
        }
        ListAppend(f.lostLeaders, leader);
    }
    return true;
}

void StateTexts::WriteSideTotals(const Forces& f, std::ostream& out) {
    // Capped at MaxForces, the size of the array that the reader fills; both methods must compute
    // the same number.
    const int nations = std::min(f.NationCount(), static_cast<int>(Forces::MaxForces));
    for (int k = 0; k < nations; ++k) {
        out << (k > 0 ? " " : "") << f.ammunition[k];
    }
    out << '\n';
    for (int k = 0; k < 8; ++k) {
        out << (k > 0 ? " " : "") << f.losses[k];
    }
    out << '\n';
}

bool StateTexts::ReadSideTotals(Forces& f, std::istream& in) {
    const int nations = std::min(f.NationCount(), static_cast<int>(Forces::MaxForces));
    int ammunition[Forces::MaxForces] = {};
    int losses[8] = {};
    // Starts from the present counters, so those that a short text lacks keep their values when
    // all eight are copied back.
    std::copy(std::begin(f.losses), std::end(f.losses), std::begin(losses));
    for (int k = 0; k < nations; ++k) {
        in >> ammunition[k];
    }
    // Before version 8 the text has six counters, and losses[6] and losses[7] stay as they were.
    const int counters = f.writeVersion >= FirstVersionWithSupplyCounts ? 8 : 6;
    for (int k = 0; k < counters; ++k) {
        in >> losses[k];
    }
    if (!in) {
        return false;
    }
    // Nothing in f has changed up to here, so a failed read leaves the old totals whole.
    std::copy(ammunition, ammunition + nations, f.ammunition);
    std::copy(std::begin(losses), std::end(losses), std::begin(f.losses));
    return true;
}
