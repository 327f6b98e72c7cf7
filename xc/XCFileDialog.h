#pragma once
// The frame's open and save dialogs: the initial name is the working
// directory joined with the dialog's directory and the proposed name, or a
// pattern of the default extension when no name is proposed.
#include <cstdint>
#include <string>

class QWidget;

class XCFileDialog {
public:
    // The dialog's answer: platform::mb::IdOk or IdCancel.
    int DoModal();
    const std::string& GetPathName() const { return pathName_; }
    const std::string& InitialFileName() const { return initialFileName_; }

    // The proposed name: cwd/directory/name (the name without its first
    // directory part), or cwd/*.extension when no name is given.
    static std::string BuildInitialFileName(const std::string& workingDirectory,
                                            const std::string& directory,
                                            const std::string& extension,
                                            const std::string& defaultFileName);

protected:
    XCFileDialog(bool save, const std::string& directory, const std::string& extension,
                 const std::string& defaultFileName, std::uint32_t flags, const std::string& filter,
                 QWidget* parent);

private:
    bool save_;
    std::string directory_;
    std::string extension_;
    std::string initialFileName_;
    std::uint32_t flags_;
    std::string filter_;
    QWidget* parent_;
    std::string pathName_;
};
