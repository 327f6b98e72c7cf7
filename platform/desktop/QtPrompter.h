#pragma once
// Message boxes, file dialogs and modal dialogs on Qt Widgets.
#include "platform/desktop/Prompter.h"

#include <QStringList>

namespace platform {

class QtPrompter : public Prompter {
public:
    int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                   unsigned style) override;
    std::optional<std::string> ChooseFile(const FileChoice& choice) override;
    int RunDialog(QDialog& dialog) override;

    // "Battle Files (*.btl)|*.btl|All|*.bte;*.btt|" as Qt name filters.
    static QStringList NameFilters(const std::string& filter);
};

} // namespace platform
