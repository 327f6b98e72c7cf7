/*
 * Checks where a dialog appears, what it remembers between showings and how its controls follow
 * its size. The first showing places it over the parent by two fractions, unless the profile holds
 * a saved place; hiding writes place and size back, as far as the flags allow. Profile keys are
 * the dialog's name plus a suffix, so two objects with the same name share what is saved. Since
 * tests also check that keys are absent, they count on starting without leftovers.
 */
#include "xc/CSmartDialog.h"

#include "platform/profile/ProfileStore.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

constexpr const char* kSection = CSmartDialog::kSection;

class CSmartDialogTest : public testing::Test {
protected:
    void SetUp() override {
        platform::UseProfileFile({});
        parent.setGeometry(100, 50, 600, 400);
        parent.show();
    }
    void TearDown() override { platform::UseProfileFile({}); }

    static int Pref(const std::string& key) {
        // The fallback -999 marks a missing key; no test stores that value.
        return platform::Profile().GetInt(kSection, key, -999);
    }
    static QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The window rectangle holds the frame, whatever the platform draws.
    static QSize Frame(const QWidget& w) { return w.frameGeometry().size() - w.size(); }
    // Where fractions put a dialog of this client size over the parent.
    QPoint Expected(const QWidget& dialog, double y, double x) const {
        // The parent counts by its client area in screen coordinates, the dialog by its whole
        // frame. Call this after show, since a window has no known frame before that. The vertical
        // fraction comes first.
        return CSmartDialog::InitialPosition(QRect(parent.mapToGlobal(QPoint(0, 0)), parent.size()),
                                             dialog.frameGeometry().size(), y, x);
    }

    QWidget parent;
};

struct PlacementCase {
    // Vertical first, in the order InitialPosition takes them, while the expected point is x, y.
    double fractionY, fractionX;
    QPoint expected;
};

TEST(CSmartDialogPlacement, FractionsPlaceTheDialogOverTheParentsClientArea) {
    const QRect client(100, 50, 600, 400);
    // The fractions divide the free space, here 600 - 200 = 400 across and 400 - 100 = 300 down.
    // In the second case 400 * 0.6667 = 266.68 is cut to 266, which gives x = 366, and 300 * 0.75
    // = 225 gives y = 275.
    const PlacementCase cases[] = {
        {0.5, 0.5, {300, 200}},     // centred
        {0.75, 0.6667, {366, 275}}, // lower right part
        {1.5, 1.5, {500, 350}},     // a fraction above 1 acts as 1
        {-2.0, 0.0, {100, 50}},     // below 0 as 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CSmartDialog::InitialPosition(client, QSize(200, 100), c.fractionY, c.fractionX),
                  c.expected)
            << c.fractionY << ", " << c.fractionX;
    }
    // An odd size loses its last pixel to the halving, as the placement always has.
    EXPECT_EQ(CSmartDialog::InitialPosition(client, QSize(201, 101), 0.5, 0.5), QPoint(300, 200));
}

TEST(CSmartDialogPlacement, KeepingOnTheWorkAreaShiftsThenTrims) {
    const QRect area(0, 0, 800, 600);
    // Matters only when trimming. In the last check the area is 60 wide, yet the width drops from
    // 1000 to 100 and no further, so the dialog reaches 40 pixels past the area.
    const QSize minimum(100, 80);
    struct Case {
        QRect rect;
        bool resizable;
        QRect expected;
    } cases[] = {
        {{10, 10, 200, 100}, false, {10, 10, 200, 100}},       // inside: unchanged
        {{5000, 5000, 200, 100}, false, {600, 500, 200, 100}}, // from a missing screen
        {{-300, -40, 200, 100}, false, {0, 0, 200, 100}},
        // Wider than the area: the left edge wins, and a resizable one is trimmed.
        {{50, 10, 1000, 100}, false, {0, 10, 1000, 100}},
        {{50, 10, 1000, 700}, true, {0, 0, 800, 600}},
    };
    // A rectangle that fits is shifted just far enough: 5000, 5000 becomes 800 - 200 = 600 and 600
    // - 100 = 500. Size changes only in the resizable case.
    for (const auto& c : cases) {
        EXPECT_EQ(CSmartDialog::KeepOnWorkArea(c.rect, area, c.resizable, minimum), c.expected)
            << c.rect.x() << "," << c.rect.y() << " " << c.rect.width() << "x" << c.rect.height();
    }
    // Trimming never goes below the minimum size.
    EXPECT_EQ(
        CSmartDialog::KeepOnWorkArea({50, 10, 1000, 100}, QRect(0, 0, 60, 600), true, minimum),
        QRect(0, 10, 100, 100));
}

