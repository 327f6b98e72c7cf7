#pragma once
// The modal questions the program asks: message boxes, file dialogs and the
// program's own dialogs run modally. The
// program asks them through the installed prompter, so tests can answer them.
#include "platform/desktop/FileChoice.h"

#include <optional>
#include <string>

class QDialog;
class QWidget;

namespace platform {

class Prompter {
public:
    virtual ~Prompter() = default;
    // style and answer are the platform::mb values; owner may be null.
    virtual int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                           unsigned style) = 0;
    // The chosen full path, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> ChooseFile(const FileChoice& choice) = 0;
    // Runs the dialog modally; the dialog's result code (QDialog::Accepted when
    // closed with OK).
    virtual int RunDialog(QDialog& dialog) = 0;
};

} // namespace platform
