#pragma once
// Records the message boxes shown while it lives and answers them from a
// script (the default button once the script runs out), so no test waits.
#include <deque>
#include <vector>

#include "platform/messagebox/MessageBoxHook.h"

namespace testing_support {

class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // The answers of the next boxes, in order.
    void Answer(std::initializer_list<int> answers);

    const std::vector<platform::MessageBoxRequest>& Boxes() const { return boxes_; }

private:
    std::vector<platform::MessageBoxRequest> boxes_;
    std::deque<int> answers_;
    platform::MessageBoxHandler previous_;
};

} // namespace testing_support
