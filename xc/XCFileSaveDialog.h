/*
 * Fixes the save flag of XCFileDialog to true, so that DoModal asks the chooser for a name to save
 * under.
 */
#pragma once
#include "xc/XCFileDialog.h"

class XCFileSaveDialog : public XCFileDialog {
public:
    XCFileSaveDialog(const std::string& directory, const std::string& extension,
                     const std::string& defaultFileName, std::uint32_t flags,
                     const std::string& filter, QWidget* parent)
        : XCFileDialog(true, directory, extension, defaultFileName, flags, filter, parent) {}
};
