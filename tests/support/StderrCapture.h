#pragma once
// Captures what the process writes to the standard error stream (file
// descriptor 2) while it lives.
#include <string>

namespace testing_support {

class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything written so far.
    std::string Text() const;

private:
    int saved_ = -1;
    int file_ = -1;
};

} // namespace testing_support
