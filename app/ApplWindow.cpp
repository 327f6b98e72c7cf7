#include "app/ApplWindow.h"

#include "app/MainMenu.h"
#include "src/util/StartUp.h"
#include "xc/XCCurtain.h"

#include <QAction>
#include <QMenuBar>
#include <QShowEvent>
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
    : campaign_(args.campaign), campaignNumber_(args.campaignNumber) {
    setWindowTitle(QString::fromStdString(TitleText()));
}

ApplWindow::~ApplWindow() = default;

bool ApplWindow::OnCreate() {
    if (!XCWindow::OnCreate())
        return false;
    MainMenu::Build(menuBar());
    AttachMenuBar(menuBar());
    NameSecondSideMenuItems();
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
    return std::string();
}

bool ApplWindow::AdvancePhase(bool) {
    return true;
}

bool ApplWindow::IsLocalControl() {
    return true;
}

bool ApplWindow::StartGame() {
    return true;
}

bool ApplWindow::StartPhase() {
    return true;
}
