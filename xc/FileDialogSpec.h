#pragma once
// What one open or save dialog offers: a layer fills it in the frame's
// DescribeOpenFile / DescribeSaveFile.
#include "platform/desktop/FileChoice.h"

#include <cstdint>
#include <string>

namespace FileDialogFlags = platform::FileDialogFlags;

class FileDialogSpec {
public:
    std::uint32_t flags = 0;
    // Pairs of description and pattern, each ended by "|": "Battle Files (*.btl)|*.btl|".
    std::string filter;
    std::string secondText; // kept for the layers that fill it; no flow reads it
    std::string initialDirectory;
    std::string defaultExtension; // without the point: "btl"
    std::string defaultFileName;  // may carry a directory prefix: "Saves/battle.btl"
    std::string directory;        // a directory a describing layer may note; the frame ignores it
    bool binary = false;

    void SetFilter(const std::string& text) { filter = text; }
    void SetDefaultExtension(const std::string& text) { defaultExtension = text; }
    void SetDefaultFileName(const std::string& text) { defaultFileName = text; }
    void SetDirectory(const std::string& text) { directory = text; }
};
