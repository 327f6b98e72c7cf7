#pragma once
// The first layer above the document frame: it owns the main window's parts
// (the engine, the map view, the hex panel, the status bar, the toolbar and
// the menu), lays them out, binds the options to them and gives the menu
// layers above their shared services.
#include "app/StartArguments.h"
#include "src/Base/Hex.h"
#include "xc/XCWindow.h"

#include <QRect>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class Control;
class Draw;
class HexInfo;
class MapStatus;
class XCCurtain;
class XCToolBar;

class ApplWindow : public XCWindow {
    Q_OBJECT
public:
    // The panel's width beside the map and its height above or below it.
    static constexpr int kPanelWidth = 196;
    static constexpr int kPanelHeight = 133;
    static constexpr int kToolBarId = 59392;
    // The start mode that opens nothing at start-up.
    static constexpr int kNoStartAction = 6;

    explicit ApplWindow(const StartArguments& args);
    ~ApplWindow() override;

    // The frame's operations this layer adds, in slot order.
    virtual void HidePanels();
    virtual void OnBattleLoaded();
    virtual bool ShowInitialView();
    virtual void CreatePanels();
    virtual void DestroyPanels();
    virtual std::string GetStatusText();
    virtual bool AdvancePhase(bool startedLocally);
    virtual bool IsLocalControl();
    virtual bool StartGame();
    virtual bool StartPhase();

    // The engine object: the whole state of the battle.
    Control& Engine() { return *engine_; }
    // The map view; null before the window is made.
    Draw* MapView() { return view_; }
    HexInfo* Panel() { return hexInfo_; }
    MapStatus* Status() { return status_; }
    XCToolBar* ToolBar() { return toolBar_; }
    // The scenario the program opens when no file is named at start-up.
    static constexpr const char* kDefaultScenario = "VellCrossing.scn";
    // Reads a saved battle, or a scenario as a new battle, from the file
    // (under the home directory). False when it cannot be opened
    // or read; `error` then says why.
    static bool OpenBattle(Control& engine, const std::string& path, bool savedBattle,
                           std::string& error);

    bool IsCampaignBattle() const { return campaign_; }
    int CampaignNumber() const { return campaignNumber_; }
    int StartMode() const { return startMode_; }
    // True until the window has been shown and its start-up action run.
    bool IsFirstPaintPending() const { return firstPaint_; }

    // Status line services.
    void ShowMessage(const std::string& text);
    void SetStatusText(const std::string& text);
    void UpdateStatusLine();
    void ShowCursorCoordinates(int x, int y);

    // Cursor, selection and redraw services.
    void ClearSelection();
    // Redraws the hexes the moves of this phase have touched.
    void RedrawChangedHexes();
    void RedrawHex(int x, int y);
    void RefreshCursorHex();
    void RefreshHexPanels();
    void MoveCursor(int x, int y);
    void MoveCursorIfChanged(int x, int y);
    void ShowStackSelection(int x, int y, const std::vector<int>& positions);
    void CentreOnHex(int x, int y);
    void MarkAndRedrawHex(int x, int y);
    // Redraws the neighbours holding a leader of a side under the A/I's fog
    // of war, and with `withArea` every hex within 6 of such a side that the
    // other side sees.
    void RedrawNearbyUnits(int x, int y, bool withArea);
    // Reads the panel's selection into the view and refreshes the highlight.
    void RefreshHighlight();
    const std::vector<int>& StackSelection() const { return stackSelection_; }
    bool IsHexChanged() const { return hexChanged_; }

    // The move/fire state of command 1615.
    void SetFireState(bool state);
    void RestoreFireState();
    bool FireState() const { return fireState_; }
    // The state, inverted while Ctrl is held without the right Alt key.
    bool EffectiveFireState() const;
    static int IncrementAll(std::vector<int>& values);
    static int DecrementAll(std::vector<int>& values);

