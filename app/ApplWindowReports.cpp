// ApplWindow's reports: on the map or in the report dialog, and the settings
// a caller pushes while its reports run.
#include "app/ApplWindow.h"

#include "app/ReportDialog.h"
#include "common/addons/lib/ProcessState.h"
#include "platform/desktop/Desktop.h"
#include "src/Ai/Control.h"
#include "src/Units/ItemText.h"
#include "view/Draw.h"

void ApplWindow::ShowReport(const std::string& text, const std::string& caption, int x, int y) {
    if (engine_->onMapResults) {
        if (view_ != nullptr)
            view_->SetHexText(Hex(x, y), text);
        return;
    }
    ReportDialog dialog(ReportDialog::kOkTemplate, reportParent_, true);
    dialog.SetAutoAdvance(reportAutoAdvance_, reportDisplayTime_);
    dialog.SetText(text, caption);
    if (reportDisplayTime_ == 0)
        return;
    platform::Desktop::RunDialog(dialog);
    update();
}

void ApplWindow::PushReportSettings(QWidget* parent, bool autoAdvance, int displayTime) {
    savedReportParent_ = reportParent_;
    savedReportAutoAdvance_ = reportAutoAdvance_;
    reportParent_ = parent;
    reportAutoAdvance_ = autoAdvance || reportAutoAdvance_;
    // Shares the saved time with PushReportDelay: from 5, pushing settings with 2 saves 5, a
    // nested delay push of 0 saves 2, and both pops then leave 2, not 5.
    PushReportDelay(displayTime);
}

// The saved copy is not cleared, so a second pop gives the same values.
void ApplWindow::PopReportSettings() {
    reportParent_ = savedReportParent_;
    reportAutoAdvance_ = savedReportAutoAdvance_;
    PopReportDelay();
}

void ApplWindow::PushReportDelay(int displayTime) {
    savedReportDisplayTime_ = reportDisplayTime_;
    reportDisplayTime_ = displayTime;
}

void ApplWindow::PopReportDelay() {
    reportDisplayTime_ = savedReportDisplayTime_;
}

void ApplWindow::ShowCommandReport(const std::string& text, bool secondSide) {
    // While the modal dialog runs, its event loop can bring another call here; the flag, held in
    // the process state and false by then, makes that call return instead of opening a second
    // dialog.
    bool& closed = GetProcessState().shellState.commandReportClosed;
    if (continuousMode_ || !closed)
        return;
    closed = false;
    const std::string caption = std::string(SideName(secondSide ? 1 : 0)) + " Command Report";
    ReportDialog dialog(ReportDialog::kCommandTemplate, this, true);
    dialog.SetText(text, caption);
    platform::Desktop::RunDialog(dialog);
    // Set again once the dialog ends, or no later command report would appear.
    closed = true;
}
