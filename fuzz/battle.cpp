// Hostile battle files, read both as a saved battle (with the A/I state after
// the scripts) and as a scenario (without it): the reader must fail cleanly,
// never crash, hang or allocate without bound, and whatever it accepts must
// save and load back to the same text.
#include "src/Ai/Control.h"
#include "src/util/Files.h"

#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The order of battle of the tests (tests/data/battle), which the seeds name.
const char* const kOrderOfBattle = "2\n"
                                   "French D 1re Division\n\tBegin\n\tL 5 4 0 General Aubert\n"
                                   "\tB 1re Brigade\n\t\tBegin\n\t\tL 3 3 0 General Briand\n"
                                   "\t\tU 600 4 I M 0 0 1er Ligne\n"
                                   "\t\tU 400 3 H C 0 0 2e Hussards\n"
                                   "\t\tU 8 4 A b 0 0 Batterie Fol\n"
                                   "\t\tU 300 4 S M 0 0 Tirailleurs\n\t\tEnd\n\tEnd\n"
                                   "French S 500 0 Train\n"
                                   "British B Guards Brigade\n\tBegin\n\tL 4 5 0 General Hale\n"
                                   "\tU 700 5 G M 0 0 Coldstream\n"
                                   "\tU 350 4 L C 0 0 Light Dragoons\n"
                                   "\tU 300 4 T M 0 0 Fusiliers\n"
                                   "\tU 250 3 I M 0 0 Militia\n\tEnd\n"
                                   "British S 400 0 Wagons\n";

// A saved battle, or a scenario as it stands.
enum class Kind { Battle, Scenario };

bool Load(Control& engine, const std::string& text, Kind kind) {
    // Files too old to name their map use those of the battle held before:
    // always the tiny ones, so that every input reads the same way.
    engine.mapFileName = "Maps/Tiny.map";
    engine.oobFileName = "OOBs/Tiny.oob";
    engine.parameterFileName = "";
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    return kind == Kind::Battle ? engine.Load(in, true) : engine.ReadScenario(in);
}

std::string Save(Control& engine, Kind kind) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    if (!(kind == Kind::Battle ? engine.Save(out) : engine.WriteBattleFile(out))) {
        std::abort();
    }
    return out.str();
}

// The first read may bring what it accepts into the saved form, but the
// first save must then read back to a state that saves to the same text.
void RoundTrip(Control& engine, const std::string& text, Kind kind) {
    if (!Load(engine, text, kind)) {
        return;
    }
    const std::string first = Save(engine, kind);
    if (!Load(engine, first, kind)) {
        std::abort();
    }
    if (Save(engine, kind) != first) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path& home = fuzz::OwnFolder();
    fuzz::WriteFile(home / "Maps" / "Tiny.map", fuzz::TinyMap());
    fuzz::WriteFile(home / "OOBs" / "Tiny.oob", kOrderOfBattle);
    SetHomeDirectory(home.string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto engine = std::make_unique<Control>();
    const std::string text(reinterpret_cast<const char*>(data), size);
    RoundTrip(*engine, text, Kind::Battle);
    RoundTrip(*engine, text, Kind::Scenario);
    return 0;
}
