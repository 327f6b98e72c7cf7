// Hostile order lists of a saved battle (the A/I layer's part): the reader
// must fail cleanly and leave no orders, or accept only orders it can name,
// with the current order in the side to move's list; what it accepts must
// write and read back to the same text.
#include "src/Ai/Control.h"
#include "src/Units/OrderOfBattleFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

const char* const kOrderOfBattle = "2\n"
                                   "French D 1re Division\n\tBegin\n\tL 5 4 0 General Aubert\n"
                                   "\tB 1re Brigade\n\t\tBegin\n\t\tL 3 3 0 General Briand\n"
                                   "\t\tU 600 4 I M 0 0 1er Ligne\n"
                                   "\t\tU 8 4 A C 0 0 Batterie Fol\n\t\tEnd\n\tEnd\n"
                                   "French S 500 0 Train\n"
                                   "British B Guards Brigade\n\tBegin\n\tL 4 5 0 General Hale\n"
                                   "\tU 700 5 G M 0 0 Coldstream\n\tEnd\n";

std::unique_ptr<Control> MakeEngine(int sideToMove) {
    auto engine = std::make_unique<Control>();
    engine->ResizeMap(9, 7);
    std::istringstream oob(kOrderOfBattle);
    std::string error;
    if (!ReadOrderOfBattle(oob, engine->orderOfBattle, &error)) {
        std::abort();
    }
    engine->AllocateGrids();
    engine->side = sideToMove;
    return engine;
}

std::string Tail(const Control& engine) {
    std::ostringstream out;
    engine.WriteOrderTail(out);
    return out.str();
}

void CheckAccepted(const Control& engine) {
    for (int side = 0; side < 2; ++side) {
        for (const AIOrder& order : engine.orderBook.Orders(side)) {
            if (order.organisation == nullptr || OrderSide(order.organisation) != side) {
                std::abort();
            }
        }
    }
    const AIOrderBook::Node* current = engine.orderBook.current;
    if (current != nullptr && engine.orderBook.PositionOf(engine.side, current) == 0) {
        std::abort();
    }
}

// One engine per side to move for the input, one to read back into; each
// starts every run as a new battle leaves it.
Control& Engine(int index) {
    static std::unique_ptr<Control> engines[4] = {MakeEngine(0), MakeEngine(1), MakeEngine(0),
                                                  MakeEngine(1)};
    Control& engine = *engines[index];
    engine.ClearOrders();
    return engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int side = 0; side < 2; ++side) {
        Control* engine = &Engine(side);
        std::istringstream in(text);
        if (!engine->ReadOrderTail(in)) {
            if (engine->orderBook.Count(0) != 0 || engine->orderBook.Count(1) != 0 ||
                engine->CurrentOrder() != nullptr) {
                std::abort();
            }
            continue;
        }
        CheckAccepted(*engine);
        const std::string first = Tail(*engine);
        Control* again = &Engine(side + 2);
        std::istringstream back(first);
        if (!again->ReadOrderTail(back) || Tail(*again) != first) {
            std::abort();
        }
    }
    return 0;
}
