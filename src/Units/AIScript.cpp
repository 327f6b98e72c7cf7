#include "src/Units/AIScript.h"

#include <string>

CharString AIScriptName(int index) {
    return CharString(("A/I Script #" + std::to_string(index)).c_str());
}
