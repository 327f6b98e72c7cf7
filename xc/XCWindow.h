#pragma once
// The document frame at the bottom of the main window's chain of layers: one
// document (a battle file) and its New, Open, Save, Save As and Close flows.
// It knows nothing of battles; the layers above override the virtual steps.
//
// Creation is a step of its own after construction (Create), so that each
// layer's OnCreate runs after its base's with virtual calls dispatching.
#include "xc/CommandRouter.h"
#include "xc/FileDialogSpec.h"

#include <QMainWindow>

#include <iosfwd>
#include <string>

class QMenu;
class QMenuBar;
class XCToolBar;

class XCWindow : public QMainWindow {
    Q_OBJECT
public:
    // File > Exit.
    static constexpr int kExitCommand = 108;
    // Where the save question sends the file dialogs.
    static constexpr const char* kScenariosDirectory = "Scenarios";

    explicit XCWindow(const char* fileName = nullptr);
    ~XCWindow() override;

    // Runs the creation steps once; false when a layer's creation failed.
    bool Create();
    // Runs the destruction steps once (also when the window closes).
    void Destroy();
    bool IsCreated() const { return created_; }
    bool IsDestroyed() const { return destroyed_; }

    // The frame's own operations, in slot order.
    virtual bool SaveModified();
    virtual void Save();
    virtual void SaveAs();
    virtual void NewDocument();
    virtual bool ReadDocument(std::istream& in, const std::string& fileName);
    virtual bool WriteDocument(std::ostream& out);
    virtual void DescribeOpenFile(FileDialogSpec& dialog);
    virtual void DescribeSaveFile(FileDialogSpec& dialog);

    void NewFile();
    void OpenFile();
    // True when the document was read (written and closed); failures are reported.
    bool ReadFromFile();
    bool WriteToFile();
    void OnFileExit();

    bool IsModified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& name) { fileName_ = name; }
    const std::string& FileDirectory() const { return fileDirectory_; }
    void SetFileDirectory(const std::string& directory) { fileDirectory_ = directory; }
    bool IsBinary() const { return binary_; }
    void SetBinary(bool binary) { binary_ = binary; }

    // Commands reach the most-derived layer that handles them.
    CommandRouter& Commands() { return commands_; }
    const CommandRouter& Commands() const { return commands_; }
    bool ExecuteCommand(int id);
    // Menu actions carry their command id; the window runs them and keeps
    // their enabled and check states current each time a menu opens.
    void AttachMenuBar(QMenuBar* bar);
    void RefreshMenu(QMenu* menu);
    // Gives each button of the bar its command's enabled and check states,
    // as the menus get them.
    void RefreshToolBar(XCToolBar& bar) const;

    // A message box owned by this window; returns the button pressed.
    int FrameMessageBox(const std::string& text, const std::string& caption, unsigned style);

protected:
    // Each layer's creation step calls its base's first.
    virtual bool OnCreate();
    // Each layer's destruction step does its own work, then calls its base's.
    virtual void OnDestroy();

    void closeEvent(QCloseEvent* event) override;

private:
    bool modified_ = false;
    std::string fileName_;
    std::string fileDirectory_;
    bool binary_ = false;
    bool created_ = false;
    bool destroyed_ = false;
    CommandRouter commands_;
};
