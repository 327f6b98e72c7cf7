#pragma once
// What the verbs of the unit commands share.
#include <string>

#include "RulesCommand.h"
#include "src/Ai/Control.h"

namespace rules_tool {

// "ok" or "refused" with the refusal, then the threat check's lines.
inline VerbResult Outcome(const Control& engine, bool done, const CharString& report) {
    std::string text = done ? std::string() : std::string(engine.LastMessage().View()) + "\n";
    text += report.View();
    return {done, text};
}

// The text as lines: a last line without its newline gets one.
inline std::string Lines(const CharString& text) {
    std::string lines(text.View());
    if (!lines.empty() && lines.back() != '\n') {
        lines += "\n";
    }
    return lines;
}

inline void NoWords(const std::string& verb, const tool::Args& words) {
    if (!words.empty()) {
        throw Malformed(verb + " takes no operands");
    }
}

} // namespace rules_tool
