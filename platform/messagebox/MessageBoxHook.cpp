/*
 * Keeps one handler for the whole process and passes each message box request to it, starting with
 * one that writes to standard error. An empty handler is replaced by that fallback when installed,
 * so a request always finds something callable.
 */
#include "platform/messagebox/MessageBoxHook.h"

#include <cstdio>

namespace platform {

namespace {

int WriteToStandardError(const MessageBoxRequest& request) {
    std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
    std::fflush(stderr);
    return DefaultButton(request.style);
}

MessageBoxHandler& Handler() {
    static MessageBoxHandler handler = WriteToStandardError;
    return handler;
}

} // namespace

int DefaultButton(unsigned style) {
    // Rows follow the button values 0 to 5, and sets of fewer than three buttons repeat their last
    // one. Style 0x104 gives row 4 and column 1, so the answer is IdNo.
    static constexpr int buttons[][3] = {
        {mb::IdOk, mb::IdOk, mb::IdOk},           {mb::IdOk, mb::IdCancel, mb::IdCancel},
        {mb::IdAbort, mb::IdRetry, mb::IdIgnore}, {mb::IdYes, mb::IdNo, mb::IdCancel},
        {mb::IdYes, mb::IdNo, mb::IdNo},          {mb::IdRetry, mb::IdCancel, mb::IdCancel},
    };
    const unsigned set = style & mb::ButtonMask;
    const unsigned which = (style & mb::DefaultButtonMask) >> 8;
    if (set >= std::size(buttons) || which > 2)
        return mb::IdOk;
    return buttons[set][which];
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler previous = std::move(Handler());
    Handler() = handler ? std::move(handler) : MessageBoxHandler(WriteToStandardError);
    return previous;
}

int ShowMessageBox(const MessageBoxRequest& request) {
    // A copy, so a handler may install another while its box is up.
    const MessageBoxHandler handler = Handler();
    return handler(request);
}

} // namespace platform
