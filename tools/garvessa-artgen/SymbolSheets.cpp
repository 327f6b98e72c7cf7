// The unit symbol sheets of the 2D modes in the three styles, and the two
// 3D marker sheets.
#include "tools/garvessa-artgen/ArtOutput.h"
#include "tools/garvessa-artgen/Families.h"
#include "tools/garvessa-artgen/Grid.h"
#include "tools/garvessa-artgen/Paint.h"
#include "tools/garvessa-artgen/SymbolArt.h"

namespace {

constexpr int kSymbolCells = 282; // cells 0-281

} // namespace

void WriteSymbolSheets(ArtOutput& out) {
    using art::SymbolStyle;
    for (int s = 0; s < 3; ++s) {
        const auto style = static_cast<SymbolStyle>(s);
        const QString letter(QChar('a' + s));
        const QImage tiny = art::DrawCells(kSymbolCells, 32, 32, [&](QPainter& p, int n) {
            return art::DrawTinySymbolCell(p, n, style);
        });
        out.Write("Map/2DSymbols25" + letter + ".bmp", art::Flatten(tiny), {32, 32});
        // The 50 and 100 sheets share their drawing; 50a is also the panel's sheet.
        for (int cell : {32, 64}) {
            const QImage layer = art::DrawCells(kSymbolCells, cell, 64, [&](QPainter& p, int n) {
                return art::DrawSymbolCell(p, n, style, s == 0 && cell == 32);
            });
            out.Write(QString("Map/2DSymbols%1%2.bmp").arg(cell == 32 ? 50 : 100).arg(letter),
                      art::Flatten(layer), {cell, cell});
        }
    }
    for (int cell : {32, 64}) {
        const QImage layer = art::DrawCells(
            kSymbolCells, cell, 64, [](QPainter& p, int n) { return art::Draw3DSymbolCell(p, n); });
        out.Write(QString("Map/3DSymbols%1.bmp").arg(cell == 32 ? 50 : 100), art::Flatten(layer),
                  {cell, cell});
    }
}
