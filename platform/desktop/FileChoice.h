#pragma once
// A request for an open or save dialog, as the frame's file dialogs make it.
#include <cstdint>
#include <string>

class QWidget;

namespace platform {

// Option bits of a file dialog, with the values the describing layers have always used.
namespace FileDialogFlags {
inline constexpr std::uint32_t ReadOnly = 0x1;
inline constexpr std::uint32_t OverwritePrompt = 0x2;
inline constexpr std::uint32_t HideReadOnly = 0x4;
inline constexpr std::uint32_t NoChangeDir = 0x8;
inline constexpr std::uint32_t PathMustExist = 0x800;
inline constexpr std::uint32_t FileMustExist = 0x1000;
} // namespace FileDialogFlags

struct FileChoice {
    bool save = false;
    QWidget* owner = nullptr;
    std::string initialDirectory;
    // A full path, or a directory followed by "/*.<extension>" to list one kind of file.
    std::string initialFileName;
    std::string defaultExtension; // added to a typed name without one
    std::uint32_t flags = 0;
    // Pairs of description and pattern, each ended by "|".
    std::string filter;
};

} // namespace platform
