#pragma once
// What the program's command line asks for; filled by Application::ParseCommandLine.
#include <string>

// Start modes handed to the main window.
namespace StartMode {
enum : int {
    None = 0,
    Host = 1,
    Caller = 2,
    PlayByEmail = 3,
    HotSeat = 5,
    NoStartAction = 6,
};
}

struct CommandLine {
    std::string fileName; // the battle or scenario named, blanks included
    int startMode = StartMode::None;
    bool openFlag = false;         // the file is a saved battle, not a scenario
    bool campaign = false;         // a campaign battle, started by the campaign program
    int campaignNumber = 0;        // the number after the letter k
    bool commandLineStart = false; // started by another program: the launcher runs at exit
    bool gettingStarted = false;   // open the getting-started manual with the window
};
