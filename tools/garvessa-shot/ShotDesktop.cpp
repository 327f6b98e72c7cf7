/*
 * Stands in for the person at the desktop: it answers message boxes, file choosers and dialogs,
 * and writes one line about each to the stream it was given. Answers are kept by caption and files
 * in a queue, so both have to be added before the question they are meant for comes up. A message
 * box without a usable answer gets its default button, and a file chooser is cancelled once the
 * queue is empty. Each line is flushed as it is written, so it keeps its place among other output
 * on the same stream.
 */
#include "ShotDesktop.h"

#include "platform/messagebox/MessageBoxHook.h"

#include <QDialog>

#include <array>
#include <utility>

namespace shot {

namespace mb = platform::mb;

namespace {

constexpr std::array<std::pair<int, const char*>, 7> kButtons{{
    {mb::IdOk, "OK"},
    {mb::IdCancel, "Cancel"},
    {mb::IdYes, "Yes"},
    {mb::IdNo, "No"},
    {mb::IdAbort, "Abort"},
    {mb::IdRetry, "Retry"},
    {mb::IdIgnore, "Ignore"},
}};

const char* ButtonName(int answer) {
    // Serves both ways: it names the button in the printed line, and SetAnswer compares against it
    // to turn a name into an id. An id outside the table prints as "?".
    for (auto [id, name] : kButtons) {
        if (id == answer)
            return name;
    }
    return "?";
}

// The answers a box of this style can give.
std::vector<int> ButtonsOf(unsigned style) {
    // Bits outside the button mask are ignored here. A button set that is not listed counts as a
    // box with OK alone.
    switch (style & mb::ButtonMask) {
    case mb::OkCancel:
        return {mb::IdOk, mb::IdCancel};
    case mb::AbortRetryIgnore:
        return {mb::IdAbort, mb::IdRetry, mb::IdIgnore};
    case mb::YesNoCancel:
        return {mb::IdYes, mb::IdNo, mb::IdCancel};
    case mb::YesNo:
        return {mb::IdYes, mb::IdNo};
    case mb::RetryCancel:
        return {mb::IdRetry, mb::IdCancel};
    default:
        return {mb::IdOk};
    }
}

std::string OneLine(const std::string& text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the '\r' of a "\r\n" pair, so the pair becomes one written-out \n rather than two.
        // A lone '\r' still counts as a line break.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n' || text[i] == '\r')
            line += "\\n";
        else
            line += text[i];
    }
    return line;
}

} // namespace

bool PrintingPrompter::SetAnswer(const std::string& caption, const std::string& button) {
    // Abort, Retry and Ignore have names in the table but are not accepted here. Names must match
    // exactly, case included, and a second answer for the same caption replaces the first.
    for (int id : {mb::IdOk, mb::IdCancel, mb::IdYes, mb::IdNo}) {
        if (button == ButtonName(id)) {
            answers_[caption] = id;
            return true;
        }
    }
    return false;
}

int PrintingPrompter::MessageBox(QWidget*, const std::string& text, const std::string& caption,
                                 unsigned style) {
    int answer = platform::DefaultButton(style);
    if (auto given = answers_.find(caption); given != answers_.end()) {
        // A given answer counts only if the box has that button: Yes for a box with just OK leaves
        // the default in place.
        for (int id : ButtonsOf(style)) {
            if (id == given->second)
                answer = id;
        }
    }
    out_ << "prompt: " << caption << " | " << OneLine(text) << " -> " << ButtonName(answer)
         << std::endl;
    return answer;
}

std::optional<std::string> PrintingPrompter::ChooseFile(const platform::FileChoice& choice) {
    const char* caption = choice.save ? "Save As" : "Open";
    if (files_.empty()) {
        out_ << "file: " << caption << " -> Cancel" << std::endl;
        return std::nullopt;
    }
    std::string path = files_.front();
    files_.pop_front();
    out_ << "file: " << caption << " -> " << path << std::endl;
    return path;
}

int PrintingPrompter::RunDialog(QDialog& dialog) {
    // Shown, so it sets itself up as it would for a person, then closed with OK.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    const std::string caption = dialog.windowTitle().toStdString();
    // A dialog that has already closed itself while being shown is not accepted on top of that;
    // its own result is reported.
    if (dialog.isVisible())
        dialog.accept();
    const bool ok = dialog.result() == QDialog::Accepted;
    out_ << "dialog: " << dialog.objectName().toStdString() << " | " << caption << " -> "
         << (ok ? "OK" : "Cancel") << std::endl;
    return dialog.result();
}

bool PrintingLauncher::StartDetached(const std::string& program,
                                     const std::vector<std::string>& arguments) {
    out_ << "launch: " << program;
    for (const std::string& argument : arguments)
        out_ << ' ' << argument;
    out_ << std::endl;
    // Reports success, so the caller carries on as if the program had started.
    return true;
}

} // namespace shot
