#pragma once
// The main window, the most-derived layer: Help, About, the trace-level keys
// and the accelerators.
#include "app/FileMenu.h"

#include <memory>

class ProgramAccel;

class MainWindow : public FileMenu {
    Q_OBJECT
public:
    explicit MainWindow(const StartArguments& args);
    ~MainWindow() override;

protected:
    bool OnCreate() override;
    void OnDestroy() override;

private:
    void OnAbout();
    void OnLogLevel(int id);

    std::unique_ptr<ProgramAccel> accelerators_;
};
