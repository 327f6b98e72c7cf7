#pragma once
// The accelerators "ProgramAccel": keys that run commands of the main window.
// Caught before focus handling, so Tab and Space reach the map and not the
// focused control.
#include <QObject>

#include <functional>
#include <optional>

class QWidget;

class ProgramAccel : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kName = "ProgramAccel";

    // Keys reach run(id) while the window is the active window.
    ProgramAccel(QWidget* window, std::function<void(int)> run);
    ~ProgramAccel() override;

    // The command of a key press (Qt key code and modifiers), if any.
    static std::optional<int> CommandFor(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(int)> run_;
};
