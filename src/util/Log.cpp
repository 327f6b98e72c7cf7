/*
 * Builds time-stamped text lines and delivers them to a log file, the standard error stream or an
 * installed sink. LogMessage and LogFatal pack their arguments for logit, which has FormatLine
 * build the text and Write deliver it; LogRaw formats its own short text and goes straight to
 * Write. Write holds one mutex for the whole delivery, so lines of concurrent calls do not mix.
 * Paths, failure flags, levels and the sink live in the process-wide LogState, and until
 * SetLogFilePaths has run, lines meant for a file go to the standard error stream.
 */
#include "src/util/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>

#include "common/addons/lib/ProcessState.h"
#include "platform/clock/Clock.h"
#include "platform/messagebox/MessageBoxHook.h"
#include "src/util/Files.h"

namespace {

constexpr std::size_t kLineBuffer = 16384;
constexpr std::size_t kRawBuffer = 256;
// Indexed by destination minus one, like LogState's paths and failing, so the order must follow
// LogDest: Error (1) is index 0, Path (4) is index 3.
constexpr const char* kFileNames[4] = {"error.log", "engine.log", "ai.log", "path.log"};

// A function-local static is built on first use, so a log call made during static initialisation
// still finds a ready mutex.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}

LogState& State() {
    return GetProcessState().log;
}

std::string_view AfterLastSeparator(const char* path) {
    std::string_view p = path ? path : "";
    const auto at = p.find_last_of("\\/");
    return at == std::string_view::npos ? p : p.substr(at + 1);
}

// A single line break before another character becomes a blank; runs of
// breaks and the final one stay.
void FoldLineBreaks(std::string& text) {
    // Writing the bound as i + 1 keeps an empty text from wrapping below zero and spares the last
    // character: "a\nb\n" becomes "a b\n", while "a\n\nb" is unchanged.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\n' && text[i + 1] != '\n' && (i == 0 || text[i - 1] != '\n'))
            text[i] = ' ';
    }
}

void WriteToStderr(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

// Appends to one file. A file that cannot be opened or closed is reported once
// and its lines go to the standard error stream, so the game goes on.
void AppendToFile(int index, const std::string& text, const char* caller) {
    LogState& state = State();
    const std::string& path = state.paths[index];
    // An empty path is a chosen state, not a failure: nothing is reported and the failing flag is
    // left alone.
    if (path.empty()) {
        WriteToStderr(text);
        return;
    }
    // Opened and closed for each text, so no handle is kept between calls; append mode creates a
    // missing file.
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) {
        // The flag turns a run of failures into one report. A later success clears it, so a new
        // failure after that is reported again.
        if (!state.failing[index])
            std::fprintf(stderr, "in %s() (called from %s()): %s file open error\n", "logit",
                         caller ? caller : "", path.c_str());
        state.failing[index] = true;
        WriteToStderr(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), f);
    std::fflush(f);
    if (std::fclose(f) != 0) {
        if (!state.failing[index])
            std::fprintf(stderr, "in %s(): %s file close error\n", "logit", path.c_str());
        state.failing[index] = true;
        WriteToStderr(text);
        return;
    }
    state.failing[index] = false;
}

void Write(int destination, const std::string& text, const char* caller, bool fold) {
    // Held while the sink runs as well. The mutex is not recursive, so a sink that logged would
    // lock it a second time on its own thread.
    std::lock_guard<std::mutex> lock(LogMutex());
    // Tested before the dropped flag, so the sink receives its lines even while the rest are
    // dropped.
    if (destination == LogDest::Ai && State().aiSink) {
        // Folds a copy, because logit shows the same text in the message box with its line breaks
        // intact.
        std::string folded = text;
        if (fold)
            FoldLineBreaks(folded);
        State().aiSink(folded);
        return;
    }
    if (State().dropped)
        return;
    switch (destination) {
    case LogDest::Stderr:
        WriteToStderr(text);
        break;
    case LogDest::Error:
        AppendToFile(0, text, caller);
        AppendToFile(1, text, caller);
        break;
    case LogDest::Engine:
        AppendToFile(1, text, caller);
        break;
    case LogDest::Ai: {
        std::string folded = text;
        if (fold)
            FoldLineBreaks(folded);
        AppendToFile(2, folded, caller);
        break;
    }
    case LogDest::Path:
        AppendToFile(3, text, caller);
        break;
    // An unknown destination writes nothing, though logit still shows the box when asked to.
    default:
        break;
    }
}

