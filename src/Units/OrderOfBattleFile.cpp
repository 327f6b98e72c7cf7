/*
 * Reads and writes the order-of-battle text. ReadOrderOfBattle empties its target and runs
 * ReadRecords under a size cap; ReadRecords takes the nation word and record code itself, then
 * hands the stream to the new record's own Read. Failures inside ReadRecords get their message
 * from Fail, while an oversized file gets its message afterwards. WriteOrderOfBattle writes the
 * current version whatever version was read.
 */
#include "src/Units/OrderOfBattleFile.h"

#include "src/Units/OrderOfBattle.h"
#include "src/Units/TextInput.h"

#include <istream>
#include <ostream>

namespace {

constexpr int kCurrentVersion = 2;

// Returns false so that callers can return its result directly. The end of the file is tested
// first; otherwise the line number is put in front, or left out when none above 0 is found.
bool Fail(std::istream& in, std::string* error, const std::string& reason) {
    if (error != nullptr) {
        if (in.eof()) {
            *error = "end of file: " + reason;
        } else {
            const int line = LineNumberAt(in);
            *error = line > 0 ? "line " + std::to_string(line) + ": " + reason : reason;
        }
    }
    return false;
}

bool ReadRecords(std::istream& in, OrderOfBattle& oob, std::string* error) {
    ClassicLocale classic(in);
    int version = 0;
    in >> version;
    if (in.fail()) {
        return Fail(in, error, "no version number");
    }
    if (version < 0 || version > kCurrentVersion) {
        return Fail(in, error, "unsupported version " + std::to_string(version));
    }
    oob.version = version;
    const bool scaled = version < 2;
    for (;;) {
        CharString word;
        word.Read(in);
        if (in.fail()) {
            // Only an end met in place of a nation word is the normal end of the file; one met
            // further into a record is an error.
            if (in.eof()) {
                return true;
            }
            return Fail(in, error, "unreadable nation word");
        }
        const int nation = NationCodeOfName(word.View());
        if (nation < 0) {
            return Fail(in, error, "unknown nation '" + std::string(word.View()) + "'");
        }
        // The order in which nations first appear in the file therefore decides their force
        // indices.
        const int force = oob.AddNation(nation);
        CharString code;
        code.Read(in);
        if (in.fail()) {
            return Fail(in, error, "record code missing after '" + std::string(word.View()) + "'");
        }
        auto record = CreateItemForCode(nation, force, code.View(), nullptr, scaled);
        if (record == nullptr) {
            return Fail(in, error, "unknown record code '" + std::string(code.View()) + "'");
        }
        if (!record->Read(in)) {
            // The record joins the list only once it is read whole, so the count plus one is the
            // number of the failing record.
            return Fail(in, error,
                        "bad record in top-level record " +
                            std::to_string(oob.TopLevelCount() + 1) + " (" +
                            std::string(word.View()) + " " + std::string(code.View()) + ")");
        }
        oob.AddTopLevel(std::move(record));
    }
}

} // namespace

bool ReadOrderOfBattle(std::istream& in, OrderOfBattle& oob, std::string* error) {
    oob.Clear();
    bool tooLarge = false;
    const bool read = ReadWithinCap(in, kMaxGameFileSize, tooLarge, [&](std::istream& text) {
        return ReadRecords(text, oob, error);
    });
    // Replaces any reason ReadRecords gave, as the size is what the user needs to know.
    if (tooLarge && error != nullptr) {
        *error = "the order-of-battle file is larger than " +
                 std::to_string(kMaxGameFileSize >> 20) + " MB";
    }
    return read;
}

bool WriteOrderOfBattle(std::ostream& out, const OrderOfBattle& oob) {
    ClassicLocale classic(out);
    out << kCurrentVersion << '\n';
    for (int i = 0; i < oob.TopLevelCount(); ++i) {
        const Item* record = oob.TopLevel(i);
        out << NationCodeName(record->nation) << ' ';
        record->Write(out, 0);
    }
    // Only top-level records are searched, so a supply record inside a formation does not count.
    // The added line goes to the file alone; the order of battle in memory stays unchanged.
    for (int force = 0; force < kMaxForces; ++force) {
        if (oob.NationOfForce(force) < 0) {
            continue;
        }
        bool hasSupply = false;
        for (int i = 0; i < oob.TopLevelCount(); ++i) {
            const Item* record = oob.TopLevel(i);
            hasSupply = hasSupply || (record->force == force && record->Kind() == kSupplyKind);
        }
        if (!hasSupply) {
            out << oob.NationName(force) << " S 500 0 Supply Wagon\n";
        }
    }
    return true;
}
