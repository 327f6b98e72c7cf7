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
};
