#pragma once
// The window icons "ProgramIconLg" and "ProgramIconSm", drawn in code: a
// white hex with a red pennant on a dark green field.
#include <QIcon>
#include <QPixmap>

class ProgramIcon {
public:
    static constexpr const char* kLarge = "ProgramIconLg";
    static constexpr const char* kSmall = "ProgramIconSm";
    static constexpr int kLargeSize = 32;
    static constexpr int kSmallSize = 16;

    // The picture at one size (square).
    static QPixmap Draw(int size);
    // Both sizes, for the window's title bar and task switcher.
    static QIcon Make();
};
