/*
 * Builds the starting path of an open or save dialog and runs the platform's file chooser with it.
 * The constructor stores the inputs, DoModal hands them over in a FileChoice, and only an accepted
 * choice is kept for GetPathName. The save flag decides which of the two dialogs is asked for.
 */
#include "xc/XCFileDialog.h"

#include "platform/desktop/Desktop.h"
#include "platform/messagebox/MessageBoxHook.h"

#include <filesystem>

namespace {

std::string Join(std::string base, const std::string& part) {
    if (part.empty())
        return base;
    // Adds a slash only where one is missing: "/game" and "/game/" both give "/game/a.scn". An
    // empty base gets no leading slash.
    if (!base.empty() && base.back() != '/')
        base += '/';
    return base + part;
}

} // namespace

XCFileDialog::XCFileDialog(bool save, const std::string& directory, const std::string& extension,
                           const std::string& defaultFileName, std::uint32_t flags,
                           const std::string& filter, QWidget* parent)
    : save_(save), directory_(directory), extension_(extension), flags_(flags), filter_(filter),
      parent_(parent) {
    // With an error code the call does not throw; on failure the path is empty and the proposed
    // name becomes relative.
    std::error_code error;
    const std::string cwd = std::filesystem::current_path(error).string();
    initialFileName_ = BuildInitialFileName(cwd, directory, extension, defaultFileName);
}

std::string XCFileDialog::BuildInitialFileName(const std::string& workingDirectory,
                                               const std::string& directory,
                                               const std::string& extension,
                                               const std::string& defaultFileName) {
    if (defaultFileName.empty())
        return Join(workingDirectory, "*." + extension);
    // Names may come with either separator.
    const size_t cut = defaultFileName.find_first_of("/\\");
    // Cuts after the first separator only: "a/b/c.scn" gives "b/c.scn".
    const std::string name =
        cut == std::string::npos ? defaultFileName : defaultFileName.substr(cut + 1);
    std::string dir = directory;
    for (char& c : dir)
        c = c == '\\' ? '/' : c;
    return Join(Join(workingDirectory, dir), name);
}

int XCFileDialog::DoModal() {
    platform::FileChoice choice;
    choice.save = save_;
    choice.owner = parent_;
    choice.initialDirectory = directory_;
    choice.initialFileName = initialFileName_;
    choice.defaultExtension = extension_;
    choice.flags = flags_;
    choice.filter = filter_;
    const auto chosen = platform::Desktop::ChooseFile(choice);
    // Cancel leaves the pathName_ of an earlier run unchanged.
    if (!chosen)
        return platform::mb::IdCancel;
    pathName_ = *chosen;
    return platform::mb::IdOk;
}
