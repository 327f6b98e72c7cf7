#pragma once
// One entry of a resizable dialog's layout list: how a control follows the
// dialog's edges when the dialog is resized.
namespace DialogAnchorFlags {
inline constexpr int Top = 1;
inline constexpr int Bottom = 2;
inline constexpr int Right = 4;
inline constexpr int Left = 8;
} // namespace DialogAnchorFlags

namespace DialogGrowFlags {
inline constexpr int Width = 1;
inline constexpr int Height = 2;
} // namespace DialogGrowFlags

struct DialogAnchor {
    int controlId = 0;
    int anchor = 0; // DialogAnchorFlags
    int grow = 0;   // DialogGrowFlags
};
