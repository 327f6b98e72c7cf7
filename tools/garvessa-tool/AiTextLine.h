#pragma once
// The one-line form in which the tools that play the computer opponent write
// an engine text: its line breaks as " / ", the last one dropped, then "@"
// and the hexes it names.
#include <string>
#include <vector>

#include "common/addons/lib/CharString.h"
#include "src/Ai/AIDriver.h"
#include "src/Base/Hex.h"

namespace ai_tool {

// `lead`, the text on one line, then " @" and each hex as " x,y".
std::string TextLine(const char* lead, const CharString& text, const std::vector<Hex>& hexes);
// `lead` and the text on one line, without hexes.
std::string TextLine(const char* lead, const CharString& text);
// A text of the A/I driver: "> " an action, "= " its resolution, "! " an
// opportunity fire it drew, each with its hexes.
std::string ActionLine(AIDriver::Text kind, const CharString& text, const std::vector<Hex>& hexes);

} // namespace ai_tool