TEST_F(CSmartDialogTest, FirstShowingPlacesTheDialogAndHidingRemembersIt) {
    CSmartDialog dialog("FindDialog", &parent, 0.5, 0.5, CSmartDialog::RememberPosition);
    dialog.resize(200, 100);
    dialog.show();
    EXPECT_EQ(dialog.DefaultPosition(), Expected(dialog, 0.5, 0.5));
    EXPECT_EQ(dialog.pos(), dialog.DefaultPosition());
    // The default size includes the frame, unlike the size passed to resize.
    EXPECT_EQ(dialog.DefaultSize(), QSize(200, 100) + Frame(dialog));

    dialog.move(320, 210);
    // Hiding is what saves; the move alone is not relied on. The stored place is pos(), the corner
    // of the frame.
    dialog.hide();
    EXPECT_EQ(Pref("FindDialog_POS_SAVED"), 1);
    EXPECT_EQ(Pref("FindDialog_POS_X"), 320);
    EXPECT_EQ(Pref("FindDialog_POS_Y"), 210);
    EXPECT_EQ(Pref("FindDialog_SIZE_SAVED"), -999); // size is not remembered

    // A later showing, even of a new object, comes back to the saved place.
    CSmartDialog again("FindDialog", &parent, 0.5, 0.5, CSmartDialog::RememberPosition);
    again.resize(200, 100);
    again.show();
    EXPECT_EQ(again.pos(), QPoint(320, 210));
}

TEST_F(CSmartDialogTest, FlagsZeroNeitherReadsNorWritesTheProfile) {
    // A saved place is planted so that reading it would show: the dialog must still open at the
    // parent's corner (100, 50), and X must still be 10 after hiding.
    platform::Profile().SetInt(kSection, "Quiet_POS_SAVED", 1);
    platform::Profile().SetInt(kSection, "Quiet_POS_X", 10);
    CSmartDialog dialog("Quiet", &parent, 0.0, 0.0, 0);
    dialog.resize(200, 100);
    dialog.show();
    EXPECT_EQ(dialog.pos(), QPoint(100, 50));
    dialog.move(150, 60);
    dialog.hide();
    EXPECT_EQ(Pref("Quiet_POS_X"), 10);
    EXPECT_EQ(Pref("Quiet_POS_Y"), -999);
    EXPECT_EQ(Pref("Quiet_SIZE_SAVED"), -999);
}

TEST_F(CSmartDialogTest, SavedSizeWinsOverTheTemplateSizeOnlyWhenSaved) {
    {
        // Flags 3 cover both place and size. The size set before show acts as the template size.
        CSmartDialog dialog("OrgDialog", &parent, 0.0, 0.0, 3);
        dialog.SetResizable(true);
        dialog.resize(300, 200);
        dialog.show();
        EXPECT_EQ(dialog.size(), QSize(300, 200)); // nothing saved: the template's size
        dialog.resize(400, 220);
        dialog.hide();
    }
    CSmartDialog reopened("OrgDialog", &parent, 0.0, 0.0, 3);
    reopened.SetResizable(true);
    reopened.resize(300, 200);
    reopened.show();
    // The profile stores the size with its frame, and the next showing takes the frame off again
    // to reach a client size of 400 x 220.
    EXPECT_EQ(Pref("OrgDialog_SIZE_X"), 400 + Frame(reopened).width());
    EXPECT_EQ(reopened.size(), QSize(400, 220));
    // The minimum stays at the template size, not at the larger saved one.
    EXPECT_EQ(reopened.minimumSize(), QSize(300, 200));
}

