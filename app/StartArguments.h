#pragma once
// What the main window is built with; handed down its chain of layers unchanged.
#include <string>

struct StartArguments {
    std::string fileName;
    int startMode = 0;
    bool openFlag = false;
    bool campaign = false;
    int campaignNumber = 0;
};
