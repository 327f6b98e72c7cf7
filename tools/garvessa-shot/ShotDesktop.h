#pragma once
// garvessa-shot's desktop: every question the window asks is answered and
// printed, and programs are named rather than started.
//   prompt: CAPTION | TEXT -> BUTTON   (the default button unless an answer is given)
//   file: CAPTION -> PATH              (the next file given; Cancel when none is left)
//   dialog: TEMPLATE | CAPTION -> OK   (OK on its initial values)
//   launch: PROGRAM ARGUMENT...
#include "platform/desktop/Desktop.h"

#include <deque>
#include <map>
#include <ostream>
#include <string>

namespace shot {

class PrintingPrompter : public platform::Prompter {
public:
    explicit PrintingPrompter(std::ostream& out) : out_(out) {}

    // The button (OK, Cancel, Yes or No) boxes of this caption get; false
    // for a button name that is none of these.
    bool SetAnswer(const std::string& caption, const std::string& button);
    void AddFile(const std::string& path) { files_.push_back(path); }

    int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                   unsigned style) override;
    std::optional<std::string> ChooseFile(const platform::FileChoice& choice) override;
    int RunDialog(QDialog& dialog) override;

private:
    std::ostream& out_;
    std::map<std::string, int> answers_;
    std::deque<std::string> files_;
};

class PrintingLauncher : public platform::Launcher {
public:
    explicit PrintingLauncher(std::ostream& out) : out_(out) {}
    bool StartDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override;

private:
    std::ostream& out_;
};

} // namespace shot
