/*
 * Sets the process-wide values the engine reads and prepares the log. StartUp runs its steps in
 * order: the home directory must be known before the log paths are built from it, and the paths
 * before the first lines are written. The title and side name are kept in ProcessState behind
 * simple accessors.
 */
#include "src/util/StartUp.h"

#include <cstdio>
#include <system_error>

#include "common/addons/lib/ProcessState.h"
#include "platform/profile/ProfileStore.h"
#include "src/util/Files.h"
#include "src/util/Log.h"

namespace {

void PrepareLogFiles(const std::filesystem::path& home) {
    // The error_code overloads do not throw on file-system errors. If the folder cannot be made,
    // start-up goes on and the log falls back to the standard error stream.
    std::error_code ec;
    const auto logs = home / LogsDirectoryName;
    if (!std::filesystem::is_directory(logs, ec)) {
        std::filesystem::create_directories(logs, ec);
        if (ec)
            std::fprintf(stderr, "cannot create %s: %s\n", logs.c_str(), ec.message().c_str());
    }
    SetLogFilePaths(home.string());
    // Must follow SetLogFilePaths, which fills the paths read here. A file that does not exist is
    // no error.
    for (int dest : {LogDest::Engine, LogDest::Ai, LogDest::Path})
        std::filesystem::remove(LogFilePath(dest), ec);
}

void WriteStartUpLines(const StartUpSettings& settings) {
    // Info lines leave the function name out, so this text appears only in the report of a log
    // file that cannot be opened.
    constexpr const char* fn = "Application::InitInstance";
    const auto info = LogSeverity::Info;
    LogMessage(LogDest::Engine, false, info, 0, LOG_HERE, fn, "%s %s startup",
               ProgramName().c_str(), ProgramVersionText);
    LogMessage(LogDest::Engine, false, info, 0, LOG_HERE, fn, "_Game is %s", TitleText().c_str());
    LogMessage(LogDest::Engine, false, info, 0, LOG_HERE, fn, "_GameHomeDirectory is %s",
               HomeDirectory().c_str());
    LogMessage(LogDest::Engine, false, info, 0, LOG_HERE, fn, "_loglevel is %d, _ai_loglevel is %d",
               TraceLevel(), AiLogLevel());
    if (!settings.commandLine.empty())
        LogMessage(LogDest::Engine, false, info, 0, LOG_HERE, fn, "command line parameters: %s",
                   settings.commandLine.c_str());
    if (!settings.scenario.empty())
        LogMessage(LogDest::Engine, false, info, 0, LOG_HERE, fn, "_scenario is %s",
                   settings.scenario.c_str());
}

} // namespace

std::filesystem::path UserProfileFile() {
    return platform::ProfileStore::DefaultFile(CompanyName, GameTitle);
}

void StartUp(const StartUpSettings& settings) {
    InitProgramName();
    platform::UseProfileFile(settings.profileFile);
    SetTitleText(GameTitle);
    SetSecondSideName("Allies");
    std::error_code ec;
    const auto home = std::filesystem::current_path(ec);
    SetHomeDirectory(ec ? std::string(".") : home.string());
    // Empty paths make the log use the standard error stream; clearing them also undoes an earlier
    // StartUp in the same process. The return skips the start-up lines whatever logStartUpLines
    // says.
    if (!settings.logToFiles) {
        LogState& log = GetProcessState().log;
        log.paths = {};
        log.failing = {};
        return;
    }
    PrepareLogFiles(HomeDirectory());
    if (settings.logStartUpLines)
        WriteStartUpLines(settings);
}

const std::string& TitleText() {
    return GetProcessState().shell.titleText;
}
void SetTitleText(std::string text) {
    GetProcessState().shell.titleText = std::move(text);
}
const std::string& SecondSideName() {
    return GetProcessState().shell.secondSideName;
}
void SetSecondSideName(std::string text) {
    GetProcessState().shell.secondSideName = std::move(text);
}
