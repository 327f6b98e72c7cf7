// Hostile "Data/main.ai" files: the reader must stop cleanly, keep every value
// in its range, and whatever it set must write and read back the same.
#include "src/Ai/AIParameters.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The values in file order, as the file holds them.
std::string FileText(const AIParameters& parameters) {
    std::string text;
    for (int position = 1; position <= AIParameters::Count; ++position) {
        text += std::to_string(parameters[AIParameters::AtPosition(position).index]) + "\n";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    AIParameters parameters;
    std::string fault;
    const int set = parameters.Read(in, fault);
    if (set < 0 || set > AIParameters::Count || (set == AIParameters::Count && !fault.empty())) {
        std::abort();
    }
    const AIParameters defaults;
    for (const AIParameters::Entry& entry : AIParameters::Table()) {
        const int value = parameters[entry.index];
        if (value < entry.low || value > entry.high) {
            std::abort();
        }
        // Positions past the last one set keep their defaults.
        if (entry.position > set && value != defaults[entry.index]) {
            std::abort();
        }
    }
    const std::string first = FileText(parameters);
    std::istringstream back(first);
    AIParameters again;
    if (again.Read(back, fault) != AIParameters::Count || !fault.empty() ||
        FileText(again) != first) {
        std::abort();
    }
    return 0;
}
