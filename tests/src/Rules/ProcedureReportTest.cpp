// The report forms of the start-of-turn procedures: counting paragraphs and
// unit lists.
#include <gtest/gtest.h>

#include "src/Rules/ProcedureReport.h"
#include "src/Rules/RedrawHexes.h"
#include "tests/support/SmallBattle.h"

namespace {

using namespace testing_support;

// Pins the exact report text that the start-of-turn procedures build, and the redraw list they
// share. A tally counts checks and changes and turns them into one counting sentence, while a unit
// list collects one line for each unit, either capped or indented. A tally with nothing checked
// and a list with no unit both give empty text, so a procedure with nothing to say leaves no stray
// heading in the report.
TEST(ProcedureReportTest, NoParagraphWhenNothingWasChecked) {
    ProcedureTally tally;
    EXPECT_EQ(tally.Paragraph(ReportVerb::Rallied), "");
    tally.Check();
    EXPECT_EQ(tally.Paragraph(ReportVerb::Rallied),
              "***** 0 units rallied out of 1 units checked *****\n");
    tally.Check();
    tally.Change();
    EXPECT_EQ(tally.Paragraph(ReportVerb::Recovered),
              "***** 1 units recovered all fatigue out of 2 units checked *****\n");
}

// Silence here hangs on the batteries recrewed, not on those checked: 0 of 3 gives nothing, while
// a tally with 0 of 1 still prints its paragraph.
TEST(ProcedureReportTest, TheBatteriesParagraphNeedsARecrewedBattery) {
    EXPECT_EQ(BatteriesParagraph(0, 3), "");
    EXPECT_EQ(BatteriesParagraph(2, 3),
              "***** 2 batteries recrewed out of 3 units checked *****\n");
}

TEST(ProcedureReportTest, ACappedListNamesEightUnitsThenOthersOnce) {
    auto engine = MakeSmallBattle(4, 4);
    UnitState& unit = Place(*engine, "1.2.2", 1, 2);
    // The counts lie on both sides of the limit: 8 units end without a closing line, and 9 and 12
    // end with the same single one.
    for (int count : {0, 1, 8, 9, 10, 12}) {
        SCOPED_TRACE(count);
        UnitReportList list = UnitReportList::Capped();
        std::string expected;
        for (int i = 0; i < count; ++i) {
            list.Add(unit, 1, 2, i == 0 ? " [lost stragglers]" : "");
            if (i < 8) {
                expected += std::string("1er Ligne at (1, 2)") +
                            (i == 0 ? " [lost stragglers]" : "") + "\n";
            }
        }
        if (count > 8) {
            expected += "and others...\n";
        }
        // Units past the eighth are still counted though not named.
        EXPECT_EQ(list.Count(), count);
        EXPECT_EQ(list.Text(), expected.c_str());
        EXPECT_EQ(list.Text("HEAD\n"), (count == 0 ? std::string() : "HEAD\n" + expected).c_str());
    }
}

TEST(ProcedureReportTest, AHeadedListOfWorkIndentsEveryLine) {
    auto engine = MakeSmallBattle(4, 4);
    UnitState& unit = Place(*engine, "1.2.2", 3, 0);
    UnitReportList list = UnitReportList::Indented();
    const char* heading = "**** Units constructed breastworks ****\n";
    EXPECT_EQ(list.Text(heading), "");
    std::string expected = heading;
    // Ten units, two more than the capped form names, show that this form has no cut-off.
    for (int i = 0; i < 10; ++i) {
        list.Add(unit, 3, 0);
        expected += "    1er Ligne at (3, 0)\n";
    }
    EXPECT_EQ(list.Text(heading), expected.c_str());
}

TEST(RedrawHexesTest, EachHexGoesOnTheListOnce) {
    List<Hex> hexes;
    // This hex is on the list before the helper exists, so hexes already there must count as
    // duplicates too.
    ListAppend(hexes, Hex(1, 1));
    RedrawHexes redraw(hexes, 3, 3);
    redraw.Add(Hex(1, 1));
    redraw.Add(Hex(2, 0));
    redraw.Add(Hex(0, 2));
    redraw.Add(Hex(2, 0));
    ASSERT_EQ(ListCount(hexes), 3);
    EXPECT_EQ(ListAt(hexes, 1)->value, Hex(1, 1));
    EXPECT_EQ(ListAt(hexes, 2)->value, Hex(2, 0));
    EXPECT_EQ(ListAt(hexes, 3)->value, Hex(0, 2));
}

} // namespace