// Declared apart from the definition because GCC does not accept a trailing attribute on a
// function definition.
std::string Printf(const char* format, ...) GARVESSA_PRINTF(1, 2);
std::string Printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    // The extra byte lets vsnprintf put its terminating null over the string's own, which is
    // allowed for a zero.
    if (n > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

std::string FormatLine(int severity, int messageId, const char* sourceFile, int line,
                       const char* function, const char* format, va_list args) {
    const LocalTime t = Clock::Now();
    std::string text =
        Printf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    const char* program = ProgramName().c_str();
    const char* name = SeverityName(severity);
    if (severity == LogSeverity::Debug || severity == LogSeverity::Error ||
        severity == LogSeverity::Trace) {
        const std::string file(AfterLastSeparator(sourceFile));
        text += Printf(" %s: [%s ID %d] (%s, line %d, %s()) ", program, name, messageId,
                       file.c_str(), line, function ? function : "");
    } else {
        text += Printf(" %s: [%s ID %d] ", program, name, messageId);
    }
    if (format && text.size() < kLineBuffer - 1) {
        std::string message(kLineBuffer - text.size(), '\0');
        const int n = std::vsnprintf(message.data(), message.size(), format, args);
        // vsnprintf returns the length the full message would have had, hence the limit; a
        // negative result leaves the message empty.
        message.resize(n > 0 ? std::min(static_cast<std::size_t>(n), message.size() - 1) : 0);
        text += message;
    }
    // Takes effect only when the head alone is too long. The line break is added after the cut, so
    // a shortened line still ends in one.
    if (text.size() > kLineBuffer - 1)
        text.resize(kLineBuffer - 1);
    text += '\n';
    return text;
}

void ShowLineInBox(const std::string& text, int severity) {
    std::string shown = text;
    if (!shown.empty() && shown.back() == '\n')
        shown.pop_back();
    platform::ShowMessageBox({shown, SeverityName(severity), platform::mb::Ok, false});
}

} // namespace

const char* SeverityName(int severity) {
    // Indexed by the LogSeverity values; a new severity needs a name here and a higher bound
    // below.
    static constexpr const char* names[] = {"DEBUG", "INFO", "NOTICE", "WARNING", "ERROR", "TRACE"};
    return severity >= 0 && severity < 6 ? names[severity] : "";
}

void logit(int destination, bool showBox, int severity, int messageId, const char* sourceFile,
           int line, const char* function, const char* format, va_list args) {
    const std::string text =
        FormatLine(severity, messageId, sourceFile, line, function, format, args);
    // Write has released the mutex before the box opens, so other threads can go on logging while
    // it waits.
    Write(destination, text, function, true);
    if (showBox)
        ShowLineInBox(text, severity);
}

void LogMessage(int destination, bool showBox, int severity, int messageId, const char* sourceFile,
                int line, const char* function, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logit(destination, showBox, severity, messageId, sourceFile, line, function, format, args);
    va_end(args);
}

void LogFatal(int destination, bool showBox, int severity, int messageId, const char* sourceFile,
              int line, const char* function, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logit(destination, showBox, severity, messageId, sourceFile, line, function, format, args);
    va_end(args);
    // Runs static destructors and exit handlers but does not unwind the stack, so the callers'
    // local objects are not destroyed.
    std::exit(1);
}

void LogRaw(int destination, const char* caller, const char* format, ...) {
    if (!format)
        return;
    char buffer[kRawBuffer];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // n counts the untruncated text: 300 characters give a size of 255, the part that is in the
    // buffer.
    const std::size_t size =
        n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), kRawBuffer - 1) : 0;
    Write(destination, std::string(buffer, size), caller, false);
}

void SetLogLevel(int level) {
    LogState& state = State();
    // The entry line depends on the old level and the exit line on the new one: going from 0 to 1
    // writes only the exit line, from 1 to 0 only the entry line.
    const int old = state.traceLevel;
    if (old > 0)
        LogMessage(LogDest::Engine, false, LogSeverity::Trace, 2011, LOG_HERE, "SetLogLevel",
                   "entering %s()", "SetLogLevel");
    state.traceLevel = level;
    LogMessage(LogDest::Engine, true, LogSeverity::Info, 1, LOG_HERE, "SetLogLevel",
               "in %s(), old log level %d, new log level %d", "SetLogLevel", old, level);
    if (level >= 1)
        LogMessage(LogDest::Engine, false, LogSeverity::Trace, 2012, LOG_HERE, "SetLogLevel",
                   "exiting %s()", "SetLogLevel");
}

int TraceLevel() {
    return State().traceLevel;
}
int AiLogLevel() {
    return State().aiLogLevel;
}
void SetAiLogLevel(int level) {
    State().aiLogLevel = level;
}

void SetAiLogSink(std::function<void(const std::string&)> sink) {
    // Waits for a delivery in progress, so the previous sink is not called again once this
    // returns.
    std::lock_guard<std::mutex> lock(LogMutex());
    State().aiSink = std::move(sink);
}

void SetLogLinesDropped(bool dropped) {
    std::lock_guard<std::mutex> lock(LogMutex());
    State().dropped = dropped;
}

void SetLogFilePaths(const std::string& homeDirectory) {
    LogState& state = State();
    for (int i = 0; i < 4; ++i) {
        state.paths[i] = homeDirectory + "/Logs/" + kFileNames[i];
        // A fresh path starts unreported, so its first failure gives a message.
        state.failing[i] = false;
    }
}

std::string LogFilePath(int destination) {
    if (destination < LogDest::Error || destination > LogDest::Path)
        return "";
    return State().paths[destination - 1];
}
