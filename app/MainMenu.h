#pragma once
// The menu "MainMenu": every popup of the main window's layers, each item
// carrying its command id. Items whose command no layer handles yet show
// disabled.
class QAction;
class QMenuBar;

class MainMenu {
public:
    static constexpr const char* kName = "MainMenu";

    // Fills the bar with the popups in order.
    static void Build(QMenuBar* bar);
    // The item with the command id anywhere in the bar, or null.
    static QAction* FindAction(QMenuBar* bar, int id);
};
