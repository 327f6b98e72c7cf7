// Hostile order-of-battle files: the reader must fail cleanly, never crash,
// and whatever it accepts must write and read back the same.
#include "src/Units/OrderOfBattle.h"
#include "src/Units/OrderOfBattleFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    OrderOfBattle oob;
    std::string error;
    if (!ReadOrderOfBattle(in, oob, &error)) {
        return 0;
    }
    std::ostringstream first;
    WriteOrderOfBattle(first, oob);
    ItemList units;
    oob.CollectUnits(units);
    for (const Item* unit : units) {
        if (oob.FindItemByPath(oob.ItemPath(unit)) != unit) {
            std::abort();
        }
    }
    OrderOfBattle again;
    std::istringstream back(first.str());
    if (!ReadOrderOfBattle(back, again, &error)) {
        std::abort();
    }
    std::ostringstream second;
    WriteOrderOfBattle(second, again);
    if (second.str() != first.str()) {
        std::abort();
    }
    return 0;
}
