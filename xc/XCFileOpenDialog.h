/*
 * Fixes the save flag of XCFileDialog to false, so that DoModal asks the chooser for a file to
 * open.
 */
#pragma once
#include "xc/XCFileDialog.h"

class XCFileOpenDialog : public XCFileDialog {
public:
    XCFileOpenDialog(const std::string& directory, const std::string& extension,
                     const std::string& defaultFileName, std::uint32_t flags,
                     const std::string& filter, QWidget* parent)
        : XCFileDialog(false, directory, extension, defaultFileName, flags, filter, parent) {}
};
