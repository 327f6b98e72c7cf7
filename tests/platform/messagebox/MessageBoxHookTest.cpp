/*
 * Checks the message box hook with and without a handler: the default one prints to stderr and
 * picks an answer from the style, while an installed one sees each box and supplies the answer.
 */
#include "platform/messagebox/MessageBoxHook.h"

#include <gtest/gtest.h>

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/StderrCapture.h"

namespace {

namespace mb = platform::mb;

// The answer is the button a plain Enter would press: the first one, unless a DefaultButton flag
// names the second or third. The bare 0xE gets IdOk.
TEST(MessageBoxHookTest, DefaultHandlerWritesToStderrAndAnswersTheDefaultButton) {
    struct Case {
        unsigned style;
        int answer;
    } cases[] = {
        {mb::Ok, mb::IdOk},
        {mb::OkCancel | mb::IconQuestion, mb::IdOk},
        {mb::OkCancel | mb::DefaultButton2, mb::IdCancel},
        {mb::YesNo, mb::IdYes},
        {mb::YesNo | mb::DefaultButton2, mb::IdNo},
        {mb::YesNoCancel | mb::DefaultButton3, mb::IdCancel},
        {mb::RetryCancel, mb::IdRetry},
        {0xE, mb::IdOk},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so the text compared holds that case's output alone.
        testing_support::StderrCapture err;
        EXPECT_EQ(platform::ShowMessageBox({"Text", "Caption", c.style, true}), c.answer)
            << "style " << c.style;
        EXPECT_EQ(err.Text(), "[Caption] Text\n");
    }
}

TEST(MessageBoxHookTest, InstalledHandlerSeesEveryBoxUntilRemoved) {
    {
        // The recorder is the handler only while it lives, so the inner block ends its turn before
        // the default is tried again. Just one answer is queued; the second box gets IdOk without
        // one.
        testing_support::MessageBoxRecorder boxes;
        boxes.Answer({mb::IdNo});
        EXPECT_EQ(platform::ShowMessageBox({"Save?", "Exit", mb::YesNo, true}), mb::IdNo);
        EXPECT_EQ(platform::ShowMessageBox({"Done", "Info", mb::Ok, false}), mb::IdOk);
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Save?");
        EXPECT_FALSE(boxes.Boxes()[1].owned);
    }
    testing_support::StderrCapture err;
    platform::ShowMessageBox({"Back", "Default", mb::Ok, true});
    EXPECT_EQ(err.Text(), "[Default] Back\n") << "the recorder did not restore the default";
}

} // namespace
