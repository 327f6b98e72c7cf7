#pragma once
// Message boxes as the engine asks for them. The engine never shows a window
// itself: it calls the installed handler. Until the program installs its
// dialog, the default handler writes the box to the standard error stream and
// answers with the box's default button, so tools and tests never block.
#include <functional>
#include <string>

namespace platform {

// Style bits and answers, with the values the game's callers have always used.
namespace mb {
inline constexpr unsigned Ok = 0x0;
inline constexpr unsigned OkCancel = 0x1;
inline constexpr unsigned AbortRetryIgnore = 0x2;
inline constexpr unsigned YesNoCancel = 0x3;
inline constexpr unsigned YesNo = 0x4;
inline constexpr unsigned RetryCancel = 0x5;
inline constexpr unsigned ButtonMask = 0xF;
inline constexpr unsigned IconError = 0x10;
inline constexpr unsigned IconQuestion = 0x20;
inline constexpr unsigned IconWarning = 0x30;
inline constexpr unsigned IconInformation = 0x40;
inline constexpr unsigned IconMask = 0xF0;
inline constexpr unsigned DefaultButton2 = 0x100;
inline constexpr unsigned DefaultButton3 = 0x200;
inline constexpr unsigned DefaultButtonMask = 0xF00;

inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdAbort = 3;
inline constexpr int IdRetry = 4;
inline constexpr int IdIgnore = 5;
inline constexpr int IdYes = 6;
inline constexpr int IdNo = 7;
} // namespace mb

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    unsigned style = mb::Ok;
    // True when the box belongs to the active window; false for an ownerless box.
    bool owned = true;
};

// Returns the button pressed (one of the mb::Id values).
using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Installs the handler; an empty one restores the default. Returns the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
int ShowMessageBox(const MessageBoxRequest& request);

// The answer a box gives when nobody is there to press a button.
int DefaultButton(unsigned style);

} // namespace platform
