/*
 * Shows the program's questions as modal Qt dialogs and translates between the engine's values and
 * Qt's. MessageBox builds its buttons from the style bits, then maps the pressed one back through
 * the same table. ChooseFile turns a FileChoice into QFileDialog settings, using NameFilters for
 * the filter string. Each call returns only once its dialog has closed.
 */
#include "platform/desktop/QtPrompter.h"

#include "platform/messagebox/MessageBoxHook.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace platform {

namespace {

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

// The order of the entries matters: MessageBox counts the default button by position and may fall
// back on the first entry. The list is never empty, since an unknown style gives a single OK.
std::vector<ButtonAnswer> ButtonsFor(unsigned style) {
    using B = QMessageBox;
    switch (style & mb::ButtonMask) {
    case mb::OkCancel:
        return {{B::Ok, mb::IdOk}, {B::Cancel, mb::IdCancel}};
    case mb::AbortRetryIgnore:
        return {{B::Abort, mb::IdAbort}, {B::Retry, mb::IdRetry}, {B::Ignore, mb::IdIgnore}};
    case mb::YesNoCancel:
        return {{B::Yes, mb::IdYes}, {B::No, mb::IdNo}, {B::Cancel, mb::IdCancel}};
    case mb::YesNo:
        return {{B::Yes, mb::IdYes}, {B::No, mb::IdNo}};
    case mb::RetryCancel:
        return {{B::Retry, mb::IdRetry}, {B::Cancel, mb::IdCancel}};
    default:
        return {{B::Ok, mb::IdOk}};
    }
}

QMessageBox::Icon IconFor(unsigned style) {
    switch (style & mb::IconMask) {
    case mb::IconError:
        return QMessageBox::Critical;
    case mb::IconQuestion:
        return QMessageBox::Question;
    case mb::IconWarning:
        return QMessageBox::Warning;
    case mb::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int QtPrompter::MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                           unsigned style) {
    QMessageBox box(IconFor(style), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, owner);
    const auto buttons = ButtonsFor(style);
    for (const auto& b : buttons)
        box.addButton(b.button);
    // A position in the button list: DefaultButton2 with Yes and No selects index 1, No.
    size_t defaultIndex = 0;
    if ((style & mb::DefaultButtonMask) == mb::DefaultButton2)
        defaultIndex = 1;
    else if ((style & mb::DefaultButtonMask) == mb::DefaultButton3)
        defaultIndex = 2;
    // A style may name a third button where only two exist; the default is then left to Qt.
    if (defaultIndex < buttons.size())
        box.setDefaultButton(buttons[defaultIndex].button);
    box.exec();
    // With no clicked button this is NoButton, which matches no entry in the loop below.
    const auto pressed = box.standardButton(box.clickedButton());
    for (const auto& b : buttons) {
        if (b.button == pressed)
            return b.answer;
    }
    // Closed without a button: the box's cancel answer, else its only one.
    for (const auto& b : buttons) {
        if (b.answer == mb::IdCancel || b.answer == mb::IdNo)
            return b.answer;
    }
    // Reached when the set has neither Cancel nor No: OK alone answers IdOk, and Abort, Retry,
    // Ignore answers IdAbort.
    return buttons.front().answer;
}

// Takes the parts in pairs: "Text|*.txt;*.doc|" becomes the one filter "Text (*.txt *.doc)".
QStringList QtPrompter::NameFilters(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // The closing "|" leaves an empty last part; requiring a partner at i + 1 drops it.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        // Qt separates patterns by spaces, not semicolons.
        patterns.replace(';', ' ');
        // Qt reads the patterns from the parentheses, so a description that already has them is
        // used unchanged and its separate pattern is ignored.
        filters << (description.contains('(') ? description : description + " (" + patterns + ")");
    }
    return filters;
}

std::optional<std::string> QtPrompter::ChooseFile(const FileChoice& choice) {
    QFileDialog dialog(choice.owner);
    dialog.setAcceptMode(choice.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet, so FileMustExist counts only when
    // opening.
    dialog.setFileMode(!choice.save && (choice.flags & FileDialogFlags::FileMustExist)
                           ? QFileDialog::ExistingFile
                           : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to, so the absence of the flag has to be passed
    // on.
    if (!(choice.flags & FileDialogFlags::OverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = NameFilters(choice.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!choice.defaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(choice.defaultExtension));

    const QFileInfo initial(QString::fromStdString(choice.initialFileName));
    if (!choice.initialDirectory.empty())
        dialog.setDirectory(QString::fromStdString(choice.initialDirectory));
    // Comes after the initial directory on purpose: the folder of the initial file name replaces
    // it. A name without a folder resolves against the working directory.
    if (!choice.initialFileName.empty()) {
        dialog.setDirectory(initial.absolutePath());
        // "*.btl" only lists that kind of file; a real name is proposed.
        if (!initial.fileName().contains('*'))
            dialog.selectFile(initial.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

int QtPrompter::RunDialog(QDialog& dialog) {
    return dialog.exec();
}

} // namespace platform
