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

Launcher*& CurrentLauncher() {
    static Launcher* launcher = nullptr;
    return launcher;
}

} // namespace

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
    SetMessageBoxHandler([](const MessageBoxRequest& request) {
        QWidget* owner = request.owned ? QApplication::activeWindow() : nullptr;
        return GetPrompter().MessageBox(owner, request.text, request.caption, request.style);
    });
}

} // namespace platform
