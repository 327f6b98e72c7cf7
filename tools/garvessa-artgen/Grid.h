#pragma once
// Sheets of square cells, 12 a row, drawn one cell at a time.
#include <QImage>
#include <QPainter>

#include <functional>

namespace art {

inline constexpr int kCellsPerRow = 12;

// Draws cells 0 .. count - 1 of `cellSize` pixels into a transparent layer;
// `draw` gets a painter scaled so that the cell is `units` wide and clipped a
// pixel inside the cell, and answers whether it drew anything.
QImage DrawCells(int count, int cellSize, double units,
                 const std::function<bool(QPainter&, int)>& draw);

} // namespace art

namespace art {

// A sheet of columns x rows cells of cellW x cellH pixels; `draw` gets a
// painter scaled so that the cell is `unitsW` wide, clipped a pixel inside it.
QImage DrawGrid(int columns, int rows, int cellW, int cellH, double unitsW,
                const std::function<void(QPainter&, int column, int row)>& draw);

} // namespace art
