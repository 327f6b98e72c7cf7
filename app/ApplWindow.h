#pragma once
// The first layer above the document frame: it owns the main window's parts
// (menu, and as they come, the engine, map view, panels, status bar, toolbar
// and sound player), lays them out and gives the menu layers above their
// shared services.
#include "app/StartArguments.h"
#include "xc/XCWindow.h"

#include <memory>
#include <string>

class Control;
class Draw;
class XCCurtain;

class ApplWindow : public XCWindow {
    Q_OBJECT
public:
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
    // The map view, the window's central part; null before the window is made.
    Draw* MapView() { return view_; }
    // The scenario the program opens when no file is named at start-up.
    static constexpr const char* kDefaultScenario = "VellCrossing.scn";
    // Reads a saved battle, or a scenario as a new battle, from the file
    // (under the home directory). False when it cannot be opened
    // or read; `error` then says why.
    static bool OpenBattle(Control& engine, const std::string& path, bool savedBattle,
                           std::string& error);

    bool IsCampaignBattle() const { return campaign_; }
    int CampaignNumber() const { return campaignNumber_; }
    // True until the window has been shown and its start-up action run.
    bool IsFirstPaintPending() const { return firstPaint_; }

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

protected:
    bool OnCreate() override;
    void OnDestroy() override;
    void showEvent(QShowEvent* event) override;

private:
    void NameSecondSideMenuItems();
    void OnFirstPaint();
    bool OpenStartBattle();

    std::unique_ptr<Control> engine_;
    std::string startFile_;
    bool openBattle_;
    bool campaign_;
    int campaignNumber_;
    bool firstPaint_ = true;
    std::unique_ptr<XCCurtain> curtain_;
    Draw* view_ = nullptr;

    QWidget* reportParent_;
    bool reportAutoAdvance_ = false;
    int reportDisplayTime_;
    QWidget* savedReportParent_;
    bool savedReportAutoAdvance_ = false;
    int savedReportDisplayTime_;
    bool continuousMode_ = false;
};
