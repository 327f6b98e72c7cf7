#pragma once
// Small pieces shared by the battle file and the state texts: record paths,
// the texts that may never hold the action log's record end, and the file
// names of the header with their folder in front.
#include <iosfwd>
#include <optional>
#include <string_view>

#include "common/addons/lib/CharString.h"

class Item;
class OrderOfBattle;

// The action log ends a record at the first "|": every one becomes a blank.
CharString WithoutRecordMarks(std::string_view text);

// A header file name as held in memory: the folder, "/" and the name (a name
// that already starts with the folder keeps it). Nothing when the name is
// absolute or climbs out of its folder. An empty name stays empty.
std::optional<CharString> StoredFileName(const char* directory, std::string_view name);
// The name as the header writes it: without the folder in front.
CharString WrittenFileName(const char* directory, const CharString& stored);

// Reads one record path word; the record it names, null for "0" or a path
// that names none (the stream tells whether a word was there).
Item* ReadItemPath(std::istream& in, const OrderOfBattle& oob);

// Drops the rest of the current line.
void SkipLine(std::istream& in);
