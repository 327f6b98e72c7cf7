/*
 * Adds the About and log-level commands to those of the lower layers, and sends accelerator keys
 * through the same ExecuteCommand path.
 */
#include "app/MainWindow.h"

#include "app/ProgramAccel.h"
#include "app/ProgramIcon.h"
#include "platform/messagebox/MessageBoxHook.h"
#include "src/util/Log.h"
#include "src/util/StartUp.h"

namespace {
constexpr int kAbout = 1407;
constexpr int kFirstLogLevel = 1408; // Ctrl+Alt+0 .. Ctrl+Alt+9
constexpr int kLastLogLevel = 1417;
} // namespace

MainWindow::MainWindow(const StartArguments& args) : FileMenu(args) {
    Commands().On(kAbout, [this](int) { OnAbout(); });
    Commands().OnRange(kFirstLogLevel, kLastLogLevel, [this](int id) { OnLogLevel(id); });
}

MainWindow::~MainWindow() = default;

bool MainWindow::OnCreate() {
    // The lower layers are created first; if they fail, no accelerators are made.
    if (!FileMenu::OnCreate())
        return false;
    accelerators_ = std::make_unique<ProgramAccel>(this, [this](int id) { ExecuteCommand(id); });
    setWindowIcon(ProgramIcon::Make());
    return true;
}

void MainWindow::OnDestroy() {
    // The accelerators go before the lower layers shut down, since their callback still points at
    // this window.
    accelerators_.reset();
    FileMenu::OnDestroy();
}

void MainWindow::OnAbout() {
    const std::string title = TitleText();
    FrameMessageBox(title + " " + ProgramVersionText +
                        "\n\nA tactical wargame of the horse-and-musket era.",
                    "About " + title, platform::mb::Ok | platform::mb::IconInformation);
}

void MainWindow::OnLogLevel(int id) {
    // Ids map to levels from 0: 1408 gives 0 and 1417 gives 9.
    SetLogLevel(id - kFirstLogLevel);
}
