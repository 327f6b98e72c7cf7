/*
 * Checks the text format of the order of battle by reading literal files and writing the result
 * back. The central test demands that a file in the writer's own layout comes back character for
 * character; the others cover scaled strengths in version 1, line ends, the size limit and error
 * positions. Records are looked up by a path of numbers counted from 1, so "1.2.3" is the third
 * item in the second item of the first top-level record.
 */
#include "src/Units/OrderOfBattleFile.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/Leader.h"
#include "src/Units/OrderOfBattle.h"
#include "src/Units/Ship.h"
#include "src/Units/SupplyType.h"
#include "src/Units/UnitItem.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// The error text is optional; tests that expect success and need no message leave it out.
bool Read(const std::string& text, OrderOfBattle& oob, std::string* error = nullptr) {
    std::istringstream in(text);
    return ReadOrderOfBattle(in, oob, error);
}

std::string Write(const OrderOfBattle& oob) {
    std::ostringstream out;
    EXPECT_TRUE(WriteOrderOfBattle(out, oob));
    return out.str();
}

// Every record kind, with the fields the writer must keep.
const char* const kCanonical = "2\n"
                               "French A Armee de l'Orlac\n"
                               "\tBegin\n"
                               "\tL 5 4 5 Marechal Ombrel\n"
                               "\tD 2e Division\n"
                               "\t\tBegin\n"
                               "\t\tL 3 3 2 General Fenoux\n"
                               "\t\tU 600 -6 F M 7 3 Vieille Garde\n"
                               "\t\tU 12 4 E c 0 0 Batterie de Siege\n"
                               "\t\tU 430 4 K K 0 0 Cavaliers\n"
                               "\t\tS 250 9 Train\n"
                               "\t\tEnd\n"
                               "\tG 10 3 n 2 1 Flottille\n"
                               "\tEnd\n"
                               "French S 500 0 Army Train\n"
                               "British B Coast Brigade\n"
                               "\tBegin\n"
                               "\tU 560 4 T M 0 0 \n"
                               "\tEnd\n"
                               "British S 500 0 Commissariat\n";

// Comparing the whole text also fixes the indentation, the order of records and the blank that
// stays at the end of a line without a name.
TEST(OrderOfBattleFileTest, WriteReadWriteKeepsEveryRecordAndField) {
    OrderOfBattle oob;
    std::string error;
    ASSERT_TRUE(Read(kCanonical, oob, &error)) << error;
    EXPECT_EQ(Write(oob), kCanonical);

    // The cast does not check the type: the path must lead to a U record, here "U 600 -6 F M 7 3".
    // The minus sign is kept as the fanatical flag, so the quality itself reads as 6.
    const auto* guard = static_cast<const UnitItem*>(oob.FindItemByPath("1.2.2"));
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->name, "Vieille Garde");
    EXPECT_TRUE(guard->fanatical);
    EXPECT_EQ(guard->quality, 6);
    EXPECT_EQ(guard->value, 7);
    EXPECT_EQ(guard->ExtraValue(), 3);
    const auto* emplaced = oob.FindItemByPath("1.2.3");
    EXPECT_TRUE(emplaced->IsEmplaced());
    EXPECT_TRUE(emplaced->IsArtillery());
    EXPECT_EQ(oob.FindItemByPath("1.2.1")->value, 2) << "the leader's base value survives";
    const auto* ship = static_cast<const Ship*>(oob.FindItemByPath("1.3"));
    EXPECT_EQ(ship->letter, 'n');
    EXPECT_EQ(ship->value, 2) << "a ship's record value is the fourth value of its line";
    EXPECT_EQ(ship->ExtraValue(), 1) << "its extra value is the last int";
    EXPECT_EQ(oob.FindItemByPath("3.1")->name, "") << "a record may have no name";
    EXPECT_EQ(oob.nationCount, 2);
    // TopLevel counts records in file order, while TopRecord takes the nation's number and gives
    // the first record of that nation. The British force is third in the file, yet it is
    // TopRecord(0).
    EXPECT_EQ(oob.TopRecord(1), oob.TopLevel(0));
    EXPECT_EQ(oob.TopRecord(0), oob.TopLevel(2));
}

