/*
 * Reads and writes the parameter file, a text of 'Name = values' lines and headed sections.
 * ReadParameterFile caps the size and sets the number format, then Reader takes one line at a
 * time: the version first, after that single values checked against the field registry, or a
 * heading whose section is read straight from the stream. Values go directly into the caller's
 * Parameters, so a failed read can leave it partly filled. WriteParameterFile walks the same
 * registry, then writes the sections.
 */
#include "src/Units/ParameterFile.h"

#include "src/Units/ParameterFields.h"
#include "src/Units/Parameters.h"
#include "src/Units/TextInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <set>
#include <vector>

namespace {

// Dropping '\r' as well lets lines that end in "\r\n" parse like the others. The result is a view
// into the same text, so it must not outlive it.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The blank-separated numbers of a value line, in the classic form; false
// when a word is not a number of the type.
template <class T> bool ParseNumbers(std::string_view text, std::vector<T>& numbers) {
    numbers.clear();
    for (;;) {
        text = Trim(text);
        if (text.empty()) {
            return true;
        }
        const auto end = text.find_first_of(" \t");
        const std::string_view word = text.substr(0, end);
        T value{};
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word has to be used up: "12x" stops at the x and "1.5" in an int list stops at
        // the point, so both are refused, as is a number too large for the type.
        if (error != std::errc() || stop != word.data() + word.size()) {
            return false;
        }
        numbers.push_back(value);
        // The last word has no blank after it, so there is nothing left to cut off.
        if (end == std::string_view::npos) {
            return true;
        }
        text.remove_prefix(end);
    }
}

// Serves a single read: it keeps references to the stream and the target, and the names seen so
// far are never reset.
class Reader {
public:
    Reader(std::istream& in, Parameters& parameters, std::string* error)
        : in_(in), parameters_(parameters), error_(error) {}

    bool Run();

private:
    // Without a position the message refers to where the stream stands now. Callers that have
    // already consumed the line pass its start, which also avoids the end-of-file wording when a
    // bad last line has run into the end.
    bool Fail(const std::string& reason, long long position = -1) {
        if (error_ != nullptr) {
            if (position < 0 && in_.eof()) {
                *error_ = "end of file: " + reason;
            } else {
                const int line = LineNumberAt(in_, position);
                *error_ = line > 0 ? "line " + std::to_string(line) + ": " + reason : reason;
            }
        }
        return false;
    }
    bool ReadVersion(std::string_view line);
    bool ReadSection(std::string_view name);
    bool ReadValue(std::string_view line);
    // Insertion fails for a name already in the set, so this is true once per name. Sections and
    // values share the set.
    bool FirstUse(std::string_view name) { return seen_.insert(std::string(name)).second; }

    std::istream& in_;
    Parameters& parameters_;
    std::string* error_;
    std::set<std::string> seen_;
    long long lineStart_ = -1;
};

bool Reader::Run() {
    bool haveVersion = false;
    for (;;) {
        // Noted before the line is read, because afterwards the stream stands past it and an error
        // would point too far down.
        lineStart_ = in_.tellg();
        CharString text;
        text.ReadLine(in_, '\n');
        if (in_.fail()) {
            if (in_.eof()) {
                break;
            }
            return Fail("line too long or unreadable", lineStart_);
        }
        const std::string_view line = Trim(text.View());
        // A '#' counts only as the first character of a trimmed line; after a value it is parsed
        // as part of that value and refused. Skipping blank lines also takes care of a line end
        // left over by a section reader that stops after its last number.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (!haveVersion) {
            if (!ReadVersion(line)) {
                return false;
            }
            haveVersion = true;
        } else if (line.back() == ':') {
            if (!ReadSection(Trim(line.substr(0, line.size() - 1)))) {
                return false;
            }
        } else if (!ReadValue(line)) {
            return false;
        }
    }
    if (!haveVersion) {
        return Fail("no 'Version = N' line");
    }
    // Done after the last line, so paired values may come in either order. Values the file leaves
    // out are no error: they keep what the caller's Parameters held, and are checked along with
    // the rest.
    if (const char* reason = CheckParameterValues(parameters_.values)) {
        return Fail(reason);
    }
    return true;
}

bool Reader::ReadVersion(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || Trim(line.substr(0, equals)) != "Version") {
        return Fail("the first line must be 'Version = N'", lineStart_);
    }
    std::vector<int> numbers;
    const bool ok = ParseNumbers(line.substr(equals + 1), numbers) && numbers.size() == 1;
    // A missing or malformed number becomes 0, which the range test below refuses, so both cases
    // share one message.
    const int version = ok ? numbers[0] : 0;
    if (version < 1 || version > kParameterFileVersion) {
        return Fail("unsupported version '" + std::string(Trim(line.substr(equals + 1))) + "'",
                    lineStart_);
    }
    parameters_.version = version;
    return true;
}

