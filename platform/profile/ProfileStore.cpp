/*
 * Keeps an INI file as a list of lines, each with its raw text plus the section, key and decoded
 * value parsed from it, so comments and unrecognised lines go back out with their text intact.
 * Lookups scan that list without touching the disk. A change runs Reload, edits the list and then
 * runs Store, in that order, so that edits made to the file by others are taken in first. With an
 * empty path none of these steps reads or writes a file.
 */
#include "platform/profile/ProfileStore.h"

#include "src/util/SaveFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace platform {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    // The four-iterator form makes names of different lengths unequal, and the casts keep negative
    // char values away from tolower, where they are undefined.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Values are trimmed when read, so blanks at either end are written escaped,
// as are line breaks and the escape character itself.
std::string Encode(std::string_view value) {
    std::string out;
    // A space is escaped only at the ends, where Trim would eat it: a value of space, a, space, b,
    // space becomes \sa b\s.
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == ' ' && (i == 0 || i + 1 == value.size()))
            out += "\\s";
        else
            out += c;
    }
    return out;
}

std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 's':
            out += ' ';
            break;
        default:
            // An escaped backslash lands here, and an unknown escape such as \q yields just its
            // second character.
            out += text[i];
            break;
        }
    }
    return out;
}

} // namespace

ProfileStore::ProfileStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

std::filesystem::path ProfileStore::DefaultFile(std::string_view company,
                                                std::string_view application) {
    std::filesystem::path base;
    // A relative XDG_CONFIG_HOME is ignored, as is an empty HOME; with neither usable the file
    // goes under the temporary folder.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        base = std::filesystem::temp_directory_path();
    return base / std::string(company) / (std::string(application) + ".ini");
}

void ProfileStore::Load() {
    lines_.clear();
    if (file_.empty())
        return;
    std::ifstream in(file_, std::ios::binary);
    std::string text;
    std::string section;
    while (std::getline(in, text)) {
        // The stream is binary, so the carriage return of a CRLF line is cut here; Store ends
        // lines with a bare line feed.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        Line line;
        line.text = text;
        const std::string_view t = Trim(text);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            section = std::string(Trim(t.substr(1, t.size() - 2)));
            line.header = true;
        } else if (const auto eq = t.find('=');
                   !t.empty() && t.front() != ';' && t.front() != '#' && eq != std::string::npos) {
            // Only the first equals sign divides, so a=b=c gives key a and value b=c. Trimming
            // comes before decoding, or escaped blanks at the ends would be lost.
            line.key = std::string(Trim(t.substr(0, eq)));
            line.value = Decode(Trim(t.substr(eq + 1)));
        }
        line.section = section;
        lines_.push_back(std::move(line));
    }
}

std::size_t ProfileStore::Find(std::string_view section, std::string_view key) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // The first match wins when a key appears twice.
        if (!line.key.empty() && SameName(line.section, section) && SameName(line.key, key))
            return i;
    }
    return lines_.size();
}

bool ProfileStore::Has(std::string_view section, std::string_view key) const {
    return Find(section, key) < lines_.size();
}

int ProfileStore::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
    const std::size_t at = Find(section, key);
    if (at == lines_.size())
        return defaultValue;
    std::string_view v = lines_[at].value;
    // from_chars accepts a minus sign but no plus, so +5 is cut to 5 first.
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole text must be used up: 12x gives the default, not 12.
    if (ec != std::errc() || end != v.data() + v.size() || v.empty())
        return defaultValue;
    return value;
}

std::string ProfileStore::GetText(std::string_view section, std::string_view key,
                                  std::string_view defaultValue) const {
    const std::size_t at = Find(section, key);
    return at < lines_.size() ? lines_[at].value : std::string(defaultValue);
}

void ProfileStore::Put(std::string_view section, std::string_view key, std::string_view value) {
    const std::string text = std::string(key) + "=" + Encode(value);
    if (const std::size_t found = Find(section, key); found < lines_.size()) {
        lines_[found].text = text;
        lines_[found].value = std::string(value);
        return;
    }
    // After the last non-blank line of the section, or a new section at the end.
    std::size_t at = 0;
    bool found = false;
    // With the lines [A], x=1, a blank and [B], a new key for A gets index 2, ahead of the blank.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        if (SameName(l.section, section) && (l.header || !Trim(l.text).empty())) {
            at = i + 1;
            found = true;
        }
    }
    // A key with an empty section name and no lines of that section yet goes in at index 0,
    // because after a header it would be read back as part of that header's section.
    if (!found && !section.empty()) {
        if (!lines_.empty() && !Trim(lines_.back().text).empty())
            lines_.push_back(Line{"", lines_.back().section, "", "", false});
        lines_.push_back(
            Line{"[" + std::string(section) + "]", std::string(section), "", "", true});
        at = lines_.size();
    }
    Line line{text, std::string(section), std::string(key), std::string(value), false};
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

bool ProfileStore::Store() {
    if (file_.empty())
        return true;
    std::error_code ec;
    if (file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), ec);
    std::string text;
    for (const auto& line : lines_)
        text.append(line.text).push_back('\n');
    return SaveFile(file_, std::string_view(text));
}

bool ProfileStore::SetInt(std::string_view section, std::string_view key, int value) {
    return SetText(section, key, std::to_string(value));
}

bool ProfileStore::SetText(std::string_view section, std::string_view key, std::string_view value) {
    Reload();
    Put(section, key, value);
    return Store();
}

void ProfileStore::Reload() {
    // Take in what others wrote since we read the file, so only this value changes.
    if (!file_.empty()) {
        auto mine = std::move(lines_);
        Load();
        // While no file exists on disk, the values held in memory are put back so the coming save
        // includes them. An existing empty file counts as an empty profile instead.
        if (lines_.empty() && !std::filesystem::exists(file_))
            lines_ = std::move(mine);
    }
}

bool ProfileStore::Remove(std::string_view section, std::string_view key) {
    Reload();
    // Erases duplicates as well, since Find would otherwise turn up the next one.
    std::erase_if(lines_, [&](const Line& l) {
        return !l.key.empty() && SameName(l.section, section) && SameName(l.key, key);
    });
    return Store();
}

bool ProfileStore::RemoveSection(std::string_view section) {
    Reload();
    // Comments and blank lines carry the section they stand under, so they go too, even a remark
    // placed just above the next header.
    std::erase_if(lines_, [&](const Line& l) { return SameName(l.section, section); });
    return Store();
}

ProfileStore& Profile() {
    static ProfileStore store;
    return store;
}

void UseProfileFile(const std::filesystem::path& file) {
    // Assigns into the one shared store, so references obtained from Profile() stay valid, while
    // the values it held before are dropped.
    Profile() = ProfileStore(file);
}

} // namespace platform
