#pragma once
// A prompter that tests answer: it records every message box, file dialog and
// modal dialog and gives the queued answers (message boxes without one get
// their default button, file dialogs without one are cancelled). A modal
// dialog is shown, so it initialises as under exec(); the queued action, if
// any, then works it, and a dialog still open is closed with OK on what it
// holds. Installed for its lifetime.
#include "platform/desktop/Desktop.h"
#include "platform/messagebox/MessageBoxHook.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class FakePrompter : public platform::Prompter {
public:
    struct Box {
        std::string text;
        std::string caption;
        unsigned style = 0;
        bool owned = false;
    };

    FakePrompter() : previous_(platform::Desktop::SetPrompter(this)) {}
    ~FakePrompter() override { platform::Desktop::SetPrompter(previous_); }
    FakePrompter(const FakePrompter&) = delete;
    FakePrompter& operator=(const FakePrompter&) = delete;

    void AnswerBox(int answer) { boxAnswers_.push_back(answer); }
    void AnswerFile(std::optional<std::string> path) { fileAnswers_.push_back(std::move(path)); }
    void AnswerDialog(std::function<void(QDialog&)> action) {
        dialogActions_.push_back(std::move(action));
    }

    int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                   unsigned style) override {
        boxes.push_back({text, caption, style, owner != nullptr});
        if (boxAnswers_.empty())
            return platform::DefaultButton(style);
        const int answer = boxAnswers_.front();
        boxAnswers_.pop_front();
        return answer;
    }

    std::optional<std::string> ChooseFile(const platform::FileChoice& choice) override {
        files.push_back(choice);
        if (fileAnswers_.empty())
            return std::nullopt;
        auto answer = fileAnswers_.front();
        fileAnswers_.pop_front();
        return answer;
    }

    int RunDialog(QDialog& dialog) override {
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        dialogs.push_back({dialog.objectName().toStdString(), dialog.windowTitle().toStdString()});
        if (!dialogActions_.empty()) {
            auto action = std::move(dialogActions_.front());
            dialogActions_.pop_front();
            action(dialog);
        }
        if (dialog.isVisible())
            dialog.accept();
        return dialog.result();
    }

    struct Dialog {
        std::string name;
        std::string caption;
    };

    std::vector<Box> boxes;
    std::vector<platform::FileChoice> files;
    std::vector<Dialog> dialogs;

private:
    platform::Prompter* previous_;
    std::deque<int> boxAnswers_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::deque<std::function<void(QDialog&)>> dialogActions_;
};

} // namespace testing_support
