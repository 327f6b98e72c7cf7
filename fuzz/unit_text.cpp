// Unit texts of battle files and messages: a unit, a stack and a lost leader
// read from untrusted bytes against a small order of battle.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "src/Units/LostLeader.h"
#include "src/Units/OrderOfBattle.h"
#include "src/Units/OrderOfBattleFile.h"
#include "src/Units/UnitStack.h"

namespace {

// Parsed once, on the first call, and then shared by every run; the const reference keeps the
// readers from changing it between inputs.
const OrderOfBattle& SmallOrderOfBattle() {
    static OrderOfBattle oob;
    static const bool loaded = [] {
        std::istringstream in("2\nFrench B Brigade\n\tBegin\n\tL 3 3 0 General\n"
                              "\tU 600 4 I M 0 0 Ligne\n\tU 400 3 H S 0 0 Hussards\n\tEnd\n"
                              "British S 400 0 Wagons\n");
        return ReadOrderOfBattle(in, oob);
    }();
    (void)loaded;
    return oob;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const OrderOfBattle& oob = SmallOrderOfBattle();
    // Versions 13 and 14 lie on either side of the flag given to the unit reader: 13 passes false,
    // 14 true. The stack and leader readers get the number itself.
    for (int version : {1, 3, 13, 14}) {
        // Each reader gets its own stream over the whole input, so where one stops does not affect
        // the next.
        std::istringstream unitText(text);
        UnitState unit;
        if (unit.Read(unitText, oob, version >= 14)) {
            // Writing out an accepted unit runs the writer on whatever state the reader let
            // through; the text itself is not compared.
            std::ostringstream out;
            UnitStateText(unit, out, oob);
        }
        std::istringstream stackText(text);
        UnitStack stack;
        if (stack.Read(stackText, oob, version)) {
            std::ostringstream out;
            UnitStackText(stack, out, oob);
        }
        std::istringstream leaderText(text);
        LostLeader leader;
        if (leader.Read(leaderText, oob, version)) {
            std::ostringstream out;
            LostLeaderText(leader, out, oob);
        }
    }
    return 0;
}
