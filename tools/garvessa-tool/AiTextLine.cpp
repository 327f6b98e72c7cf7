/*
 * Turns an engine text of several lines into one output line with a lead that marks its kind;
 * ActionLine picks the lead, and the overloads build on each other.
 */
#include "AiTextLine.h"

namespace ai_tool {

std::string TextLine(const char* lead, const CharString& text) {
    std::string body(text.View());
    // Just one final break goes: "a\nb\n" becomes "a / b", while "a\n\n" still ends in " / ".
    if (!body.empty() && body.back() == '\n') {
        body.pop_back();
    }
    std::string line = lead;
    for (const char c : body) {
        line += c == '\n' ? std::string(" / ") : std::string(1, c);
    }
    return line;
}

std::string TextLine(const char* lead, const CharString& text, const std::vector<Hex>& hexes) {
    std::string line = TextLine(lead, text) + " @";
    for (const Hex& hex : hexes) {
        line += " " + std::to_string(hex.x) + "," + std::to_string(hex.y);
    }
    return line;
}

std::string ActionLine(AIDriver::Text kind, const CharString& text, const std::vector<Hex>& hexes) {
    const char* lead = kind == AIDriver::Text::Action       ? "> "
                       : kind == AIDriver::Text::Resolution ? "= "
                                                            : "! ";
    return TextLine(lead, text, hexes);
}

} // namespace ai_tool
