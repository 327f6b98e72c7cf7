#pragma once
// The main window's status bar: pane 0 stretches and shows the status text,
// pane 1 (50 pixels) the cursor hex; beside them the control icon (0 none,
// 1 local control, 2 local control in the last minute, 3 remote control in
// the last minute, 4 remote control).
#include <QStatusBar>

#include <array>
#include <string>

class QLabel;

class MapStatus : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kId = 59393;
    static constexpr int kCoordinatesWidth = 50;

    explicit MapStatus(QWidget* parent = nullptr);

    void SetPaneText(int pane, const std::string& text);
    std::string PaneText(int pane) const;
    void SetControlIcon(int kind);
    int ControlIcon() const { return controlIcon_; }

private:
    std::array<QLabel*, 2> panes_{};
    QLabel* icon_ = nullptr;
    int controlIcon_ = 0;
};
