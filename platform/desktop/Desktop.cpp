/*
 * Keeps the current prompter, launcher and key state as plain pointers, where null stands for the
 * Qt implementation. The getters choose between the two on each call, so a replacement takes
 * effect at once. Questions pass through MessageBox, ChooseFile or RunDialog, which hold an
 * OpenPrompt while the prompter runs. Nothing here locks this shared state.
 */
#include "platform/desktop/Desktop.h"

#include "platform/desktop/QtLauncher.h"
#include "platform/desktop/QtPrompter.h"
#include "platform/messagebox/MessageBoxHook.h"

#include <QApplication>

namespace platform {

namespace {

Prompter*& CurrentPrompter() {
    static Prompter* prompter = nullptr;
    return prompter;
}

// A count rather than a flag: a message box over a dialog makes 2, and closing the box leaves 1.
int& OpenPromptCount() {
    static int open = 0;
    return open;
}

// Counts a question for as long as it is open, however it ends.
class OpenPrompt {
public:
    OpenPrompt() { ++OpenPromptCount(); }
    ~OpenPrompt() { --OpenPromptCount(); }
    // A copy would lower the count twice after raising it once.
    OpenPrompt(const OpenPrompt&) = delete;
    OpenPrompt& operator=(const OpenPrompt&) = delete;
};

Launcher*& CurrentLauncher() {
    static Launcher* launcher = nullptr;
    return launcher;
}

const KeyState*& CurrentKeyState() {
    static const KeyState* keys = nullptr;
    return keys;
}

} // namespace

const KeyState& Desktop::GetKeyState() {
    static const QtKeyState qt;
    return CurrentKeyState() ? *CurrentKeyState() : qt;
}

// The object is not owned: the caller keeps it alive while installed, and can pass the returned
// pointer back later to restore the earlier state.
const KeyState* Desktop::SetKeyState(const KeyState* keys) {
    const KeyState* previous = CurrentKeyState();
    CurrentKeyState() = keys;
    return previous;
}

Prompter& Desktop::GetPrompter() {
    static QtPrompter qt;
    return CurrentPrompter() ? *CurrentPrompter() : qt;
}

Launcher& Desktop::GetLauncher() {
    static QtLauncher qt;
    return CurrentLauncher() ? *CurrentLauncher() : qt;
}

Prompter* Desktop::SetPrompter(Prompter* prompter) {
    Prompter* previous = CurrentPrompter();
    CurrentPrompter() = prompter;
    return previous;
}

Launcher* Desktop::SetLauncher(Launcher* launcher) {
    Launcher* previous = CurrentLauncher();
    CurrentLauncher() = launcher;
    return previous;
}

void Desktop::InstallMessageBoxHook() {
    // Goes through Desktop's own MessageBox, not straight to the prompter, so the engine's boxes
    // are counted as open too.
    SetMessageBoxHandler([](const MessageBoxRequest& request) {
        QWidget* owner = request.owned ? QApplication::activeWindow() : nullptr;
        return MessageBox(owner, request.text, request.caption, request.style);
    });
}

int Desktop::MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                        unsigned style) {
    // Must be a named local: a temporary would end at the semicolon, before the question is asked.
    const OpenPrompt open;
    return GetPrompter().MessageBox(owner, text, caption, style);
}

std::optional<std::string> Desktop::ChooseFile(const FileChoice& choice) {
    const OpenPrompt open;
    return GetPrompter().ChooseFile(choice);
}

int Desktop::RunDialog(QDialog& dialog) {
    const OpenPrompt open;
    return GetPrompter().RunDialog(dialog);
}

int Desktop::OpenPrompts() {
    return OpenPromptCount();
}

} // namespace platform
