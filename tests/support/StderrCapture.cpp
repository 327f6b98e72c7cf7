/*
 * Points descriptor 2 at an unlinked temporary file until destruction, so writes that bypass stdio
 * are caught too.
 */
#include "tests/support/StderrCapture.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace testing_support {

StderrCapture::StderrCapture() {
    // Sends text buffered earlier to the old stream, not into the capture.
    std::fflush(stderr);
    char name[] = "/tmp/garvessa-stderr-XXXXXX";
    file_ = ::mkstemp(name);
    if (file_ < 0)
        throw std::runtime_error("cannot make a file for the standard error stream");
    ::unlink(name);
    saved_ = ::dup(2);
    ::dup2(file_, 2);
}

StderrCapture::~StderrCapture() {
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    ::close(file_);
}

std::string StderrCapture::Text() const {
    std::fflush(stderr);
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        // Reads at its own offset, leaving the file position where the next write lands.
        const ssize_t n = ::pread(file_, buffer, sizeof buffer, at);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return text;
}

} // namespace testing_support
