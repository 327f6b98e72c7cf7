/*
 * Checks that parameter files are read, written and refused as they should be. Text goes through
 * Read into a Parameters object and back through Write, and the tests look at the values, the
 * written text or the error message. The inputs are the bundled standard file, the built-in
 * defaults and short inline files. The last test compares the field table with the tables in the
 * format note, so a changed default or minimum has to be changed in both places.
 */
#include "src/Units/ParameterFile.h"
#include "src/Units/ParameterFields.h"
#include "src/Units/Parameters.h"
#include "tests/support/BundledData.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

// The error pointer may stay null when the caller wants just the result.
bool Read(const std::string& text, Parameters& p, std::string* error = nullptr) {
    std::istringstream in(text);
    return ReadParameterFile(in, p, error);
}

std::string Write(const Parameters& p) {
    std::ostringstream out;
    WriteParameterFile(out, p);
    return out.str();
}

TEST(ParameterFileTest, TheStandardFileReadsWithItsValuesAndSections) {
    Parameters p;
    testing_support::LoadBundledParameters(p);
    EXPECT_EQ(p.version, kParameterFileVersion);
    EXPECT_EQ(p.NationCount(), 3);
    EXPECT_EQ(p.values.infantryAllow, 12);
    EXPECT_EQ(p.values.maxStacking, 1500);
    EXPECT_EQ(p.values.duskMinute, 30);
    EXPECT_EQ(p.values.moveCosts[kCavalryClass].terrain[5], 10) << "Cavalry in Marsh";
    EXPECT_EQ(p.values.fatigueMaximum, 900);
    EXPECT_EQ(p.weather.size(), 5u);
    EXPECT_TRUE(p.WeatherHasFlag(3, WeatherRecord::kNoCharges));
    EXPECT_TRUE(p.CanFireIndirect('h'));
    EXPECT_FALSE(p.HasBayonet('R'));
    EXPECT_EQ(p.ratioTable.Rows(), 5);
    EXPECT_EQ(p.CommandDistance(4, 2), 5);
    EXPECT_EQ(p.LeaderDistance(0, 0), 24);
}

TEST(ParameterFileTest, WritingAndReadingBackGivesTheSameFile) {
    Parameters standard;
    testing_support::LoadBundledParameters(standard);
    const Parameters defaults;
    // The cast gives both list entries the type const Parameters*; with two different pointer
    // types the braced list would not compile.
    for (const Parameters* p : {static_cast<const Parameters*>(&standard), &defaults}) {
        const std::string first = Write(*p);
        Parameters again;
        std::string error;
        ASSERT_TRUE(Read(first, again, &error)) << error;
        // The written texts are compared, not the objects, so a value that is written but read
        // back wrongly shows up as a difference in the second text.
        EXPECT_EQ(Write(again), first);
    }
}

// Like the battle and map files: a file over 16 MB is refused before it is read.
TEST(ParameterFileTest, AFileOver16MBIsRefused) {
    // Padded with comment lines of 1 KB, the last one shorter.
    std::string padded = Write(Parameters());
    // Pads the file to exactly 16 x 1024 x 1024 = 16777216 bytes. A full line is the # sign, 1022
    // spaces and a newline. A comment line needs at least 2 bytes, so a single missing byte is
    // filled by a bare newline; line - 2 would wrap around there.
    while (padded.size() < (16u << 20)) {
        const std::size_t line = std::min<std::size_t>(1024, (16u << 20) - padded.size());
        padded += line == 1 ? std::string("\n") : "#" + std::string(line - 2, ' ') + "\n";
    }
    // The first file is exactly at the limit and must still be read; the second is one byte over
    // and must fail.
    for (const std::string& file : {padded, padded + "\n"}) {
        Parameters p;
        std::string error;
        const bool fits = file.size() <= (16u << 20);
        EXPECT_EQ(Read(file, p, &error), fits) << error;
        if (!fits) {
            EXPECT_EQ(error, "the parameter file is larger than 16 MB");
        }
    }
}