TEST(OrderOfBattleFileTest, TheWriterAddsSupplyForForcesWithoutAny) {
    OrderOfBattle oob;
    // Neither force has an S record. The blanks before Begin and U also show that indentation need
    // not be tabs.
    ASSERT_TRUE(Read("2\nPrussian B Vorhut\n Begin\n U 700 4 I M 0 0 Musketiere\n End\n"
                     "Russian L 4 4 4 Stray Leader\n",
                     oob));
    const std::string written = Write(oob);
    EXPECT_NE(written.find("Prussian S 500 0 Supply Wagon\n"), std::string::npos);
    EXPECT_NE(written.find("Russian S 500 0 Supply Wagon\n"), std::string::npos);
    OrderOfBattle again;
    ASSERT_TRUE(Read(written, again));
    // The two forces that were read and one added supply record for each.
    EXPECT_EQ(again.TopLevelCount(), 4);
    EXPECT_EQ(Write(again), written) << "a second write adds nothing";
}

TEST(OrderOfBattleFileTest, OldVersionsStoreInfantryCavalryAndSupplyScaled) {
    OrderOfBattle oob;
    // In version 1 infantry and cavalry strengths count in units of 25 and supply in units of 50:
    // 120 * 25 = 3000 for the guard, 20 * 25 = 500 for the cuirassiers and 10 * 50 = 500 for the
    // wagons. Both batteries keep their number as it stands.
    ASSERT_TRUE(Read("1\nFrench B Brigade\nBegin\n"
                     "U 120 -4 G b 0 0 Guard\n"
                     "U 20 4 H E 0 0 Cuirassiers\n"
                     "U 8 4 A b 0 0 Battery\n"
                     "U 6 4 C d 0 0 Horse Battery\n"
                     "S 10 0 Wagons\n"
                     "End\n",
                     oob));
    const auto* guard = static_cast<const UnitItem*>(oob.FindItemByPath("1.1"));
    EXPECT_EQ(guard->strength, 3000);
    EXPECT_EQ(guard->quality, 4);
    EXPECT_TRUE(guard->fanatical);
    EXPECT_TRUE(guard->guard);
    EXPECT_EQ(guard->weapon, 'b');
    EXPECT_TRUE(guard->scaled);
    EXPECT_EQ(oob.FindItemByPath("1.2")->Strength(), 500);
    EXPECT_EQ(oob.FindItemByPath("1.3")->Strength(), 8) << "guns are not scaled";
    EXPECT_EQ(oob.FindItemByPath("1.4")->Strength(), 6);
    EXPECT_EQ(oob.FindItemByPath("1.5")->Strength(), 500);
    // The order of battle remembers the version it was read from, but the strengths in it are
    // already scaled, so writing "1" again would have them multiplied a second time on the next
    // read.
    EXPECT_EQ(oob.version, 1);
    EXPECT_EQ(Write(oob).substr(0, 2), "2\n") << "the writer writes the current version";
}

TEST(OrderOfBattleFileTest, FilesWrittenElsewhereAndWithoutIndentRead) {
    OrderOfBattle oob;
    // The last line has neither a name nor a line end, and the record still has to be accepted.
    ASSERT_TRUE(Read("2\r\nFrench A Armee\r\nBegin\r\nL 4 4 4 General Navailhe\r\n"
                     "U 500 4 I M 0 0 Ligne\r\nU 300 4 I M 0 0 Voltigeurs\r\r\r\n"
                     "End\r\nFrench S 500 0",
                     oob));
    EXPECT_EQ(oob.FindItemByPath("1")->name, "Armee") << "the trailing CR is dropped";
    EXPECT_EQ(oob.FindItemByPath("1.2")->name, "Ligne");
    EXPECT_EQ(oob.FindItemByPath("1.3")->name, "Voltigeurs")
        << "every trailing CR is dropped, or each save would keep one more";
    EXPECT_EQ(oob.FindItemByPath("2")->name, "") << "a last line may end the file";
}

