#include "src/Units/MapDescrambler.h"

#include "common/addons/lib/ProcessState.h"
#include "common/addons/lib/RandomSC.h"
#include "common/addons/lib/RandomSource.h"

#include <optional>
#include <string>
#include <utility>

namespace {

std::uint32_t CharacterSum(std::string_view text) {
    return static_cast<std::uint32_t>(SignedCharSum(std::string(text).c_str()));
}

} // namespace

void SeedMapDescrambler(const Map& map, std::string_view keyText) {
    const std::uint32_t seed = static_cast<std::uint32_t>(map.Width()) +
                               static_cast<std::uint32_t>(map.Height()) + CharacterSum(keyText);
    // The set-up draws tens of thousands of numbers, and one map is seeded
    // with the same key several times (a read checks the layers first, a save
    // seeds for the layers and the seal): the last machine set up is kept.
    static thread_local std::optional<std::pair<std::uint32_t, RotorMachine>> last;
    if (!last || last->first != seed) {
        RandomSC generator(seed);
        RandomSource source(&generator);
        RotorMachine machine;
        machine.Setup(source);
        last.emplace(seed, std::move(machine));
    }
    GetProcessState().rotorMachine = last->second;
}

void ClearMapDescrambler() {
    GetProcessState().rotorMachine = RotorMachine();
}

std::int32_t MapChecksum(const Map& map) {
    // Unsigned, so that a large map wraps instead of overflowing.
    std::uint32_t sum = static_cast<std::uint32_t>(map.Width()) +
                        static_cast<std::uint32_t>(map.Height()) + CharacterSum(kMapChecksumKey);
    for (int x = 0; x < map.Width(); ++x) {
        for (int y = 0; y < map.Height(); ++y) {
            const MapCell& cell = map.CellAt(x, y);
            sum += static_cast<std::uint32_t>(cell.terrain);
            for (DirectionSet sides : cell.features)
                sum += static_cast<std::uint32_t>(sides.Value());
        }
    }
    return static_cast<std::int32_t>(sum);
}
