#pragma once
// The user's profile: sections of integer and text values kept in an INI file
// ("[Section]" lines, then "key=value" lines). Section and key names match
// without regard to ASCII case, as the settings always have. Every change is
// merged into the file as it stands on disk and written aside, then renamed
// over it, so a crash never leaves half a profile and a second running copy
// of the program keeps the values it wrote.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ProfileStore {
public:
    // A store held in memory only (nothing is read or written).
    ProfileStore() = default;
    // A store kept in the given file; a missing file is an empty profile.
    explicit ProfileStore(std::filesystem::path file);

    // The file under the user's configuration folder ($XDG_CONFIG_HOME, else
    // ~/.config): <company>/<application>.ini.
    static std::filesystem::path DefaultFile(std::string_view company,
                                             std::string_view application);

    const std::filesystem::path& File() const { return file_; }

    // A missing key, or a value that is not a whole decimal number in range,
    // gives the default.
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
    std::string GetText(std::string_view section, std::string_view key,
                        std::string_view defaultValue) const;
    bool Has(std::string_view section, std::string_view key) const;

    // False when the file could not be written (the value is kept in memory).
    bool SetInt(std::string_view section, std::string_view key, int value);
    bool SetText(std::string_view section, std::string_view key, std::string_view value);
    // Deletes one key, or a whole section with its header; false when the file
    // could not be written.
    bool Remove(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

private:
    struct Line {
        std::string text;    // as in the file, for lines we do not own
        std::string section; // the section this line belongs to
        std::string key;     // empty for headers, comments and blank lines
        std::string value;   // decoded
        bool header = false;
    };

    void Load();
    // The index of the key's line, or lines_.size() when it is missing.
    std::size_t Find(std::string_view section, std::string_view key) const;
    void Reload();
    void Put(std::string_view section, std::string_view key, std::string_view value);
    bool Store();

    std::filesystem::path file_;
    std::vector<Line> lines_;
};

// The profile the program uses. Until a file is chosen it is held in memory
// only, so tests and tools never touch the user's settings by accident.
ProfileStore& Profile();
// Chooses the profile file (an empty path returns to memory only).
void UseProfileFile(const std::filesystem::path& file);

} // namespace platform
