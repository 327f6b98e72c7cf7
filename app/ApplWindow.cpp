/*
 * Builds the main window around one battle engine and opens the start-up battle. The constructor
 * makes the engine and binds commands; OnCreate then makes the view, panel, options, bars and menu
 * around it. The first show queues OnFirstPaint, which leads through StartGame and OpenStartBattle
 * to OpenBattle, and ShowInitialView then puts a loaded battle on the screen. OnDestroy saves the
 * options and detaches their callbacks before the destructor deletes the view and the panel. The
 * move/fire state is shared by command 1615, the Ctrl key and the cursor.
 */
#include "app/ApplWindow.h"

#include "app/MainMenu.h"
#include "app/MapStatus.h"
#include "app/ReportDialog.h"
#include "common/addons/lib/ProcessState.h"
#include "platform/desktop/Desktop.h"
#include "platform/messagebox/MessageBoxHook.h"
#include "src/Ai/Control.h"
#include "src/Units/ItemText.h"
#include "src/util/Files.h"
#include "src/util/Log.h"
#include "src/util/StartUp.h"
#include "view/Draw.h"
#include "view/HexInfo.h"
#include "xc/XCCurtain.h"
#include "xc/XCToolBar.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <locale>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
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

constexpr int kToggleRoaming = 1505;
constexpr int kContinuousMode = 1506;
constexpr int kQuietKeys[] = {1507, 1508};
constexpr int kToggleFireState = 1615;

} // namespace

// The saved report settings start equal to the current ones, so a pop without an earlier push
// leaves the defaults in place.
ApplWindow::ApplWindow(const StartArguments& args)
    : engine_(std::make_unique<Control>()), startFile_(args.fileName), startMode_(args.startMode),
      openBattle_(args.openFlag), campaign_(args.campaign), campaignNumber_(args.campaignNumber),
      reportParent_(this), reportDisplayTime_(ReportDialog::kDefaultDelay),
      savedReportParent_(this), savedReportDisplayTime_(ReportDialog::kDefaultDelay) {
    setWindowTitle(QString::fromStdString(TitleText()));
    Commands().On(kToggleRoaming, [this](int) {
        if (view_ != nullptr)
            view_->SetRoaming(!view_->IsRoaming());
    });
    Commands().OnUpdate(kToggleRoaming, [this](int, CommandState& state) {
        state.checkable = true;
        state.checked = view_ != nullptr && view_->IsRoaming();
    });
    Commands().On(kContinuousMode, [this](int) { OnToggleContinuousMode(); });
    for (int id : kQuietKeys)
        Commands().On(id, [](int) {});
    Commands().On(kToggleFireState, [this](int) { OnToggleFireState(); });
    Commands().OnUpdate(kToggleFireState, [this](int, CommandState& state) {
        state.checkable = true;
        // The item is checked in the false state: fireState_ starts true, so it starts unchecked
        // and shows a check while Ctrl is held.
        state.checked = !EffectiveFireState();
        // The cursor follows the state and the Ctrl key.
        ApplyCursorSize(GameOptions::Options().cursorSize.Get());
    });
}

ApplWindow::~ApplWindow() {
    // The option callbacks hold references to the view and the engine, so they are detached before
    // either goes. Deleting the widgets here, not leaving them to the QWidget base destructor,
    // matters because engine_ is a member and would be destroyed before that base runs.
    DetachOptions();
    // The view and the panel read the engine: they go first.
    delete view_;
    view_ = nullptr;
    delete hexInfo_;
    hexInfo_ = nullptr;
}

bool ApplWindow::OnCreate() {
    if (!XCWindow::OnCreate())
        return false;
    client_ = new QWidget(this);
    client_->installEventFilter(this);
    setCentralWidget(client_);
    view_ = CreateView(engine_.get(), client_);
    hexInfo_ = new HexInfo(engine_.get(), view_, client_);
    hexInfo_->SetSelectionChanged([this] { RefreshHighlight(); });
    // Needs the view and the panel, and runs before BuildToolBar: with no bar yet, the loaded size
    // and category are just stored, and BuildToolBar reads them.
    RegisterOptions();
    // The first zoom is the initial view the options name.
    view_->SetZoomMode(
        std::clamp(static_cast<int>(GameOptions::Options().initial.Get()), 0, kZoomModeCount - 1));
    // Made with the window, so the status line has its place before the first paint.
    status_ = new MapStatus(this);
    setStatusBar(status_);
    BuildToolBar();
    MainMenu::Build(menuBar());
    AttachMenuBar(menuBar());
    NameSecondSideMenuItems();
    CreatePanels();
    return true;
}

void ApplWindow::OnDestroy() {
    // Puts the current zoom into its option first, so that SaveAll writes it.
    SaveInitialView();
    GameOptions::TheRegistry().SaveAll();
    DetachOptions();
    DestroyPanels();
    XCWindow::OnDestroy();
}

