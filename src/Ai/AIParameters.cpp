/*
 * Fills the tuning values that the computer opponent reads by index, from a text file whose order
 * differs from that index. A permutation built once from the table links the two orders. Load puts
 * in the defaults and hands the stream to Read, which overwrites values until input ends or one
 * fails, so a short or faulty file leaves a mix of both. The compile-time check of the table lets
 * the rest use indexes and positions as array subscripts.
 */
#include "src/Ai/AIParameters.h"

#include <fstream>
#include <istream>
#include <locale>

#include "src/util/Files.h"
#include "src/util/Log.h"

namespace {

using P = AIParameters;

// Each entry sits at its own index, and the positions are 1..24 once each.
constexpr bool TableIsWhole() {
    std::array<bool, P::Count> seen{};
    for (int i = 0; i < P::Count; ++i) {
        const P::Entry& entry = AIParameterTable[static_cast<std::size_t>(i)];
        // The range test stands before the `seen` lookup, so a position of 0 never becomes
        // subscript -1.
        if (entry.index != i || entry.position < 1 || entry.position > P::Count ||
            seen[static_cast<std::size_t>(entry.position - 1)]) {
            return false;
        }
        seen[static_cast<std::size_t>(entry.position - 1)] = true;
    }
    return true;
}
static_assert(TableIsWhole());
static_assert(P::PositionOf(P::ObjectiveRadius) == 7);

// The table's indexes in file order.
const std::array<int, P::Count>& FileOrder() {
    static const std::array<int, P::Count> order = [] {
        std::array<int, P::Count> byPosition{};
        for (const P::Entry& entry : AIParameterTable) {
            // ObjectiveRadius, index 3 at position 7, puts 3 into slot 6.
            byPosition[static_cast<std::size_t>(entry.position - 1)] = entry.index;
        }
        return byPosition;
    }();
    return order;
}

} // namespace

const AIParameters::Entry& AIParameters::AtPosition(int position) {
    // Position 0 gives the first entry and 30 the last.
    const int clamped = position < 1 ? 1 : (position > Count ? Count : position);
    return AIParameterTable[static_cast<std::size_t>(
        FileOrder()[static_cast<std::size_t>(clamped - 1)])];
}

AIParameters::AIParameters() {
    SetDefaults();
}

void AIParameters::SetDefaults() {
    for (const Entry& entry : AIParameterTable) {
        values_[entry.index] = entry.defaultValue;
    }
}

int AIParameters::Read(std::istream& in, std::string& fault) {
    fault.clear();
    // The classic locale keeps digit grouping of a global locale out of the parsing; it stays on
    // the caller's stream.
    in.imbue(std::locale::classic());
    int set = 0;
    for (int index : FileOrder()) {
        const Entry& entry = AIParameterTable[static_cast<std::size_t>(index)];
        // Blanks are skipped before the end test, so a trailing newline ends the reading cleanly
        // instead of failing as a number.
        if ((in >> std::ws).eof()) {
            return set;
        }
        int value = 0;
        if (!(in >> value)) {
            fault = "value " + std::to_string(entry.position) + " (" + entry.name +
                    ") is not a number of int size";
            return set;
        }
        // MapRange takes 2..127, so a third number of 1 stops here with 2 returned.
        if (value < entry.low || value > entry.high) {
            fault = "value " + std::to_string(entry.position) + " (" + entry.name + ") " +
                    std::to_string(value) + " is outside " + std::to_string(entry.low) + ".." +
                    std::to_string(entry.high);
            return set;
        }
        values_[entry.index] = value;
        ++set;
    }
    return set;
}

void AIParameters::Load(const std::string& path) {
    SetDefaults();
    if (!FileExists(path)) {
        return;
    }
    std::ifstream in(HomeFile(path), std::ios::binary);
    if (!in) {
        return;
    }
    std::string fault;
    Read(in, fault);
    if (!fault.empty()) {
        LogMessage(LogDest::Error, false, LogSeverity::Warning, 0, LOG_HERE, "AIParameters::Load",
                   "%s: %s; it and the values after it keep their defaults", path.c_str(),
                   fault.c_str());
    }
}
