#include "app/ApplWindow.h"

#include "app/MainMenu.h"
#include "app/ReportDialog.h"
#include "common/addons/lib/ProcessState.h"
#include "platform/desktop/Desktop.h"
#include "src/Ai/Control.h"
#include "src/Units/ItemText.h"
#include "src/util/Files.h"
#include "src/util/Log.h"
#include "src/util/StartUp.h"
#include "view/Draw.h"
#include "xc/XCCurtain.h"

#include <filesystem>
#include <fstream>
#include <locale>

#include <QAction>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>

namespace {

// The A/I menu's second block of control modes, named after the second side.
constexpr std::pair<int, const char*> kSecondSideModes[] = {
    {904, " (Manual)"},
    {905, " (Command Control)"},
    {906, " (Automatic)"},
    {907, " (Automatic with Fog-of-War)"},
};

} // namespace

ApplWindow::ApplWindow(const StartArguments& args)
    : engine_(std::make_unique<Control>()), startFile_(args.fileName), openBattle_(args.openFlag),
      campaign_(args.campaign), campaignNumber_(args.campaignNumber), reportParent_(this),
      reportDisplayTime_(ReportDialog::kDefaultDelay), savedReportParent_(this),
      savedReportDisplayTime_(ReportDialog::kDefaultDelay) {
    setWindowTitle(QString::fromStdString(TitleText()));
}

ApplWindow::~ApplWindow() = default;

bool ApplWindow::OnCreate() {
    if (!XCWindow::OnCreate())
        return false;
    // Made with the window, so the status line has its place before the first paint.
    statusBar()->setSizeGripEnabled(true);
    MainMenu::Build(menuBar());
    AttachMenuBar(menuBar());
    NameSecondSideMenuItems();
    view_ = new Draw(engine_.get(), this);
    setCentralWidget(view_);
    CreatePanels();
    return true;
}

void ApplWindow::OnDestroy() {
    DestroyPanels();
    XCWindow::OnDestroy();
}

void ApplWindow::NameSecondSideMenuItems() {
    const QString side = QString::fromStdString(SecondSideName());
    for (auto [id, mode] : kSecondSideModes) {
        if (QAction* action = MainMenu::FindAction(menuBar(), id))
            action->setText(side + mode);
    }
}

void ApplWindow::showEvent(QShowEvent* event) {
    XCWindow::showEvent(event);
    // The start-up action runs once the window is on the screen, after the
    // events that paint it.
    if (firstPaint_ && !event->spontaneous())
        QTimer::singleShot(0, this, &ApplWindow::OnFirstPaint);
}

void ApplWindow::OnFirstPaint() {
    if (!firstPaint_)
        return;
    firstPaint_ = false;
    curtain_.reset();
    StartGame();
}

void ApplWindow::HidePanels() {}

void ApplWindow::OnBattleLoaded() {
    HidePanels();
}

bool ApplWindow::ShowInitialView() {
    if (campaign_)
        setWindowTitle("Campaign Game");
    return true;
}

void ApplWindow::CreatePanels() {}

void ApplWindow::DestroyPanels() {}

std::string ApplWindow::GetStatusText() {
    CharString text;
    engine_->StatusText(text);
    return text.c_str();
}

bool ApplWindow::AdvancePhase(bool) {
    return true;
}

bool ApplWindow::IsLocalControl() {
    return true;
}

// Until the file-selection dialog and the start modes are in place, the
// program opens the battle named on its command line, or our first scenario.
bool ApplWindow::StartGame() {
    const bool opened = OpenStartBattle();
    if (opened && view_ != nullptr)
        view_->ResetView();
    statusBar()->showMessage(opened ? QString::fromStdString(GetStatusText())
                                    : QString("No battle loaded"));
    return opened;
}

bool ApplWindow::OpenBattle(Control& engine, const std::string& path, bool savedBattle,
                            std::string& error) {
    // A folder or a device is no battle, and a pipe would never end.
    const std::string file = HomeFile(path);
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        error = "not a file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        error = "no such file";
        return false;
    }
    in.imbue(std::locale::classic());
    bool opened = false;
    if (savedBattle) {
        opened = engine.Load(in, true);
    } else {
        CharString report;
        List<Hex> hexes;
        List<Arrival> arrivals;
        List<int> released;
        List<int> withdrawn;
        opened = engine.NewBattle(in, report, hexes, arrivals, released, withdrawn);
    }
    if (!opened)
        error = engine.loadError;
    return opened;
}

bool ApplWindow::OpenStartBattle() {
    const std::string name = startFile_.empty() ? kDefaultScenario : startFile_;
    const std::string path = GameFile(openBattle_ ? SavesDirectoryName : ScenariosDirectory, name);
    std::string error;
    const bool opened = OpenBattle(*engine_, path, openBattle_, error);
    if (opened) {
        LogMessage(LogDest::Engine, false, LogSeverity::Info, 0, LOG_HERE, "ApplWindow::StartGame",
                   "in %s(), opened %s: %s", "ApplWindow::StartGame", path.c_str(),
                   engine_->title.c_str());
    } else {
        LogMessage(LogDest::Engine, false, LogSeverity::Warning, 0, LOG_HERE,
                   "ApplWindow::StartGame", "in %s(), cannot open %s: %s", "ApplWindow::StartGame",
                   path.c_str(), error.c_str());
    }
    return opened;
}

bool ApplWindow::StartPhase() {
    return true;
}

void ApplWindow::ShowReport(const std::string& text, const std::string& caption, int x, int y) {
    if (GameOptions::Options().onMap.Get()) {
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
    PushReportDelay(displayTime);
}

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
    bool& closed = GetProcessState().shellState.commandReportClosed;
    if (continuousMode_ || !closed)
        return;
    closed = false;
    const std::string caption = std::string(SideName(secondSide ? 1 : 0)) + " Command Report";
    ReportDialog dialog(ReportDialog::kCommandTemplate, this, true);
    dialog.SetText(text, caption);
    platform::Desktop::RunDialog(dialog);
    closed = true;
}
