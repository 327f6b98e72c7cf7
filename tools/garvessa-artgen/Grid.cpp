/*
 * Builds sheets by moving one painter from cell to cell and letting a callback draw each in its
 * own units. Per cell the order is save, translate, clip, scale, draw, restore. The clip comes
 * before the scale, so its margin is one real pixel, and the restore keeps a callback's pens, clip
 * and transforms from reaching the next cell.
 */
#include "tools/garvessa-artgen/Grid.h"

#include "tools/garvessa-artgen/Paint.h"

namespace art {

QImage DrawCells(int count, int cellSize, double units,
                 const std::function<bool(QPainter&, int)>& draw) {
    // Rounds up: 25 cells give 36 / 12 = 3 rows, the last mostly empty.
    const int rows = (count + kCellsPerRow - 1) / kCellsPerRow;
    QImage layer = NewLayer(kCellsPerRow * cellSize, rows * cellSize);
    QPainter p(&layer);
    Smooth(p);
    const double scale = cellSize / units;
    for (int n = 0; n < count; ++n) {
        p.save();
        p.translate((n % kCellsPerRow) * cellSize, (n / kCellsPerRow) * cellSize);
        // A pixel of key all round the cell keeps neighbours apart.
        p.setClipRect(QRect(1, 1, cellSize - 2, cellSize - 2));
        p.scale(scale, scale);
        draw(p, n);
        p.restore();
    }
    return layer;
}

} // namespace art

namespace art {

QImage DrawGrid(int columns, int rows, int cellW, int cellH, double unitsW,
                const std::function<void(QPainter&, int, int)>& draw) {
    QImage layer = NewLayer(columns * cellW, rows * cellH);
    QPainter p(&layer);
    Smooth(p);
    // Taken from the width for both axes, so shapes keep their proportions and the cell is cellH /
    // scale units high.
    const double scale = cellW / unitsW;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            p.save();
            p.translate(col * cellW, row * cellH);
            p.setClipRect(QRect(1, 1, cellW - 2, cellH - 2));
            p.scale(scale, scale);
            draw(p, col, row);
            p.restore();
        }
    }
    return layer;
}

} // namespace art
