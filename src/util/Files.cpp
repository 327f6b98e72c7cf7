/*
 * Builds the paths the program opens and keeps its home folder and names in the process state. A
 * name taken from a data file goes through StoredGameFile, which refuses one that leaves its
 * folder before GameFile joins folder and name. FileExists resolves its path through HomeFile, so
 * a relative path is looked up under the home directory once one is set. The program name is
 * worked out on first request unless SetProgramName has stored one.
 */
#include "src/util/Files.h"

#include <cctype>
#include <filesystem>
#include <new>
#include <system_error>
#include <unistd.h>

#include "common/addons/lib/ProcessState.h"
#include "platform/messagebox/MessageBoxHook.h"
#include "src/util/Log.h"

namespace {

bool HasDrive(std::string_view name) {
    // The cast matters: isalpha is undefined for a negative char.
    return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

std::string WithSlashes(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == '\\')
            c = '/';
    }
    return out;
}

} // namespace

std::string GameFile(std::string_view directory, std::string_view name) {
    if (name.empty()) {
        LogMessage(LogDest::Engine, false, LogSeverity::Debug, 0, LOG_HERE, "GameFile",
                   "in %s(), file is empty string", "GameFile");
        return "";
    }
    // The directory is ignored here: "Maps" with "x\y.map" gives "x/y.map".
    if (name.find_first_of(":\\/") != std::string_view::npos) {
        try {
            return WithSlashes(name);
        } catch (const std::bad_alloc&) {
            LogFatal(LogDest::Error, true, LogSeverity::Error, 200, LOG_HERE, "GameFile",
                     "_strdup() failure");
        }
    }
    try {
        std::string path;
        path.reserve(directory.size() + 1 + name.size());
        path.append(directory).append("/").append(name);
        return path;
    } catch (const std::bad_alloc&) {
        LogFatal(LogDest::Error, true, LogSeverity::Error, 200, LOG_HERE, "GameFile",
                 "calloc() failure");
    }
}

bool IsContainedName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\' || HasDrive(name))
        return false;
    std::size_t start = 0;
    // Equality is let in for a name ending in a separator: "a/" makes a last pass with start = 2
    // and an empty part, which is accepted.
    while (start <= name.size()) {
        const auto end = name.find_first_of("/\\", start);
        const auto part = name.substr(start, end == std::string_view::npos ? end : end - start);
        // Only a whole part counts, so "a..b" passes, while "a/../b" is refused even though it
        // would end up inside the folder.
        if (part == "..")
            return false;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> StoredGameFile(std::string_view directory, std::string_view name) {
    // An empty name skips the test, so the caller gets GameFile's "" and not nullopt.
    if (!name.empty() && !IsContainedName(name)) {
        // A string_view need not end in a null, so the length is passed along with the pointer.
        LogMessage(LogDest::Engine, false, LogSeverity::Warning, 0, LOG_HERE, "StoredGameFile",
                   "in %s(), file name %.*s leaves its folder", "StoredGameFile",
                   static_cast<int>(name.size()), name.data());
        return std::nullopt;
    }
    return GameFile(directory, name);
}

std::string HomeFile(std::string_view path) {
    const std::filesystem::path p = WithSlashes(path);
    const std::string& home = HomeDirectory();
    if (home.empty() || p.is_absolute())
        return p.string();
    return (std::filesystem::path(home) / p).string();
}

bool FileExists(const char* path) {
    if (!path || !*path)
        return false;
    std::error_code ec;
    // The link itself is examined, so a symbolic link whose target is gone still exists. An error
    // gives a status that counts as not existing, and nothing is thrown for it.
    return std::filesystem::exists(std::filesystem::symlink_status(HomeFile(path), ec));
}

bool FileExists(const std::string& path) {
    return FileExists(path.c_str());
}

const std::string& HomeDirectory() {
    return GetProcessState().files.homeDirectory;
}

void SetHomeDirectory(std::string directory) {
    GetProcessState().files.homeDirectory = std::move(directory);
}

// Both names are set together: "bin/tool.test.exe" gives "tool.test.exe" and, cut at the last dot,
// "tool.test".
void SetProgramName(std::string_view fileName) {
    auto& files = GetProcessState().files;
    const auto slash = fileName.find_last_of("/\\");
    files.programName =
        std::string(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
    const auto dot = files.programName.find_last_of('.');
    files.programBaseName =
        dot == std::string::npos ? files.programName : files.programName.substr(0, dot);
}

void InitProgramName() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Where the link to the running executable cannot be read, a fixed name stands in, so the
    // stored name is not left empty.
    SetProgramName(ec ? std::string("garvessa") : exe.string());
}

const std::string& ProgramName() {
    if (GetProcessState().files.programName.empty())
        InitProgramName();
    return GetProcessState().files.programName;
}

const std::string& ProgramBaseName() {
    // The full name is tested because the base name can rightly be empty, as for ".x".
    if (GetProcessState().files.programName.empty())
        InitProgramName();
    return GetProcessState().files.programBaseName;
}

int MessageBoxX(const std::string& text, const std::string& caption, unsigned style) {
    if (TraceLevel() > 2)
        LogMessage(LogDest::Engine, false, LogSeverity::Trace, 2021, LOG_HERE, "MessageBoxX",
                   "entering %s()", "MessageBoxX");
    if (TraceLevel() > 1)
        LogMessage(LogDest::Engine, false, LogSeverity::Debug, 0, LOG_HERE, "MessageBoxX",
                   "in %s(), _pause_auto_scrollX %d", "MessageBoxX", 0);
    const int answer = platform::ShowMessageBox({text, caption, style, true});
    if (TraceLevel() > 1)
        LogMessage(LogDest::Engine, false, LogSeverity::Debug, 0, LOG_HERE, "MessageBoxX",
                   "in %s(), _pause_auto_scrollX %d", "MessageBoxX", 0);
    if (TraceLevel() > 2)
        LogMessage(LogDest::Engine, false, LogSeverity::Trace, 2022, LOG_HERE, "MessageBoxX",
                   "exiting %s()", "MessageBoxX");
    return answer;
}

std::string ExpandLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        out += "\r\n";
        // Only one blank goes: a backslash and two blanks give a line break and one blank.
        if (i + 1 < text.size() && text[i + 1] == ' ')
            ++i;
    }
    return out;
}

// One index moves through the grammar from left to right, so "- 12 " passes while "+5" and "1 2"
// do not. The size of the number is not tested; a text that passes may still be too large for an
// int.
bool IsIntegerText(std::string_view text) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && text[i] == '-')
        ++i;
    skipBlanks();
    const std::size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    // At least one digit is needed: "" and "-" end here.
    if (i == digits)
        return false;
    skipBlanks();
    return i == text.size();
}
