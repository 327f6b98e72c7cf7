#pragma once
// The map view's base above the geometry: the back buffer every layer paints
// into, the view's pens and fonts, the cursor hex and its blink, the display
// switches, the terrain sheets, and the virtual operations through which the
// upper layers add their drawing. The buffer always holds the visible map.
#include "view/Geometry.h"
#include "view/TerrainSheets.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QTimer>

#include <array>
#include <memory>
#include <string>

class TerrainPainter;

class MapDraw : public Geometry {
    Q_OBJECT
public:
    static constexpr int kBlinkMilliseconds = 500;

    MapDraw(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent = nullptr);
    ~MapDraw() override;

    // The view's operations, in slot order after the scroller's hooks.
    void ShiftBufferX(int dx) override;
    void ShiftBufferY(int dy) override;
    void DrawExposedX(int dx) override;
    void DrawExposedY(int dy) override;
    void RedrawAll() override;
    // Draws every layer of a rectangle of the map plane; the painter works in
    // map pixels.
    virtual void DrawArea(QPainter& painter, const QRect& rect);
    virtual void DrawLabels(QPainter& painter, const QRect& rect);
    // Season of the terrain art: 0 normal, 1 Snow, 2 Frozen, 3 Autumn.
    virtual int SeasonIndex() const;
    // After a battle is started or loaded.
    virtual void ResetView();
    virtual void SetCursorHex(const Hex& hex);
    virtual void FreeMiniature();

    // Draws the area of one hex into the buffer and the window.
    void RedrawHex(const Hex& hex);
    // The map rectangle of one hex's redraw: a column pitch either side of
    // the centre, two rows above it and one below.
    QRect HexRedrawRect(const Hex& hex) const;

    // The display switches; each redraws the whole view.
    void ToggleContours();
    void ToggleHexOutlines();
    void ToggleSlopes();
    void SetShowLabels(bool on, bool redraw);
    void SetAltLabels(bool on);
    void SetHandDrawn3D(bool on);
    void ToggleBlink();
    // 0 Brown, 1 Green, 2 Grey; widths 0..2 for 1..3 pixels.
    void SetContourColor(int index, bool redraw = true);
    void SetContourWidth(int index, bool redraw = true);
    int ContourColor() const { return contourColor_; }
    int ContourWidth() const { return contourWidth_; }
    bool ShowsOutlines() const { return outlines_; }
    bool ShowsContours() const { return contours_; }
    bool ShowsSlopes() const { return slopes_; }
    bool ShowsLabels() const { return labels_; }
    bool ShowsAltLabels() const { return altLabels_; }
    bool ShowsHandDrawn() const { return drawn_; }
    bool Blinks() const { return blink_; }

    // A mode change keeps the hex at the view's centre there.
    void SwitchZoomMode(int mode);
    // Scrolls so the hex sits in the middle of the view.
    void CenterOnHex(const Hex& hex);
    // The hex under the middle of the view.
    Hex CenterHex() const;
    // Units and last positions of the scroller for the mode and the view size.
    void RecomputeScrollRanges();

    const Hex& CursorHex() const { return cursor_; }
    bool CursorShown() const { return cursorShown_; }
    const Hex& CompassHex() const { return compass_; }
    // One text at an anchor hex (the range readout, on-map results); "" clears it.
    void SetHexText(const Hex& anchor, const std::string& text);
    const Hex& HexTextAnchor() const { return textAnchor_; }

    // The whole map plane as one picture, through DrawArea and DrawLabels;
    // a null image when one that large cannot be made.
    QImage RenderMapPlane();
    // PNG or JPEG by the extension; false with the reason on failure.
    bool SaveSnapshot(const std::string& path, std::string& error);

    // The label font of a zoom mode.
    const QFont& LabelFont(int mode) const;
    const QFont& Font(int index) const { return fonts_.at(index); }
    const QPen& OutlinePen() const;
    const QPen& ContourPen() const;
    const QPen& CursorPen() const;
    // Program-wide: 0 red, 1 gold (the alternative highlight).
    static void SetCursorPenIndex(int index);
    // The program-wide symbol sheet "2DSymbols50a.bmp"; null before a view exists.
    static const QImage* CurrentSymbolSheet();

    const QImage& BackBuffer() const { return buffer_; }
    TerrainSheets& Sheets() { return sheets_; }
    const QImage& MapPicture() const { return mapPicture_; }
    // Flips the blink phase and redraws the cursor hex, as each blink tick does.
    void BlinkTick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Paints a window rectangle of the buffer: every layer, the labels and,
    // in 2D, the cursor over them.
    void PaintBuffer(const QRect& windowRect);
    bool CursorOnMap() const;
    void DrawCursor(QPainter& painter);
    TerrainPainter& Terrain() { return *terrain_; }
    QImage& MutableBuffer() { return buffer_; }

private:
    void MakeTools();
    void GrowBuffer();
    void LoadMapPicture();
    void ReadDisplayOptions();
    void DrawBlackOutside(QPainter& painter, const QRect& rect);
    void DrawOutlines(QPainter& painter, const HexRange& range);
    void DrawContours(QPainter& painter, const HexRange& range);
    bool DrawHandDrawn(QPainter& painter, const QRect& rect);
    // The hexes a painter visits for a map rectangle; in 3D also the rows
    // below it whose raised hexes reach into it.
    HexRange PaintRange(const QRect& rect) const;

    QImage buffer_;
    Hex cursor_{1, 1};
    Hex compass_;
    Hex textAnchor_;
    std::string hexText_;
    bool cursorShown_ = true;
    bool outlines_ = true;
    bool contours_ = false;
    bool slopes_ = true;
    bool labels_ = true;
    bool altLabels_ = false;
    bool drawn_ = false;
    bool blink_ = true;
    int contourColor_ = 0;
    int contourWidth_ = 1;
    QImage symbols_;
    TerrainSheets sheets_;
    std::unique_ptr<TerrainPainter> terrain_;
    QImage mapPicture_;
    std::array<QFont, 6> fonts_;
    std::array<QPen, 9> contourPens_;
    std::array<QPen, 4> outlinePens_;
    std::array<QPen, 2> cursorPens_;
    QBrush black_;
    QTimer blinkTimer_;
};
