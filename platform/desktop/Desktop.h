#pragma once
// The desktop services the program uses (questions, file dialogs, starting
// programs). Each can be replaced, so tests answer them instead of a person.
#include "platform/desktop/Launcher.h"
#include "platform/desktop/Prompter.h"

namespace platform {

class Desktop {
public:
    static Prompter& GetPrompter();
    static Launcher& GetLauncher();
    // Install a replacement (null restores the Qt one); returns the previous one.
    static Prompter* SetPrompter(Prompter* prompter);
    static Launcher* SetLauncher(Launcher* launcher);

    // Routes the engine's message boxes to the prompter, owned by the active window.
    static void InstallMessageBoxHook();
};

} // namespace platform
