#pragma once
// The desktop services the program uses (questions, file dialogs, starting
// programs). Each can be replaced, so tests answer them instead of a person.
#include "platform/desktop/KeyState.h"
#include "platform/desktop/Launcher.h"
#include "platform/desktop/Prompter.h"

#include <optional>
#include <string>

namespace platform {

class Desktop {
public:
    static Prompter& GetPrompter();
    static Launcher& GetLauncher();
    static const KeyState& GetKeyState();
    // Install a replacement (null restores the Qt one); returns the previous one.
    static Prompter* SetPrompter(Prompter* prompter);
    static Launcher* SetLauncher(Launcher* launcher);
    static const KeyState* SetKeyState(const KeyState* keys);

    // Routes the engine's message boxes to the prompter, owned by the active window.
    static void InstallMessageBoxHook();

    // Every question the program asks goes through these, so it knows while
    // one is open (the map stops scrolling by itself meanwhile).
    static int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                          unsigned style);
    static std::optional<std::string> ChooseFile(const FileChoice& choice);
    static int RunDialog(QDialog& dialog);
    // The questions open now (a box may open over a dialog).
    static int OpenPrompts();
};

} // namespace platform