TEST(ParameterFileTest, OldVersionsWriteAndReadTheirOwnWeatherForm) {
    Parameters p;
    ASSERT_TRUE(Read("Version = 10\nWeather:\n1 1800 1 1 0 0 50 0 110 90 -5 0 Drizzle\n0\n", p));
    EXPECT_EQ(p.WeatherFire(1), 100);
    // The writer has to keep to the layout of version 10, which has no field for other fire. With
    // that field written, the row would hold 90 100 -5 0, and reading it back as version 10 would
    // take 100 as the attack modifier and -5 as the flags.
    const std::string written = Write(p);
    EXPECT_NE(written.find("Version = 10\n"), std::string::npos);
    Parameters again;
    ASSERT_TRUE(Read(written, again));
    EXPECT_EQ(again.WeatherName(1), "Drizzle");
    EXPECT_EQ(again.WeatherAttackMod(1), -5);
}

TEST(ParameterFileTest, LeftOutValuesKeepTheirDefaultsAndPerForceValuesRepeat) {
    Parameters p;
    ASSERT_TRUE(Read("# comment\r\n\r\n  Version = 12\r\nAmmo Loss = 1 2\r\n"
                     "Fatigue Factor = 2.5\r\nColumn Fire Modifier = 1 2 3 4 5 6\r\n",
                     p));
    // A list shorter than six forces repeats its last number, so 1 2 becomes 1 2 2 2 2 2.
    EXPECT_EQ(p.values.ammoLoss, (ForceValues{1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(p.values.columnFireModifier, (ForceValues{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(p.values.fatigueFactor, 2.5);
    EXPECT_EQ(p.values.maxStacking, ParameterValues().maxStacking);
    EXPECT_EQ(p.values.infantryAllow, 1);
}

// A stream whose own locale writes decimals with a comma.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(ParameterFileTest, NumbersReadInTheClassicFormWhateverTheStreamsLocale) {
    std::istringstream in("Version = 12\nFatigue Factor = 2.25\nWeapons:\nA 1 1.5 -1 $\n");
    // The locale takes ownership of the facet and deletes it, so the plain new needs no matching
    // delete.
    in.imbue(std::locale(std::locale::classic(), new CommaDecimal));
    Parameters p;
    std::string error;
    ASSERT_TRUE(ReadParameterFile(in, p, &error)) << error;
    // Under the comma locale the number would end at the point and give 2; 2.25 shows that the
    // classic form was used. It is exact in binary, so plain equality works.
    EXPECT_EQ(p.values.fatigueFactor, 2.25);
    EXPECT_EQ(p.WeaponValue('A', 1), 1.5);
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(in.getloc()).decimal_point(), ',')
        << "the caller's stream gets its locale back";
}

TEST(ParameterFileTest, BadFilesFailWithTheirLineAndReason) {
    struct Case {
        const char* fault;
        const char* text;
        const char* expected;
    } cases[] = {
        {"no version", "Max Stacking = 10\n", "line 1"},
        {"empty file", "", "Version"},
        {"newer version", "Version = 13\n", "unsupported version"},
        {"unknown value", "Version = 12\nMax Stackng = 10\n", "line 2: unknown value"},
        {"value given twice", "Version = 12\nRear Move = 1\nRear Move = 2\n", "line 3"},
        {"line without =", "Version = 12\nRear Move 1\n", "line 2"},
        {"too few numbers", "Version = 12\nChange Facing Costs = 1 1\n", "3 numbers"},
        {"too many numbers", "Version = 12\nRear Move = 1 2\n", "line 2"},
        {"seven forces", "Version = 12\nAmmo Loss = 1 2 3 4 5 6 7\n", "1 to 6"},
        {"no number", "Version = 12\nRear Move =\n", "line 2"},
        {"word for a number", "Version = 12\nMax Stacking = many\n", "Max Stacking"},
        {"divisor 0", "Version = 12\nMen Per Gun = 0\n", "Men Per Gun"},
        {"detachment divisor 0", "Version = 12\nSkirmisher Fraction = 0\n", "Skirmisher"},
        {"half-speed denominator 0", "Version = 12\nHalf Speed Denominator = 0\n", "Half"},
        {"side out of range", "Version = 12\nFirst Side = 2\n", "First Side"},
        {"minute out of range", "Version = 12\nDawn Minute = 60\n", "Dawn Minute"},
        {"value beyond every bound", "Version = 12\nRear Move = 99999999999\n", "Rear Move"},
        {"real that is no number", "Version = 12\nFatigue Factor = nan\n", "Fatigue Factor"},
        {"high below low", "Version = 12\nFire Low = 50\nFire High = 40\n", "Fire High"},
        // The stack density divides by the line value over twice the modifier.
        {"line value below the fire portions", "Version = 12\n3-Line Infantry = 19\n",
         "Column Fire Modifier"},
        {"a force's portions past the line value",
         "Version = 12\n2-Line Infantry = 40\nColumn Fire Modifier = 10 21\n",
         "Column Fire Modifier"},
        {"unknown section", "Version = 12\nOrders:\n", "unknown section"},
        {"section twice", "Version = 12\nWeapons:\n$\nWeapons:\n$\n", "line 4"},
        {"bad weapons", "Version = 12\nWeapons:\nA 1 1 101 1 -1\n$\n", "Weapons"},
        {"weather cut short", "Version = 12\nWeather:\n1 1800 1 1\n", "end of file"},
        {"command distances need 5 echelons", "Version = 12\nCommand Distances:\n4 1\n4 7\n",
         "Command Distances"},
        {"leader distances need 4 echelons", "Version = 12\nLeader Distances:\n5 1\n5 7\n",
         "Leader Distances"},
        {"numbered row out of range", "Version = 12\nCommand Distances:\n5 1\n6 7\n",
         "Command Distances"},
        {"garbage after a section", "Version = 12\nWeapons:\n$ extra\n", "line 3"},
    };
    for (const auto& c : cases) {
        // A new object for each case keeps values from an earlier failed read out of the next one.
        Parameters p;
        std::string error;
        EXPECT_FALSE(Read(c.text, p, &error)) << c.fault;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.fault << ": " << error;
    }
}

// The rows of the tables in docs/parameter-format.md by name: {default, minimum}.
std::map<std::string, std::pair<std::string, std::string>> DocumentedFields() {
    // If the note cannot be opened, the loop does not run and the map stays empty, so the test
    // below fails at its first field instead of passing unnoticed.
    std::ifstream in(std::string(GARVESSA_SOURCE_DIR) + "/docs/parameter-format.md");
    std::map<std::string, std::pair<std::string, std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("| ", 0) != 0) {
            continue;
        }
        std::vector<std::string> cells;
        // The leading bar is dropped first; otherwise an empty cell would come before the name and
        // shift the columns, with the default at 4 and the minimum at 5.
        std::istringstream cellText(line.substr(1));
        std::string cell;
        while (std::getline(cellText, cell, '|')) {
            const auto first = cell.find_first_not_of(' ');
            const auto last = cell.find_last_not_of(' ');
            // A blank cell has no first character to start from, and substr would throw on npos,
            // so it becomes an empty string.
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        if (cells.size() >= 6) {
            rows[cells[0]] = {cells[4], cells[5]};
        }
    }
    return rows;
}

TEST(ParameterFileTest, TheFormatNoteListsEveryFieldWithItsDefaultAndMinimum) {
    const auto documented = DocumentedFields();
    const std::string defaults = Write(Parameters());
    for (const ParameterField& field : ParameterFields()) {
        const auto row = documented.find(field.name);
        // This stops the test before the end iterator is dereferenced further down.
        ASSERT_NE(row, documented.end()) << field.name << " is missing from the format note";
        const std::string prefix = std::string(field.name) + " = ";
        // The newline in front ties the match to the start of a line, so a name that is the tail
        // of a longer name is not taken for it. For Rear Move the prefix has 12 characters, so its
        // value starts 13 after the newline.
        const auto at = defaults.find("\n" + prefix);
        ASSERT_NE(at, std::string::npos) << field.name;
        const auto start = at + 1 + prefix.size();
        EXPECT_EQ(row->second.first, defaults.substr(start, defaults.find('\n', start) - start))
            << "default of " << field.name;
        // A minimum at or below -kLimit means that the field has no lower bound of its own, and
        // the note leaves that cell empty.
        const std::string minimum =
            field.minimum <= -ParameterField::kLimit ? "" : std::to_string(field.minimum);
        EXPECT_EQ(row->second.second, minimum) << "minimum of " << field.name;
    }
}

} // namespace
