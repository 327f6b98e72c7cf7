#pragma once
// Process-wide values of the program shell (held in ProcessState): the copy
// of the command line, the outcome of a campaign battle, handed to the
// campaign launcher at exit, and the request for the getting-started manual
// from the command line, and the guard of the command report.
#include <cstddef>
#include <string>

struct ShellState {
    // The command line as the program got it, cut to its first 256 bytes.
    static constexpr std::size_t kCommandLineCopySize = 256;
    std::string commandLineCopy;
    // The battle's victory level; -1 while there is none.
    int campaignResult = -1;
    // 0; 1 when the battle was opened by e-mail from the command line; 2 when
    // its play-by-e-mail file is ready to be sent.
    int campaignPbemState = 0;
    bool gettingStarted = false;
    // Cleared while a side's command report is open, so only one opens at a time.
    bool commandReportClosed = true;
    // The toolbar size that Settings > Toolbar > None brings back.
    int toolBarSizeBeforeNone = 4;
};
