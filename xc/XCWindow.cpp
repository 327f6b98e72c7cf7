/*
 * Runs the life of a document window: its creation and end, the new, open and save steps, and the
 * state of menus and toolbars. File contents pass through the virtual ReadDocument and
 * WriteDocument, while this class handles names, dialogs, error messages and the modified mark.
 * NewFile, OpenFile and closing the window first go through SaveModified, which can stop them.
 * Menu choices reach commands_ by id, and the same table supplies the enabled, checked and text
 * states shown.
 */
#include "xc/XCWindow.h"

#include "platform/desktop/Desktop.h"
#include "platform/messagebox/MessageBoxHook.h"
#include "src/util/SaveFile.h"
#include "xc/XCFileOpenDialog.h"
#include "xc/XCFileSaveDialog.h"
#include "xc/XCToolBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace mb = platform::mb;

// A null name is stored as an empty one, which makes Save ask for a name.
XCWindow::XCWindow(const char* fileName) : fileName_(fileName ? fileName : "") {
    commands_.On(kExitCommand, [this](int) { OnFileExit(); });
}

XCWindow::~XCWindow() = default;

// After a failed OnCreate created_ stays false, so a later call tries again; after a success
// further calls just return true.
bool XCWindow::Create() {
    if (created_)
        return true;
    if (!OnCreate())
        return false;
    created_ = true;
    return true;
}

void XCWindow::Destroy() {
    if (!created_ || destroyed_)
        return;
    // Set before the hook, so a Destroy call from inside OnDestroy returns at once.
    destroyed_ = true;
    OnDestroy();
}

bool XCWindow::OnCreate() {
    return true;
}

void XCWindow::OnDestroy() {}

int XCWindow::FrameMessageBox(const std::string& text, const std::string& caption, unsigned style) {
    return platform::Desktop::MessageBox(this, text, caption, style);
}

// True means the caller may drop the current document: nothing was changed, the player answered
// no, or the save worked.
bool XCWindow::SaveModified() {
    // Asked whatever the working directory allows: a folder we cannot write
    // must not drop the player's changes without a word.
    if (!modified_)
        return true;
    const int answer = FrameMessageBox("Do you want to save the current file?", "File Has Changed",
                                       mb::YesNoCancel | mb::IconQuestion);
    repaint();
    if (answer == mb::IdNo) {
        modified_ = false;
        return true;
    }
    if (answer != mb::IdYes)
        return false;
    SetFileDirectory(kScenariosDirectory);
    Save();
    // Save returns no result, so the mark is read instead. A cancelled file dialog or a failed
    // write leaves it set, and the caller stops.
    return !modified_;
}

void XCWindow::Save() {
    if (fileName_.empty()) {
        SaveAs();
        return;
    }
    FileDialogSpec request;
    DescribeSaveFile(request);
    binary_ = request.binary;
    WriteToFile();
}

// Asks for a name on every call and keeps the chosen one in fileName_, so that a later Save writes
// there without asking.
void XCWindow::SaveAs() {
    FileDialogSpec request;
    DescribeSaveFile(request);
    binary_ = request.binary;
    XCFileSaveDialog dialog(fileDirectory_, request.defaultExtension, request.defaultFileName,
                            request.flags, request.filter, this);
    repaint();
    if (dialog.DoModal() != mb::IdOk)
        return;
    repaint();
    fileName_ = dialog.GetPathName();
    WriteToFile();
}

void XCWindow::NewDocument() {}

bool XCWindow::ReadDocument(std::istream&, const std::string&) {
    return true;
}

bool XCWindow::WriteDocument(std::ostream&) {
    return true;
}

void XCWindow::DescribeOpenFile(FileDialogSpec&) {}

void XCWindow::DescribeSaveFile(FileDialogSpec&) {}

void XCWindow::NewFile() {
    if (!SaveModified())
        return;
    // The empty name makes the next Save ask for one, so the new document cannot overwrite the old
    // file.
    fileName_.clear();
    modified_ = false;
    NewDocument();
}

void XCWindow::OpenFile() {
    if (!SaveModified())
        return;
    FileDialogSpec request;
    DescribeOpenFile(request);
    binary_ = request.binary;
    XCFileOpenDialog dialog(fileDirectory_, request.defaultExtension, request.defaultFileName,
                            request.flags, request.filter, this);
    repaint();
    if (dialog.DoModal() != mb::IdOk)
        return;
    repaint();
    // The battle in memory is still the old one when the read fails, so the
    // name stays the old one too: a later Save must not overwrite the file
    // that failed to load.
    const std::string previous = fileName_;
    fileName_ = dialog.GetPathName();
    if (!ReadFromFile())
        fileName_ = previous;
}

