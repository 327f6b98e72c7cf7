#pragma once
// The --option KEY=VALUE arguments of garvessa-shot's commands.
#include <optional>
#include <string>

namespace GameOptions {
class SerializedOptionBase;
}

namespace shot {

// A whole decimal number.
std::optional<int> Number(const std::string& text);

struct OptionAssignment {
    GameOptions::SerializedOptionBase* option = nullptr;
    int value = 0;
};

// The option and its value (a number, true/false or on/off); "" or the
// reason it is not one in `why`.
OptionAssignment ParseOption(const std::string& assignment, std::string& why);

} // namespace shot
