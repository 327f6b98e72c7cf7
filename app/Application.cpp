/*
 * Carries the program from its raw arguments to its exit. The constructor joins the arguments into
 * one text; InitInstance parses it, runs the start-up and builds the main window from the result.
 * ExitInstance goes back to the same parsed options to decide whether the launcher runs.
 */
#include "app/Application.h"

#include "app/MainWindow.h"
#include "common/addons/lib/ProcessState.h"
#include "platform/desktop/Desktop.h"
#include "src/util/StartUp.h"
#include "xc/WaitCursor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

Application::Application(int argc, char** argv) {
    if (argc > 0 && argv[0])
        programPath_ = argv[0];
    for (int i = 1; i < argc; ++i) {
        // The arguments "-k", "7" and "a" become "-k 7 a", so the parser no longer sees where one
        // argument ended.
        if (i > 1)
            commandLineText_ += ' ';
        commandLineText_ += argv[i];
    }
}

Application::~Application() {
    if (mainWindow_)
        mainWindow_->Destroy();
}

bool Application::InitInstance() {
    ShellState& shell = GetProcessState().shellState;
    // Only this copy is cut to the fixed size; the parser below gets the whole text.
    shell.commandLineCopy = commandLineText_.substr(0, ShellState::kCommandLineCopySize);
    commandLine_ = ParseCommandLine(commandLineText_);
    shell.gettingStarted = commandLine_.gettingStarted;

    StartUpSettings settings;
    settings.commandLine = commandLineText_;
    settings.scenario = commandLine_.fileName;
    settings.profileFile = UserProfileFile();
    StartUp(settings);
    platform::Desktop::InstallMessageBoxHook();

    StartArguments args;
    args.fileName = commandLine_.fileName;
    args.startMode = commandLine_.startMode;
    args.openFlag = commandLine_.openFlag;
    args.campaign = commandLine_.campaign;
    args.campaignNumber = commandLine_.campaignNumber;
    mainWindow_ = std::make_unique<MainWindow>(args);
    if (!mainWindow_->Create()) {
        // Dropping the window here keeps ExitInstance and the destructor from calling Destroy on
        // one that was never created.
        mainWindow_.reset();
        return false;
    }
    // A sensible size for desktops that do not maximise the window.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        mainWindow_->resize(screen->availableSize() * 4 / 5);
    mainWindow_->showMaximized();
    return true;
}

int Application::ExitInstance(int result) {
    if (mainWindow_)
        mainWindow_->Destroy();
    // This also holds without a campaign, for instance when just a file was named; the launcher
    // then gets no arguments.
    if (commandLine_.commandLineStart) {
        const WaitCursor wait;
        LaunchCampaignStarter();
    }
    return result;
}

void Application::LaunchCampaignStarter() {
    const ShellState& shell = GetProcessState().shellState;
    // A launcher that cannot be started changes nothing for this program.
    platform::Desktop::GetLauncher().StartDetached(
        kCampaignStarter,
        CampaignStarterArguments(commandLine_, shell.campaignResult, shell.campaignPbemState));
}
