#pragma once
// Blocks of odd sizes to hold while a second engine is built, so that its
// units, orders and lists lie elsewhere in memory, and in another order, than
// the first one's: play that hangs on addresses then differs between the two.
#include <cstddef>
#include <memory>
#include <vector>

namespace testing_support {

inline std::vector<std::unique_ptr<char[]>> HeapSpacers() {
    std::vector<std::unique_ptr<char[]>> spacers;
    for (std::size_t i = 0; i < 64; ++i) {
        spacers.push_back(std::make_unique<char[]>(24 + 40 * i));
    }
    return spacers;
}

} // namespace testing_support
