#pragma once
// A report in a small dialog: a read-only text box with OK (and, on one
// template, Cancel). Modal reports run once through the prompter; a modeless
// one is updated and shown again for each text. An auto-advancing report
// closes by itself after its delay unless "Stop" is pressed.
#include "xc/CSmartDialog.h"

#include <string>

class QPlainTextEdit;
class QPushButton;
class QTimer;

class ReportDialog : public CSmartDialog {
    Q_OBJECT
public:
    static constexpr const char* kOkTemplate = "ReportOKDialog";
    static constexpr const char* kOkCancelTemplate = "ReportOKCancelDialog";
    static constexpr const char* kCommandTemplate = "CommandDialog";
    // The text box holds this many characters; the rest of a report is cut.
    static constexpr int kTextCapacity = 10240;
    static constexpr int kTextControl = 101;
    static constexpr int kDefaultDelay = 1500;

    ReportDialog(const std::string& templateName, QWidget* parent, bool modal);
    explicit ReportDialog(bool modal);
    ~ReportDialog() override;

    // Stores the caption and the text with CR LF line ends; a modeless
    // report shows them at once.
    void SetText(const std::string& text, const std::string& caption);
    void SetAutoAdvance(bool autoAdvance, int delay);

    const std::string& Text() const { return text_; }
    const std::string& Caption() const { return caption_; }
    bool IsModalReport() const { return modal_; }
    bool IsAutoAdvancing() const { return autoAdvance_; }
    int Delay() const { return delay_; }
    QPushButton* OkButton() const { return ok_; }

    // LF before more text becomes CR LF, a closing LF is dropped, and the
    // result is cut to the capacity without splitting a CR LF; a NUL ends it.
    static std::string ConvertText(const std::string& text);

protected:
    void OnInitDialog() override;

private:
    void Build();
    void ShowTextInControl();
    void OnOk();

    std::string text_;
    std::string caption_;
    bool modal_;
    bool autoAdvance_ = false;
    int delay_ = kDefaultDelay;
    QPlainTextEdit* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer* timer_ = nullptr;
};