TEST_F(CSmartDialogTest, ASavedPlaceOffEveryScreenIsPulledOntoTheWorkArea) {
    platform::Profile().SetInt(kSection, "JumpDialog_POS_SAVED", 1);
    platform::Profile().SetInt(kSection, "JumpDialog_POS_X", 5000);
    platform::Profile().SetInt(kSection, "JumpDialog_POS_Y", -3000);
    CSmartDialog dialog("JumpDialog", &parent, 0.5, 0.5, CSmartDialog::RememberPosition);
    dialog.resize(200, 100);
    dialog.show();
    const QRect area = WorkArea();
    // The frame is moved only as far as needed, so it touches the right and top edges of the work
    // area, the sides it was lost beyond.
    EXPECT_EQ(dialog.frameGeometry().right(), area.right());
    EXPECT_EQ(dialog.frameGeometry().top(), area.top());
}

TEST_F(CSmartDialogTest, ClearingPreferencesForgetsPlacesAndTheNextShowingUsesTheDefault) {
    // Belongs to no dialog in this test, so its removal shows that clearing everything is not
    // limited to dialogs that exist.
    platform::Profile().SetInt(kSection, "Other_POS_SAVED", 1);
    {
        CSmartDialog dialog("StrengthDialog", &parent, 0.5, 0.5, 3);
        dialog.resize(200, 100);
        dialog.show();
        dialog.move(120, 70);
        dialog.hide();
    }
    EXPECT_EQ(Pref("StrengthDialog_POS_X"), 120);

    CSmartDialog own("StrengthDialog", &parent, 0.5, 0.5, CSmartDialog::RememberPosition);
    own.ClearPreferences(); // only the keys its flags cover
    EXPECT_EQ(Pref("StrengthDialog_POS_X"), -999);
    // The size was saved by the earlier dialog with flags 3; this object remembers only the place,
    // so its own clearing leaves the size alone.
    EXPECT_EQ(Pref("StrengthDialog_SIZE_SAVED"), 1);

    CSmartDialog::ClearAllPreferences();
    EXPECT_EQ(Pref("StrengthDialog_SIZE_SAVED"), -999);
    EXPECT_EQ(Pref("Other_POS_SAVED"), -999);
    own.resize(200, 100);
    // This object was built while a saved place still existed, yet its first showing after the
    // clearing uses the fractions.
    own.show();
    EXPECT_EQ(own.pos(), Expected(own, 0.5, 0.5));
}

TEST_F(CSmartDialogTest, DynamicLayoutGrowsAndMovesAnchoredControls) {
    CSmartDialog dialog("FindDialog", &parent, 0.0, 0.0, 0);
    dialog.SetResizable(true);
    auto* list = new QListWidget(&dialog);
    list->setGeometry(10, 10, 180, 60);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setGeometry(120, 75, 70, 20);
    // The layout below names controls by these numbers, so they are registered first.
    dialog.RegisterControl(1201, list);
    dialog.RegisterControl(1, ok);
    // The size at the time of SetupDynamicLayout is the base from which later growth is measured.
    dialog.resize(200, 100);
    dialog.show();
    using namespace DialogAnchorFlags;
    dialog.SetupDynamicLayout({{1201, Top | Left, DialogGrowFlags::Width | DialogGrowFlags::Height},
                               {1, Bottom | Right, 0}},
                              0);
    // The dialog gains 100 x 50. The list keeps its corner and grows from 180 x 60 to 280 x 110;
    // the button keeps its size and moves from (120, 75) to (220, 125).
    dialog.resize(300, 150);
    EXPECT_EQ(list->geometry(), QRect(10, 10, 280, 110));
    EXPECT_EQ(ok->geometry(), QRect(220, 125, 70, 20));
}

} // namespace
