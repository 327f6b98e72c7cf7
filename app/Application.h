#pragma once
// The one application object: start-up (process-wide names, profile, logs,
// command line, main window) and exit (the campaign launcher).
#include "app/CommandLine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MainWindow;

class Application {
public:
    // The arguments as the process got them (argv[0] is the program).
    Application(int argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Prepares the process and shows the main window; false when it could not be made.
    bool InitInstance();
    // Starts the campaign launcher when another program started us; returns result.
    int ExitInstance(int result);

    static CommandLine ParseCommandLine(std::string_view text);
    // The launcher's arguments at exit for this command line and campaign outcome.
    static std::vector<std::string> CampaignStarterArguments(const CommandLine& line, int result,
                                                             int pbemState);
    void LaunchCampaignStarter();

    const CommandLine& GetCommandLine() const { return commandLine_; }
    const std::string& CommandLineText() const { return commandLineText_; }
    MainWindow* GetMainWindow() const { return mainWindow_.get(); }

    // The sibling program that takes a campaign battle's outcome back.
    static constexpr const char* kCampaignStarter = "trel_start.exe";

private:
    std::string programPath_;
    std::string commandLineText_; // the arguments after the program, joined by blanks
    CommandLine commandLine_;
    std::unique_ptr<MainWindow> mainWindow_;
};
