/*
 * Checks how report text is converted, how a report dialog shows it, and how the main window
 * decides where a report goes and how long it stays. A report's text is converted to CR LF line
 * ends before the dialog holds it. The window keeps a current parent, auto-advance flag and
 * display time, which the push calls change and the pop calls restore from a single saved copy.
 * ShowReport reads those settings, so tests push them first, and also give the prompter its action
 * before the call that opens the dialog.
 */
#include "app/ReportDialog.h"

#include "app/ApplWindow.h"
#include "common/addons/lib/ProcessState.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/TestHome.h"
#include "view/Draw.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using testing_support::FakePrompter;

// The limit counts characters of the converted text, so each line feed uses up two places.
constexpr int kCap = ReportDialog::kTextCapacity;

TEST(ReportText, LineFeedsBecomeCrLfAndAClosingOneIsDropped) {
    // Conversion stops at a zero character or when the capacity is reached. In the last row kCap -
    // 2 characters plus the CR LF fill the capacity exactly, so y is cut off; the pair stays,
    // because the line feed was not the last character of the input.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"one\ntwo\n", "one\r\ntwo"},
        {"one\ntwo", "one\r\ntwo"},
        {"one\n\ntwo", "one\r\n\r\ntwo"},
        {"\n", ""},
        {"", ""},
        {std::string("cut\0here", 8), "cut"},
        {std::string(kCap, 'x'), std::string(kCap, 'x')},
        {std::string(kCap + 1, 'x'), std::string(kCap, 'x')},
        // The pair is not split: with one place left the copy ends there.
        {std::string(kCap - 1, 'x') + "\ny", std::string(kCap - 1, 'x')},
        {std::string(kCap - 2, 'x') + "\ny", std::string(kCap - 2, 'x') + "\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportDialog::ConvertText(c.in), c.out) << c.in.substr(0, 20);
}

class ReportDialogTest : public testing::Test {
protected:
    testing_support::TestHome home;
    FakePrompter prompter;
};

TEST_F(ReportDialogTest, AModelessReportShowsEachTextAtOnce) {
    // The last argument makes the dialog modeless, so SetText is enough to put it on screen. This
    // template has a Cancel button as control 2.
    ReportDialog dialog(ReportDialog::kOkCancelTemplate, nullptr, false);
    EXPECT_EQ(dialog.windowTitle(), "Report Dialog");
    EXPECT_EQ(dialog.Control(2)->property("text").toString(), "Cancel");
    dialog.SetText("first\nsecond\n", "Fire Results");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), "Fire Results");
    auto* edit = qobject_cast<QPlainTextEdit*>(dialog.Control(ReportDialog::kTextControl));
    ASSERT_NE(edit, nullptr);
    // The edit control gives its lines back with plain line feeds, while Text() keeps the CR LF
    // form. Both views have lost the closing line feed.
    EXPECT_EQ(edit->toPlainText(), "first\nsecond");
    EXPECT_EQ(dialog.Text(), "first\r\nsecond");
    // An empty caption keeps the one shown.
    dialog.SetText("third", "");
    EXPECT_EQ(dialog.windowTitle(), "Fire Results");
    EXPECT_EQ(edit->toPlainText(), "third");
}

TEST_F(ReportDialogTest, AModalReportWaitsForItsRun) {
    ReportDialog dialog(true);
    dialog.SetText("text", "Caption");
    // For a modal dialog SetText fills in the text and caption but must not show it; that is left
    // to RunDialog. The caption set beforehand is the one the prompter records.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.TemplateName(), ReportDialog::kOkTemplate);
    // The template with just OK has no control 2, so the lookup gives null.
    EXPECT_EQ(dialog.Control(2), nullptr);
    EXPECT_EQ(platform::Desktop::RunDialog(dialog), QDialog::Accepted);
    ASSERT_EQ(prompter.dialogs.size(), 1u);
    EXPECT_EQ(prompter.dialogs[0].caption, "Caption");
}

class ReportSettingsTest : public ReportDialogTest {
protected:
    void SetUp() override { ASSERT_TRUE(window.Create()); }

