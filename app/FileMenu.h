#pragma once
// The layer of the menu "File": it keeps the start arguments and runs the
// start-up action.
#include "app/DisplayMenu.h"

class FileMenu : public DisplayMenu {
    Q_OBJECT
public:
    explicit FileMenu(const StartArguments& args);
    ~FileMenu() override;

    // The start arguments; a campaign battle's file carries ".btc".
    const StartArguments& Start() const { return start_; }

private:
    StartArguments start_;
};