// Called from OnCreate, not the constructor, so an override takes effect. The view must come from
// new, because the destructor deletes it.
Draw* ApplWindow::CreateView(Control* engine, QWidget* parent) {
    return new Draw(engine, parent);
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
    // Several shows can queue several calls before the first one runs; the later ones stop here.
    if (!firstPaint_)
        return;
    // Cleared before StartGame, so a call arriving while it runs does not start a second battle.
    firstPaint_ = false;
    curtain_.reset();
    StartGame();
}

void ApplWindow::keyPressEvent(QKeyEvent* event) {
    XCWindow::keyPressEvent(event);
    if (view_ == nullptr)
        return;
    switch (event->key()) {
    case Qt::Key_Left:
        view_->ScrollLineLeft();
        break;
    case Qt::Key_Up:
        view_->ScrollLineUp();
        break;
    case Qt::Key_Right:
        view_->ScrollLineRight();
        break;
    case Qt::Key_Down:
        view_->ScrollLineDown();
        break;
    default:
        break;
    }
}

void ApplWindow::HidePanels() {}

// Unlike ShowInitialView, it shows the battle's own title even in a campaign and leaves the turn
// menu as it is.
void ApplWindow::OnBattleLoaded() {
    ResetBattleView();
    HidePanels();
    SetTitleFromBattle(false);
    UpdateStatusLine();
    RefreshHexPanels();
}

bool ApplWindow::ShowInitialView() {
    ResetBattleView();
    UpdateTurnMenu();
    SetTitleFromBattle(true);
    UpdateStatusLine();
    RefreshHexPanels();
    return true;
}

void ApplWindow::ResetBattleView() {
    hexChanged_ = false;
    if (view_ != nullptr) {
        view_->ResetView();
        view_->SetHexText(Hex(-1, -1), "");
    }
    stackSelection_.clear();
}

void ApplWindow::SetTitleFromBattle(bool campaignTitle) {
    if (campaignTitle && campaign_) {
        setWindowTitle("Campaign Game");
        return;
    }
    const std::string name = engine_->title.c_str();
    setWindowTitle(QString::fromStdString(name.empty() ? TitleText() : name));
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
// program opens the battle named on its command line, or our first scenario;
// with "no start action" it opens nothing.
bool ApplWindow::StartGame() {
    if (startMode_ == kNoStartAction)
        return true;
    if (!OpenStartBattle()) {
        SetStatusText("No battle loaded");
        return false;
    }
    ShowInitialView();
    return true;
}

bool ApplWindow::OpenBattle(Control& engine, const std::string& path, bool savedBattle,
                            std::string& error) {
    // A folder or a device is no battle, and a pipe would never end.
    const std::string file = HomeFile(path);
    // With an error code these queries do not throw. A missing path passes this test and fails at
    // the open below, which gives the more exact message.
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
    // Fixes number parsing to the C locale; under a global locale with a decimal comma the same
    // file could read differently.
    in.imbue(std::locale::classic());
    bool opened = false;
    if (savedBattle) {
        opened = engine.Load(in, true);
    } else {
        // NewBattle fills these, but this caller needs just the engine's state, so they are
        // dropped on return.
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
    // The same flag picks the directory here and the reader in OpenBattle. With no file named and
    // the flag off, VellCrossing.scn is taken from the scenarios directory.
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

void ApplWindow::OnToggleContinuousMode() {
    // While on, this makes ShowCommandReport return without a dialog.
    continuousMode_ = !continuousMode_;
    FrameMessageBox(continuousMode_ ? "Mode ON" : "Mode OFF", "Continuous Mode", platform::mb::Ok);
}

void ApplWindow::OnToggleFireState() {
    fireState_ = !fireState_;
    ApplyCursorSize(GameOptions::Options().cursorSize.Get());
}

void ApplWindow::SetFireState(bool state) {
    // One level is kept: from true, setting false and restoring gives true, but setting false
    // twice and then restoring gives false.
    savedFireState_ = fireState_;
    fireState_ = state;
}

void ApplWindow::RestoreFireState() {
    fireState_ = savedFireState_;
}

bool ApplWindow::EffectiveFireState() const {
    const platform::KeyState& keys = platform::Desktop::GetKeyState();
    // Windows reports AltGr as Ctrl plus right Alt, so AltGr must not invert the state. With
    // fireState_ true, Ctrl alone gives false and AltGr gives true.
    const bool inverted = keys.ControlDown() && !keys.RightAltDown();
    return inverted ? !fireState_ : fireState_;
}

// Returns the number of values, not their sum: {3, 5} becomes {4, 6} and gives 2, and an empty
// list gives 0.
int ApplWindow::IncrementAll(std::vector<int>& values) {
    for (int& value : values)
        ++value;
    return static_cast<int>(values.size());
}

// There is no lower limit: {0, 2} becomes {-1, 1} and gives 2.
int ApplWindow::DecrementAll(std::vector<int>& values) {
    for (int& value : values)
        --value;
    return static_cast<int>(values.size());
}