// A name that ended in several CRs lost one at every save, so a saved file
// never read back to its own text.
TEST(OrderOfBattleFileTest, EveryTrailingCrOfANameGoesSoASaveSettles) {
    OrderOfBattle oob;
    ASSERT_TRUE(Read("2\nFrench A Armee\r\r\r\nBegin\nU 500 4 I M 0 0 Li\rgne\r\r\nEnd\n", oob));
    EXPECT_EQ(oob.FindItemByPath("1")->name, "Armee");
    EXPECT_EQ(oob.FindItemByPath("1.1")->name, "Li\rgne") << "a CR inside the name stays";
    // The first write already has the extra CRs removed, so reading and writing it once more must
    // give the same text.
    const std::string first = Write(oob);
    OrderOfBattle again;
    ASSERT_TRUE(Read(first, again));
    EXPECT_EQ(Write(again), first);
}

// Like the battle and map files: a file over 16 MB is refused before it is read.
TEST(OrderOfBattleFileTest, AFileOver16MBIsRefused) {
    const std::string text = std::string(kCanonical) + '\n';
    // Line feeds fill the text up to exactly 16 * 1024 * 1024 bytes. That size is still accepted
    // and one byte more is refused, so the two files lie on either side of the limit. The padding
    // adds no records, which keeps the first file valid.
    const std::string padded = text + std::string((16u << 20) - text.size(), '\n');
    for (const std::string& file : {padded, padded + "\n"}) {
        OrderOfBattle oob;
        std::string error;
        const bool fits = file.size() <= (16u << 20);
        EXPECT_EQ(Read(file, oob, &error), fits) << error;
        if (!fits) {
            EXPECT_EQ(error, "the order-of-battle file is larger than 16 MB");
            EXPECT_EQ(oob.TopLevelCount(), 0);
        }
    }
}

TEST(OrderOfBattleFileTest, BadFilesFailWithTheirLine) {
    struct Case {
        const char* fault;
        const char* text;
        const char* line;
    } cases[] = {
        {"brigade holding a division", "2\nFrench B B\nBegin\nD D\nBegin\nEnd\nEnd\n", "line 4"},
        {"division holding a division", "2\nFrench D D\nBegin\nD D2\nBegin\nEnd\nEnd\n", "line 4"},
        {"formation without Begin", "2\nFrench A Armee\nU 1 1 I M 0 0 X\n", "line 3"},
        {"file cut short inside a formation", "2\nFrench A Armee\nBegin\nL 4 4 4 G\n",
         "end of file"},
        {"unknown nation", "2\nFrench S 500 0 W\nSwedish S 500 0 W\n", "line 3"},
        {"seventh nation word", "2\nUnknown S 1 0 W\n", "line 2"},
        {"unknown record code", "2\nFrench A Armee\nBegin\nX 1\nEnd\n", "line 4"},
        {"unknown top-level code", "2\nFrench Q\n", "line 2"},
        {"unit type outside the table", "2\nFrench U 500 4 X M 0 0 Bad\n", "line 2"},
        {"unit line cut short", "2\nFrench U 500 4 I\n", "end of file"},
        {"negative strength", "2\nFrench U -5 4 I M 0 0 Bad\n", "line 2"},
        {"scaled strength too large", "1\nFrench U 99999999 4 I M 0 0 Big\n", "line 2"},
        {"leader without values", "2\nFrench L Marshal\n", "line 2"},
        {"no version", "", "end of file"},
        {"newer version", "3\n", "line 1"},
    };
    for (const auto& c : cases) {
        OrderOfBattle oob;
        std::string error;
        EXPECT_FALSE(Read(c.text, oob, &error)) << c.fault;
        EXPECT_NE(error.find(c.line), std::string::npos) << c.fault << ": " << error;
        EXPECT_FALSE(error.empty()) << c.fault;
    }
}

TEST(OrderOfBattleFileTest, ANameKeepsItsOwnBlanks) {
    OrderOfBattle oob;
    // Two blanks follow the 0. The first separates the fields and the second belongs to the name,
    // as do the double blank in the middle and the one at the end.
    ASSERT_TRUE(Read("2\nFrench S 500 0  Two  Blanks \n", oob));
    EXPECT_EQ(oob.TopLevel(0)->name, " Two  Blanks ") << "only the one separating blank goes";
}

} // namespace
