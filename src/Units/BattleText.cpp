/*
 * Cleans record text and converts header file names between the form held in memory, folder
 * included, and the shorter form that is written. The two conversions mirror each other: the
 * prefix put in front on storing is cut off on writing.
 */
#include "src/Units/BattleText.h"

#include <istream>
#include <limits>
#include <string>

#include "src/Units/OrderOfBattle.h"
#include "src/util/Files.h"

CharString WithoutRecordMarks(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '|') {
            c = ' ';
        }
    }
    return CharString(out);
}

namespace {

bool StartsWithFolder(std::string_view name, std::string_view directory) {
    // The size test comes first so that the character after the prefix exists. That character must
    // be a separator: with folder "Map", the name "Maps/a" does not count as inside it.
    return name.size() > directory.size() && name.substr(0, directory.size()) == directory &&
           (name[directory.size()] == '/' || name[directory.size()] == '\\');
}

} // namespace

std::optional<CharString> StoredFileName(const char* directory, std::string_view name) {
    if (name.empty()) {
        return CharString();
    }
    if (!StoredGameFile(directory, name)) {
        return std::nullopt;
    }
    std::string stored(name);
    for (char& c : stored) {
        if (c == '\\') {
            c = '/';
        }
    }
    // With directory "Map", "a\b" has become "a/b" and is stored as "Map/a/b", while "Map\a" is
    // already "Map/a" and stays.
    if (!StartsWithFolder(stored, directory)) {
        stored = std::string(directory) + "/" + stored;
    }
    return CharString(stored);
}

CharString WrittenFileName(const char* directory, const CharString& stored) {
    const std::string_view name = stored.View();
    const std::string_view folder(directory);
    if (StartsWithFolder(name, folder)) {
        return CharString(name.substr(folder.size() + 1));
    }
    return stored;
}

Item* ReadItemPath(std::istream& in, const OrderOfBattle& oob) {
    CharString path;
    if (!path.Read(in)) {
        return nullptr;
    }
    return oob.FindItemByPath(path.View());
}

void SkipLine(std::istream& in) {
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}
