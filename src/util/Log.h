#pragma once
// The diagnostic log: one time-stamped line per call, to the standard error
// stream or appended to one of the four files under "Logs", optionally shown
// in a message box as well.
#include <array>
#include <cstdarg>
#include <functional>
#include <string>

#define GARVESSA_PRINTF(fmt, first) __attribute__((format(printf, fmt, first)))

// Where a line goes.
namespace LogDest {
enum : int {
    Stderr = 0,
    Error = 1, // "error.log", then the same line to "engine.log"
    Engine = 2,
    Ai = 3,
    Path = 4,
};
}

namespace LogSeverity {
enum : int { Debug = 0, Info = 1, Notice = 2, Warning = 3, Error = 4, Trace = 5 };
}

// The source position of a log call: LogMessage(dest, box, severity, id, LOG_HERE, "Func", ...).
#define LOG_HERE __FILE__, __LINE__

// Process-wide state of the log (held in ProcessState).
struct LogState {
    int traceLevel = 0;
    int aiLogLevel = 0;
    // "error.log", "engine.log", "ai.log", "path.log"; empty until start-up sets them.
    std::array<std::string, 4> paths;
    // A file that could not be written has been reported; its lines go to stderr.
    std::array<bool, 4> failing{};
    // Every line is dropped (the content tool, unless asked to show them).
    bool dropped = false;
    // Takes the A/I log's lines in place of "ai.log" while set.
    std::function<void(const std::string&)> aiSink;
};

void logit(int destination, bool showBox, int severity, int messageId, const char* sourceFile,
           int line, const char* function, const char* format, va_list args) GARVESSA_PRINTF(8, 0);

void LogMessage(int destination, bool showBox, int severity, int messageId, const char* sourceFile,
                int line, const char* function, const char* format, ...) GARVESSA_PRINTF(8, 9);

// Writes the line, then ends the process with exit code 1.
[[noreturn]] void LogFatal(int destination, bool showBox, int severity, int messageId,
                           const char* sourceFile, int line, const char* function,
                           const char* format, ...) GARVESSA_PRINTF(8, 9);

// The formatted text alone (at most 255 characters, nothing added); the caller
// name appears only in file-error reports.
void LogRaw(int destination, const char* caller, const char* format, ...) GARVESSA_PRINTF(3, 4);

void SetLogLevel(int level);
int TraceLevel();
int AiLogLevel();
// Nothing in the game raises it; tools and tests may, to see the timing lines.
void SetAiLogLevel(int level);

// The A/I log's lines go to `sink` (dropped or not), not to "ai.log", until
// an empty sink is set: a tool prints them. The sink must not log.
void SetAiLogSink(std::function<void(const std::string&)> sink);

// Drops every line from now on, or writes them again.
void SetLogLinesDropped(bool dropped);

// The four file paths: home/Logs/<name>.
void SetLogFilePaths(const std::string& homeDirectory);
// The path of destination 1..4 ("" for any other).
std::string LogFilePath(int destination);

// The shown name of a severity ("DEBUG" .. "TRACE"), "" when out of range.
const char* SeverityName(int severity);
