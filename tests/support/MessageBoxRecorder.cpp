/*
 * Swaps in a message box handler that logs each request before choosing its answer, and puts the
 * earlier handler back on destruction.
 */
#include "tests/support/MessageBoxRecorder.h"

namespace testing_support {

MessageBoxRecorder::MessageBoxRecorder() {
    // The handler captures this, so the recorder must outlive its installation and stay at one
    // address.
    previous_ = platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& box) {
        boxes_.push_back(box);
        if (answers_.empty())
            return platform::DefaultButton(box.style);
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

MessageBoxRecorder::~MessageBoxRecorder() {
    platform::SetMessageBoxHandler(std::move(previous_));
}

void MessageBoxRecorder::Answer(std::initializer_list<int> answers) {
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

} // namespace testing_support