    // The toolbar and the layout.
    void BuildToolBar();
    void DestroyToolBar();
    void WrapToolBar(int width);
    void SetToolBarType(int size);
    void SetToolBarCategory(int category);
    // Names the second menu "Turn" or, with phase play, "Phase", and gives
    // its Next item (and the toolbar's button) the matching command.
    void UpdateTurnMenu();
    // The toolbar size an option value stands for: 0, 3, 4 or 5.
    static int ToolBarSize(int toolBarType);
    // The map view's and the panel's places for a panel position, below a
    // toolbar ending at `top`, in a map area `height` high.
    struct Layout {
        QRect view;
        QRect panel;
    };
    static Layout LayoutFor(int position, bool panelsHidden, int width, int top, int height);
    void TogglePanels();
    bool PanelsHidden() const { return panelsHidden_; }
    // Hides toolbar, status bar and panel and fills the screen; again restores.
    void ToggleFullScreen();
    bool IsFullScreenMap() const { return fullScreen_; }

    // A report: on the map at hex (x, y) when on-map results are on, else in
    // a modal report dialog unless the display time is 0.
    void ShowReport(const std::string& text, const std::string& caption, int x, int y);
    // One level of saving: a second push overwrites the first saved copy.
    // The auto-advance flag pushed is OR-ed with the current one.
    void PushReportSettings(QWidget* parent, bool autoAdvance, int displayTime);
    void PopReportSettings();
    void PushReportDelay(int displayTime);
    void PopReportDelay();
    QWidget* ReportParent() const { return reportParent_; }
    bool ReportAutoAdvance() const { return reportAutoAdvance_; }
    int ReportDisplayTime() const { return reportDisplayTime_; }
    // A side's command report at the start of its phase (secondSide: the second side's).
    void ShowCommandReport(const std::string& text, bool secondSide);
    bool IsContinuousMode() const { return continuousMode_; }

    // The music and background loops; the sound player is not part of the
    // program yet, so there is nothing to start or stop.
    void PlayNextMusic() {}
    void StopMusic() {}
    void PlayNextBackground() {}
    void StopBackground() {}

protected:
    bool OnCreate() override;
    void OnDestroy() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The map view the window shows; tests give their own.
    virtual Draw* CreateView(Control* engine, QWidget* parent);
    // Lays out toolbar, map view and panel for the client size (status bar included).
    virtual void OnSize(int width, int height);
    // Binds the options to the window and loads them from the profile.
    void RegisterOptions();
    void SaveInitialView();

private:
    void NameSecondSideMenuItems();
    void OnFirstPaint();
    bool OpenStartBattle();
    void Relayout();
    void ResetBattleView();
    // The scenario's name; with `campaignTitle` a campaign battle's title.
    void SetTitleFromBattle(bool campaignTitle);
    void ApplyCursorSize(int size);
    void DetachOptions();
    void OnToggleContinuousMode();
    void OnToggleFireState();

    std::unique_ptr<Control> engine_;
    std::string startFile_;
    int startMode_;
    bool openBattle_;
    bool campaign_;
    int campaignNumber_;
    bool firstPaint_ = true;
    std::unique_ptr<XCCurtain> curtain_;
    QWidget* client_ = nullptr;
    Draw* view_ = nullptr;
    HexInfo* hexInfo_ = nullptr;
    MapStatus* status_ = nullptr;
    XCToolBar* toolBar_ = nullptr;
    std::vector<int> stackSelection_;
    // The Next command the turn menu last replaced and its new one (0, 0 before).
    std::pair<int, int> turnMenuSwap_{0, 0};

    bool fireState_ = true;
    bool savedFireState_ = true;
    bool panelsHidden_ = false;
    bool fullScreen_ = false;
    bool panelsHiddenBeforeFullScreen_ = false;
    bool maximisedBeforeFullScreen_ = true;
    bool hexChanged_ = false;

    QWidget* reportParent_;
    bool reportAutoAdvance_ = false;
    int reportDisplayTime_;
    QWidget* savedReportParent_;
    bool savedReportAutoAdvance_ = false;
    int savedReportDisplayTime_;
    bool continuousMode_ = false;
};
