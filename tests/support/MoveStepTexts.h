#pragma once
// The texts a step of the computer opponent's Movement Phase opens with.
#include <string>

namespace testing_support {

// The message's first line opens with one of the movement step's action texts
// (or says the action went unseen).
bool IsMoveStepText(const std::string& message);

} // namespace testing_support
