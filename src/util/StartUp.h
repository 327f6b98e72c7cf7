#pragma once
// The start-up of the process: the values the engine relies on before any
// battle exists. The program, garvessa-tool and the tests all start through
// StartUp, so they run the same code.
#include <filesystem>
#include <string>

inline constexpr const char* CompanyName = "Brannoch";
inline constexpr const char* GameTitle = "Garvessa";
inline constexpr const char* ProgramVersionText = "4.09.4";

struct StartUpSettings {
    // Named in the start-up log lines when not empty.
    std::string commandLine;
    std::string scenario;
    // The profile file; empty keeps the profile in memory only (tools, tests).
    std::filesystem::path profileFile;
    // Writes the start-up lines to "engine.log".
    bool logStartUpLines = true;
    // Points the four logs into "Logs" (made when missing). Off for the content
    // tool: it must not leave a Logs folder wherever it runs, so its log lines go
    // to the standard error stream.
    bool logToFiles = true;
};

// The profile file of the user's own settings.
std::filesystem::path UserProfileFile();

// Records the program name and the working directory as the home directory,
// chooses the profile file, sets the title and the second side's name, makes
// "Logs" when it is missing, points the four log files into it and deletes
// "engine.log", "ai.log" and "path.log" ("error.log" accumulates), then writes
// the start-up lines (the log steps only with logToFiles). The A/I log level is
// left as it is.
void StartUp(const StartUpSettings& settings = {});

// Process-wide texts set at start-up (held in ProcessState).
struct ShellValues {
    std::string titleText = GameTitle;
    std::string secondSideName = "Allies";
};

// The game's title; also the password the map reader gives the cipher.
const std::string& TitleText();
void SetTitleText(std::string text);
// The second side's display name.
const std::string& SecondSideName();
void SetSecondSideName(std::string text);
