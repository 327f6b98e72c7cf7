#pragma once
// Paints terrain, ground and hexside features from the terrain sheets (their
// cell layout is in docs/art-layout.md). In 2D every layer is laid over the
// whole range before the next; in 3D the hexes go row by row, odd columns
// before even ones, each with all its layers, so nearer hexes cover the
// ones behind them.
#include "view/HexLayout.h"
#include "view/TerrainSheets.h"

#include <QBrush>
#include <QHash>
#include <QImage>

class MapDraw;
class QPainter;
class Map;

class TerrainPainter {
public:
    TerrainPainter(const MapDraw& view, const TerrainSheets& sheets);

    void Paint(QPainter& painter, const HexRange& range);
    // Every layer of one hex.
    void PaintHex(QPainter& painter, int x, int y);

private:
    enum class Pass { Ground, Slopes, Edges, Objects, Sides, Routes };

    void Paint2D(QPainter& painter, int x, int y, Pass pass);
    void Paint3D(QPainter& painter, int x, int y);
    void Ground2D(QPainter& painter, int x, int y);
    void Slopes2D(QPainter& painter, int x, int y);
    // Shore and blocked-ground edges, on the sides toward other ground.
    void Edges(QPainter& painter, int x, int y, const QImage* sheet);
    void Routes(QPainter& painter, int x, int y, const QImage* paths, const QImage* roads,
                const QImage* fords);
    void Drop3D(QPainter& painter, int x, int y);
    void Bridges3D(QPainter& painter, int x, int y);
    // Cells (column, row) of the sheet on every side of the hex in `sides`.
    void SideCells(QPainter& painter, const QImage* sheet, int row, int x, int y, int feature);
    // A cell of the sheet centred on the hex's (raised) centre.
    void DrawCell(QPainter& painter, const QImage* sheet, int column, int row, int x, int y) const;
    const QBrush& CellBrush(const QImage& sheet, int column, int row);
    bool Lower(int x, int y, int d, int& levels) const;
    int Variant(int x, int y, int count) const;

    const MapDraw& view_;
    const TerrainSheets& sheets_;
    QHash<quint64, QBrush> brushes_;
};