bool Reader::ReadSection(std::string_view name) {
    if (!FirstUse(name)) {
        return Fail("section '" + std::string(name) + "' given twice", lineStart_);
    }
    bool ok = false;
    if (name == "Weapons") {
        ok = parameters_.WeaponTable(in_);
    } else if (name == "Weather") {
        ok = parameters_.ReadWeatherSection(in_);
    } else if (name == "Ratio Table") {
        ok = parameters_.ReadPairTable(in_);
    } else if (name == "Command Distances" || name == "Leader Distances") {
        const bool command = name == "Command Distances";
        NumberedRows table;
        const int rows = command ? Parameters::kCommandEchelons : Parameters::kLeaderEchelons;
        // Read into a local table first, so the member is replaced only when the row count is
        // exactly the one its echelons require.
        ok = Parameters::ReadNumberedRows(in_, table) && table.Rows() == rows;
        if (ok) {
            (command ? parameters_.commandDistances : parameters_.leaderDistances) = table;
        }
    } else {
        return Fail("unknown section '" + std::string(name) + "'", lineStart_);
    }
    if (!ok) {
        // Gives no position, so the message points to where reading stopped inside the section and
        // not to its heading.
        return Fail("bad " + std::string(name) + " section");
    }
    return true;
}

bool Reader::ReadValue(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return Fail("expected 'Name = values' or 'Section:'", lineStart_);
    }
    const std::string_view name = Trim(line.substr(0, equals));
    const ParameterField* field = FindParameterField(name);
    if (field == nullptr) {
        return Fail("unknown value '" + std::string(name) + "'", lineStart_);
    }
    if (!FirstUse(name)) {
        return Fail("'" + std::string(name) + "' given twice", lineStart_);
    }
    const std::string_view text = line.substr(equals + 1);
    const std::string bad = "bad value for '" + std::string(name) + "'";
    if (field->kind == ParameterField::kReal) {
        std::vector<double> real;
        // The finite test is needed because the parser accepts "nan", and a NaN would slip through
        // both range comparisons.
        if (!ParseNumbers(text, real) || real.size() != 1 || !std::isfinite(real[0]) ||
            real[0] < field->minimum || real[0] > field->maximum) {
            return Fail(bad, lineStart_);
        }
        field->Real(parameters_.values) = real[0];
        return true;
    }
    std::vector<int> read;
    const bool perForce = field->kind == ParameterField::kForceInts;
    // Per-force values take 1 up to the field's count; the other int fields need the exact count.
    if (!ParseNumbers(text, read) || read.empty() || static_cast<int>(read.size()) > field->count ||
        (!perForce && static_cast<int>(read.size()) != field->count)) {
        return Fail(bad + ": " + (perForce ? "1 to 6" : std::to_string(field->count)) +
                        " numbers expected",
                    lineStart_);
    }
    // Every number is checked before the first is stored, so a bad line never changes its field in
    // part.
    for (const int value : read) {
        if (value < field->minimum || value > field->maximum) {
            return Fail(bad + ": " + std::to_string(value) + " is outside " +
                            std::to_string(field->minimum) + ".." + std::to_string(field->maximum),
                        lineStart_);
        }
    }
    auto target = field->Ints(parameters_.values);
    for (size_t i = 0; i < target.size(); ++i) {
        // Past the end of the list the last number repeats: "4 7" for six forces becomes 4 7 7 7 7
        // 7. Other fields have equal sizes, so the limit does nothing there.
        target[i] = read[std::min(i, read.size() - 1)];
    }
    return true;
}

void WriteField(std::ostream& out, const ParameterField& field, const ParameterValues& values) {
    out << field.name << " =";
    if (field.kind == ParameterField::kReal) {
        out << ' ' << ShortestText(field.Real(values)) << '\n';
        return;
    }
    auto numbers = field.Ints(values);
    size_t count = numbers.size();
    if (field.kind == ParameterField::kForceInts) {
        // Undoes the repetition made on reading: 4 7 7 7 7 7 is written as "4 7", and 3 3 5 5 5 5
        // as "3 3 5". At least one number stays, since the reader refuses an empty list.
        while (count > 1 && numbers[count - 1] == numbers[count - 2]) {
            --count;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        out << ' ' << numbers[i];
    }
    out << '\n';
}

} // namespace

bool ReadParameterFile(std::istream& in, Parameters& parameters, std::string* error) {
    bool tooLarge = false;
    const bool read = ReadWithinCap(in, kMaxGameFileSize, tooLarge, [&](std::istream& text) {
        // Set on the stream the sections are read from, since their numbers may go through stream
        // extraction, which follows the locale.
        ClassicLocale classic(text);
        return Reader(text, parameters, error).Run();
    });
    if (tooLarge && error != nullptr) {
        *error =
            "the parameter file is larger than " + std::to_string(kMaxGameFileSize >> 20) + " MB";
    }
    return read;
}

void WriteParameterFile(std::ostream& out, const Parameters& parameters) {
    ClassicLocale classic(out);
    // A version the reader would refuse is replaced by the current one. The choice is also passed
    // to the weather records, so their form agrees with the version line.
    const int version = parameters.version >= 1 && parameters.version <= kParameterFileVersion
                            ? parameters.version
                            : kParameterFileVersion;
    out << "Version = " << version << '\n';
    for (const ParameterField& field : ParameterFields()) {
        WriteField(out, field, parameters.values);
    }
    out << "Weapons:\n";
    parameters.weapons.Write(out);
    out << "Weather:\n";
    for (const WeatherRecord& record : parameters.weather) {
        // A leading 1 announces a record and the lone 0 after the loop ends the list, so an empty
        // list is just the 0.
        out << "1 ";
        record.Write(out, version);
        out << '\n';
    }
    out << "0\n";
    // An empty table is left out, heading included.
    if (parameters.ratioTable.Rows() > 0) {
        out << "Ratio Table:\n";
        parameters.ratioTable.Write(out);
    }
    out << "Command Distances:\n";
    parameters.commandDistances.Write(out);
    out << "Leader Distances:\n";
    parameters.leaderDistances.Write(out);
}
