// garvessa-tool rules: reading numbers, hexes and positions of the operands
// and scripts, and the names the reports use.
#include <charconv>

#include "RulesCommand.h"
#include "src/Ai/Control.h"
#include "src/Units/Forces.h"
#include "src/Units/UnitRole.h"

namespace rules_tool {

// The whole word must be a decimal int: from_chars skips no blanks and takes no plus sign, so "-3"
// gives -3, while "+3", "12a", an empty word and a value too big for int all throw Malformed.
int ParseNumber(const std::string& word) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || ec != std::errc() || stop != end) {
        throw Malformed("bad number '" + word + "'");
    }
    return value;
}

// Both coordinates are parsed before the bounds check, so a word that is no number is reported as
// such and not as a hex off the map.
Hex ParseHex(const Forces& engine, const std::string& x, const std::string& y) {
    const Hex hex(ParseNumber(x), ParseNumber(y));
    if (!engine.InBounds(hex.x, hex.y)) {
        throw Malformed("hex " + x + " " + y + " is off the map");
    }
    return hex;
}

// Positions count from 1, so a stack of three takes 1 to 3. The hex must already be on the map, as
// its stack is looked up here without a bounds check.
int ParsePosition(const Forces& engine, const Hex& hex, const std::string& word) {
    const int position = ParseNumber(word);
    if (position < 1) {
        throw Malformed("bad position '" + word + "'");
    }
    if (position > ListCount(engine.stacks(hex.x, hex.y))) {
        throw Malformed("position " + word + " is past the stack of " + std::to_string(hex.x) +
                        " " + std::to_string(hex.y));
    }
    return position;
}

SubcommandFn HexReport(const std::string& name,
                       std::function<void(const Control&, const Hex&)> report) {
    // The name and the report are captured by value because the returned function outlives this
    // call. A Malformed thrown by the report itself also ends as a plain failure.
    return [name, report](Session& session) {
        if (session.operands.size() != 2) {
            return UsageFail(name);
        }
        try {
            report(session.engine,
                   ParseHex(session.engine, session.operands[0], session.operands[1]));
        } catch (const Malformed& e) {
            return tool::Fail(e.what());
        }
        return 0;
    };
}

const char* KindName(const UnitState& unit) {
    switch (UnitRole::KindOf(unit)) {
    case kLeaderKind:
        return "leader";
    case kSupplyKind:
        return "supply";
    case kShipKind:
        return "ship";
    // Only ordinary units leave this switch; they are named by their arm in the next one.
    case kUnitKind:
        break;
    default:
        return "other";
    }
    switch (UnitRole::TypeOf(unit)) {
    case kInfantry:
        return "infantry";
    case kCavalry:
        return "cavalry";
    case kArtillery:
        return "artillery";
    case kHorseArtillery:
        return "horse-artillery";
    default:
        return "other";
    }
}

} // namespace rules_tool