    // Runs the event loop until the dialog closes, at most the given time.
    static void WaitWhileOpen(QDialog& dialog, int ms) {
        QElapsedTimer clock;
        clock.start();
        // The loop keeps handing events to Qt in passes of up to 10 ms, because the dialog's timer
        // can fire only while events are processed. The elapsed time bounds the wait if the dialog
        // never closes.
        while (dialog.isVisible() && clock.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    ApplWindow window{StartArguments{}};
    // A second widget, distinct from the window, so that a change of report parent can be seen.
    QWidget other;
};

TEST_F(ReportSettingsTest, PushOrsTheFlagAndKeepsOneSavedCopy) {
    // The settings in force before any push: the window itself as parent, no auto-advance and 1500
    // ms.
    EXPECT_EQ(window.ReportParent(), &window);
    EXPECT_FALSE(window.ReportAutoAdvance());
    EXPECT_EQ(window.ReportDisplayTime(), 1500);

    window.PushReportSettings(&other, true, 300);
    EXPECT_EQ(window.ReportParent(), &other);
    EXPECT_TRUE(window.ReportAutoAdvance());
    EXPECT_EQ(window.ReportDisplayTime(), 300);
    window.PopReportSettings();
    EXPECT_EQ(window.ReportParent(), &window);
    EXPECT_FALSE(window.ReportAutoAdvance());
    EXPECT_EQ(window.ReportDisplayTime(), 1500);

    // Pushing auto-advance off while it is on leaves it on; the second push
    // overwrites the copy, so the pop returns to the first push's settings.
    window.PushReportSettings(&other, true, 300);
    window.PushReportSettings(&window, false, 0);
    EXPECT_TRUE(window.ReportAutoAdvance());
    EXPECT_EQ(window.ReportDisplayTime(), 0);
    window.PopReportSettings();
    EXPECT_EQ(window.ReportParent(), &other);
    EXPECT_TRUE(window.ReportAutoAdvance());
    EXPECT_EQ(window.ReportDisplayTime(), 300);

    // The delay follows the same single-copy rule. The time is 300 here: the first push saves 300
    // and sets 20, the second saves 20 over it and sets 40, so one pop gives 20 and the 300 is
    // lost.
    window.PushReportDelay(20);
    window.PushReportDelay(40);
    window.PopReportDelay();
    EXPECT_EQ(window.ReportDisplayTime(), 20);
}

TEST_F(ReportSettingsTest, ReportsGoToTheMapOrADialogUnlessTheTimeIsZero) {
    // Set explicitly because this option picks the route: off sends the report to a dialog, on
    // writes it at the hex given by the last two arguments.
    GameOptions::Options().onMap.Set(false);
    window.ShowReport("Casualties: 120\n", "Fire Results", 3, 4);
    ASSERT_EQ(prompter.dialogs.size(), 1u);
    EXPECT_EQ(prompter.dialogs[0].name, "ReportOKDialog");
    EXPECT_EQ(prompter.dialogs[0].caption, "Fire Results");

    // A display time of zero suppresses the dialog altogether, so the count stays at 1.
    window.PushReportDelay(0);
    window.ShowReport("not shown", "Fire Results", 3, 4);
    EXPECT_EQ(prompter.dialogs.size(), 1u);

    // On-map results are shown whatever the display time.
    GameOptions::Options().onMap.Set(true);
    window.ShowReport("on the map", "Fire Results", 3, 4);
    EXPECT_EQ(prompter.dialogs.size(), 1u);
    EXPECT_EQ(window.MapView()->HexTextAnchor(), Hex(3, 4));
}

TEST_F(ReportSettingsTest, AnAutoAdvancingReportClosesByItselfUnlessStopped) {
    GameOptions::Options().onMap.Set(false);
    // The report should close after about 50 ms. The 5000 ms limit in the action is just a ceiling
    // for a slow machine; the wait ends as soon as the dialog closes.
    window.PushReportSettings(&window, true, 50);
    // The label is read while the dialog is open. During auto-advance the OK button reads Stop.
    QString label;
    bool closedByItself = false;
    prompter.AnswerDialog([&](QDialog& dialog) {
        label = static_cast<ReportDialog&>(dialog).OkButton()->text();
        WaitWhileOpen(dialog, 5000);
        closedByItself = !dialog.isVisible();
    });
    window.ShowReport("advancing", "Report", 0, 0);
    EXPECT_EQ(label, "Stop");
    EXPECT_TRUE(closedByItself);
    EXPECT_EQ(prompter.dialogs.size(), 1u);

    bool openAfterDelay = false;
    prompter.AnswerDialog([&](QDialog& dialog) {
        auto& report = static_cast<ReportDialog&>(dialog);
        // The first click only stops the countdown and turns the label to OK. The 200 ms wait is
        // four times the display time, so a timer still running would have closed the dialog by
        // then. The second click closes it.
        report.OkButton()->click();
        label = report.OkButton()->text();
        WaitWhileOpen(dialog, 200);
        openAfterDelay = dialog.isVisible();
        report.OkButton()->click();
    });
    window.ShowReport("stopped", "Report", 0, 0);
    EXPECT_EQ(label, "OK");
    EXPECT_TRUE(openAfterDelay);
}

TEST_F(ReportSettingsTest, OneCommandReportOpensAtATimeCaptionedBySide) {
    // Starts at -1, so a final value of 1 proves that the action ran and that the nested call
    // opened no second dialog. The action serves one dialog only; run again for the second report,
    // it would have left 2 here.
    int nested = -1;
    prompter.AnswerDialog([&](QDialog&) {
        window.ShowCommandReport("again", true);
        nested = static_cast<int>(prompter.dialogs.size());
    });
    // The second argument picks the side in the caption: false gives French, true gives Allies.
    // The second call opens its dialog because the first has closed.
    window.ShowCommandReport("orders\n", false);
    window.ShowCommandReport("orders\n", true);
    ASSERT_EQ(prompter.dialogs.size(), 2u);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(prompter.dialogs[0].name, "CommandDialog");
    EXPECT_EQ(prompter.dialogs[0].caption, "French Command Report");
    EXPECT_EQ(prompter.dialogs[1].caption, "Allies Command Report");
    EXPECT_TRUE(GetProcessState().shellState.commandReportClosed);
}

} // namespace