// The modified mark is cleared only after a complete read. On failure the user is told here, and
// OpenFile only has to put the old name back.
bool XCWindow::ReadFromFile() {
    std::ifstream in(fileName_, binary_ ? std::ios::in | std::ios::binary : std::ios::in);
    if (!in.is_open()) {
        FrameMessageBox("Unable to open file", "File Read Error", mb::Ok | mb::IconWarning);
        return false;
    }
    bool read = false;
    // An exception derived from std::exception counts as a failed read; any other type passes
    // through to the caller.
    try {
        read = ReadDocument(in, fileName_);
    } catch (const std::exception&) {
        read = false;
    }
    if (!read) {
        FrameMessageBox("Error reading file", "File Read Error", mb::Ok | mb::IconWarning);
        return false;
    }
    modified_ = false;
    return true;
}

bool XCWindow::WriteToFile() {
    // Composed whole, then saved through SaveFile, so a failed save leaves the
    // previous file as it was. Text and binary documents are alike here.
    std::ostringstream out;
    bool written = false;
    try {
        written = WriteDocument(out);
    } catch (const std::exception&) {
        written = false;
    }
    if (!written) {
        FrameMessageBox("Error writing file", "File Write Error", mb::Ok | mb::IconWarning);
        return false;
    }
    SaveError error;
    // The stream is checked first, so SaveFile is not called with text that was cut short.
    if (out.fail() || !SaveFile(std::filesystem::path(fileName_), out.view(), error)) {
        // The stream is tested again before error.step, because SaveFile has not run when the
        // stream failed.
        const char* text = out.fail()                        ? "Error closing file"
                           : error.step == SaveStep::Open    ? "Unable to open file"
                           : error.step == SaveStep::Replace ? "Error closing file"
                                                             : "Error writing file";
        FrameMessageBox(text, "File Write Error", mb::Ok | mb::IconWarning);
        return false;
    }
    modified_ = false;
    return true;
}

// Queued, so the window closes from the event loop after the command that asked for it has
// returned, not in the middle of its dispatch.
void XCWindow::OnFileExit() {
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

void XCWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, with OnDestroy not yet run.
    if (!SaveModified()) {
        event->ignore();
        return;
    }
    Destroy();
    event->accept();
}

bool XCWindow::ExecuteCommand(int id) {
    return commands_.Dispatch(id);
}

void XCWindow::AttachMenuBar(QMenuBar* bar) {
    connect(bar, &QMenuBar::triggered, this, [this](QAction* action) {
        bool ok = false;
        // The action's data carries the command id; 0, or data that is no number, means the action
        // has no command here.
        const int id = action->data().toInt(&ok);
        if (ok && id != 0)
            ExecuteCommand(id);
    });
    // The search goes down into submenus, but finds only menus present now: one added to the bar
    // later is not refreshed.
    const auto menus = bar->findChildren<QMenu*>();
    for (QMenu* menu : menus)
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { RefreshMenu(menu); });
}

void XCWindow::RefreshMenu(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        // An entry that opens a submenu is passed over; the submenu's own entries are refreshed
        // when it is about to show.
        if (action->isSeparator() || action->menu())
            continue;
        bool ok = false;
        const int id = action->data().toInt(&ok);
        if (!ok || id == 0)
            continue;
        const CommandState state = commands_.Update(id);
        action->setEnabled(state.enabled);
        // A checked state also makes the action checkable, since setChecked has no effect
        // otherwise.
        action->setCheckable(state.checkable || state.checked);
        action->setChecked(state.checked);
        if (state.text)
            action->setText(QString::fromStdString(*state.text));
    }
}

// Reads each id from the bar again, so a command changed by ReplaceCommand shows its own state at
// the next refresh.
void XCWindow::RefreshToolBar(XCToolBar& bar) const {
    for (int i = 0; i < bar.ButtonCount(); ++i) {
        QAbstractButton* button = bar.ButtonAt(i);
        if (button == nullptr)
            continue;
        // Set on the button itself: each entry of the command gets its own turn.
        const CommandState state = commands_.Update(bar.CommandAt(i));
        button->setEnabled(state.enabled);
        // A button whose command never checks stays a plain push button.
        if (state.checkable || state.checked || button->isCheckable()) {
            // A button that has become checkable keeps coming here, so its check is removed once
            // the command no longer reports one.
            button->setCheckable(true);
            button->setChecked(state.checked);
        }
    }
}
