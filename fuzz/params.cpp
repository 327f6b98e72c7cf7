// Hostile parameter files: the reader must fail cleanly, never crash, and
// whatever it accepts must write and read back the same.
#include "src/Units/ParameterFile.h"
#include "src/Units/Parameters.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    Parameters parameters;
    std::string error;
    if (!ReadParameterFile(in, parameters, &error)) {
        return 0;
    }
    std::ostringstream first;
    WriteParameterFile(first, parameters);
    Parameters again;
    std::istringstream back(first.str());
    if (!ReadParameterFile(back, again, &error)) {
        std::abort();
    }
    std::ostringstream second;
    WriteParameterFile(second, again);
    if (second.str() != first.str()) {
        std::abort();
    }
    int cache = 0;
    (void)parameters.WeaponMaxRange('a', cache);
    (void)parameters.RatioResults(3, 2, 1);
    (void)parameters.CommandDistance(4, 5);
    return 0;
}
