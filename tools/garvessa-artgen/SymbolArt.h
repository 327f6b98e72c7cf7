#pragma once
// The pictures of the map's symbol sheets, one cell at a time. The 50 and
// 100 sheets are drawn in a 64-unit cell space (the painter scaled to the
// cell); the 25 sheets, whose hexes are 13 by 15 pixels, are drawn pixel by
// pixel in their 32-pixel cells.
#include <QPainter>

namespace art {

// The three looks of the option "units": Nato, Alt. and Block.
enum class SymbolStyle { Nato = 0, Alt = 1, Block = 2 };

// A cell of a 2D sheet of the 50 or 100 size; false when the cell is empty.
bool DrawSymbolCell(QPainter& p, int cell, SymbolStyle style, bool panelSheet);
// A cell of a 25 sheet (mode 0).
bool DrawTinySymbolCell(QPainter& p, int cell, SymbolStyle style);
// A cell of a "3DSymbols" sheet: markers and fortifications only.
bool Draw3DSymbolCell(QPainter& p, int cell);

// Pieces shared with the 3D unit sheets.
void DrawCounterFace(QPainter& p, int colour, int variant, SymbolStyle style);
void DrawObjective(QPainter& p, int colour);
void DrawLeaderMedal(QPainter& p, int level);

} // namespace art
