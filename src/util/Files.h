#pragma once
// The folders under the home directory, joining a folder and a file name, the
// existence test that also looks under the home directory, the program's own
// name, and the logged message box.
#include <optional>
#include <string>
#include <string_view>

// Process-wide state of the file functions (held in ProcessState).
struct FilesState {
    std::string homeDirectory;
    std::string programName;
    std::string programBaseName;
};

// The folders under the home directory, spelled as on disk.
inline constexpr const char* DataDirectoryName = "Data";
inline constexpr const char* MapsDirectoryName = "Maps";
inline constexpr const char* OOBsDirectoryName = "OOBs";
inline constexpr const char* SavesDirectoryName = "Saves";
inline constexpr const char* ScenariosDirectory = "Scenarios";
inline constexpr const char* ScreensDirectoryName = "Screens";
inline constexpr const char* ManualsDirectory = "Manuals";
inline constexpr const char* LogsDirectoryName = "Logs";

// Directory and name joined with '/'. A name that already holds a separator
// ('/' or '\', taken as a path of its own) or a drive colon comes back as it
// is; backslashes become '/'. An empty name gives "" (logged).
std::string GameFile(std::string_view directory, std::string_view name);

// GameFile for a name read from a file someone else wrote (battle, scenario,
// include line, ...): nothing when the name is absolute, carries a drive, or
// climbs out of its folder with "..".
std::optional<std::string> StoredGameFile(std::string_view directory, std::string_view name);

// True for a relative name that stays inside its folder (either separator).
bool IsContainedName(std::string_view name);

// Where a data name (a relative path such as "Maps/x.map", either
// separator) is opened: under the home directory only, never the working
// directory. An absolute path, or any path while no home is set, as it is.
std::string HomeFile(std::string_view path);

// The HomeFile of the path exists.
bool FileExists(const char* path);
bool FileExists(const std::string& path);

// The home directory: the working directory at start-up.
const std::string& HomeDirectory();
void SetHomeDirectory(std::string directory);

// The executable's file name (shown in every log line) and that name without
// its extension.
void InitProgramName();
const std::string& ProgramName();
const std::string& ProgramBaseName();
// For tools and tests that run under another executable's name.
void SetProgramName(std::string_view fileName);

// A message box on the active window, with trace lines around it at raised
// trace levels. Returns the button pressed (platform::mb answers).
int MessageBoxX(const std::string& text, const std::string& caption, unsigned style);

// Each '\' becomes CR LF, and one blank right after such a break is dropped.
std::string ExpandLineBreaks(std::string_view text);

// Optional blanks, an optional single '-', optional blanks, digits, optional blanks.
bool IsIntegerText(std::string_view text);
