#pragma once
// A prompter that tests answer: it records every message box and file dialog
// and gives the queued answers (message boxes without one get their default
// button, file dialogs without one are cancelled). Installed for its lifetime.
#include "platform/desktop/Desktop.h"
#include "platform/messagebox/MessageBoxHook.h"

#include <deque>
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

    std::vector<Box> boxes;
    std::vector<platform::FileChoice> files;

private:
    platform::Prompter* previous_;
    std::deque<int> boxAnswers_;
    std::deque<std::optional<std::string>> fileAnswers_;
};

} // namespace testing_support
