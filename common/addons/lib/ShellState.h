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

    // The toolbar in use: size 0 none, 3 small, 4 medium, 5 large; category
    // -1 the static bar, else the drawn bar of that button set. Its row
    // height, height and button width in pixels (0 when not tracked).
    int toolBarSize = 4;
    int toolBarCategory = 0;
    int toolBarRowHeight = 0;
    int toolBarHeight = 0;
    int toolBarButtonWidth = 0;

    // What the view paints with, program-wide: the 2D unit-symbol style
    // (0 NATO, 1 alternative, 2 block), the alternative unit outline colour
    // and the alternative highlight colour.
    int unitSymbolStyle = 2;
    bool altOutlineColor = false;
    bool altHighlightColor = false;
};
