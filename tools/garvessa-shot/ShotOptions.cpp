/*
 * Turns the text KEY=VALUE into a registered option and an integer, without changing the option
 * itself. The caller decides where the value is stored.
 */
#include "ShotOptions.h"

#include "include/util/GameOptions.h"

#include <charconv>

namespace shot {

std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end test turns down "12x".
    // Empty and overflowing text fail through `ec`; "-5" passes, "+5" does not.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

namespace {

std::optional<int> OptionValue(const std::string& text) {
    if (text == "true" || text == "on")
        return 1;
    if (text == "false" || text == "off")
        return 0;
    return Number(text);
}

} // namespace

OptionAssignment ParseOption(const std::string& assignment, std::string& why) {
    why.clear();
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) {
        why = "an option is KEY=VALUE: " + assignment;
        return {};
    }
    const std::string key = assignment.substr(0, equals);
    const std::optional<int> value = OptionValue(assignment.substr(equals + 1));
    // The value is checked before the key is looked up, so a bad value is reported first even when
    // the key is unknown too.
    if (!value) {
        why = "not a number or true/false: " + assignment;
        return {};
    }
    for (GameOptions::SerializedOptionBase* option : GameOptions::Options().InOrder()) {
        if (key == option->Key())
            return {option, *value};
    }
    why = "no such option: " + key;
    return {};
}

} // namespace shot
