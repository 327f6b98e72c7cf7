/*
 * Keeps an off-screen picture of the visible map in step with the view's state, so that painting
 * the window is a plain copy. Drawing into it goes through PaintBuffer, which turns a window
 * rectangle into map pixels and runs DrawArea and then DrawLabels. A state change first updates
 * the members, then repaints the buffer through RedrawAll or RedrawHex, and last calls update()
 * for the same window area. Scrolling instead shifts the buffer's pixels and paints just the strip
 * that came into view.
 */
#include "view/MapDraw.h"

#include "common/addons/lib/ProcessState.h"

#include "include/util/GameOptions.h"
#include "src/Ai/Control.h"
#include "src/Base/MapLayers.h"
#include "view/MapSnapshot.h"
#include "view/MapTexts.h"
#include "view/TerrainPainter.h"
#include "xc/Surfaces.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cstring>

namespace {

// Shared by all views; a new value shows when a cursor is next painted.
int g_cursorPen = 0;
// Points into the symbols_ member of the view constructed last, so it must not outlive that view;
// the destructor takes care of it.
const QImage* g_symbolSheet = nullptr;

const QColor kContourColors[3] = {QColor(115, 74, 0), QColor(85, 107, 47), QColor(100, 100, 100)};

QPen SolidPen(const QColor& color, int width) {
    return NewPen(Qt::SolidLine, width, color);
}

// Rounds up for a positive a: CeilDiv(101, 50) is 150 / 50 = 3. Zero or less gives 0, which the
// scroll ranges use when the map is smaller than the view.
int CeilDiv(int a, int b) {
    return a <= 0 ? 0 : (a + b - 1) / b;
}

} // namespace

// The painter is built with sheets_, which works because sheets_ is declared before terrain_ and
// members are constructed in declaration order.
MapDraw::MapDraw(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent)
    : Geometry(engine, parent), sheets_(std::move(loader)),
      terrain_(std::make_unique<TerrainPainter>(*this, sheets_)), black_(Qt::black) {
    // Tells Qt not to erase the background first, since paintEvent covers the rectangle it is
    // given from the buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    MakeTools();
    ReadDisplayOptions();
    GrowBuffer();
    // A virtual call in a constructor would reach MapDraw's own SeasonIndex, not an override, so a
    // derived season first takes effect in ResetView.
    sheets_.SetSeason(0);
    symbols_ = sheets_.LoadMapBitmap("2DSymbols50a.bmp");
    g_symbolSheet = symbols_.isNull() ? nullptr : &symbols_;
    LoadMapPicture();
    blinkTimer_.setInterval(kBlinkMilliseconds);
    connect(&blinkTimer_, &QTimer::timeout, this, &MapDraw::BlinkTick);
    if (blink_)
        blinkTimer_.start();
}

MapDraw::~MapDraw() {
    // A view constructed later may have put its own sheet here; that pointer has to survive this
    // view.
    if (g_symbolSheet == &symbols_)
        g_symbolSheet = nullptr;
}

void MapDraw::MakeTools() {
    const int heights[6] = {10, 12, 14, 18, 24, 30};
    for (int i = 0; i < 6; ++i)
        fonts_[i] = NewFont("Times New Roman", heights[i], i >= 2 ? 700 : 400);
    // A contour pen sits at width * 3 + color, the formula ContourPen reads it back with: width
    // index 2 and color 1 give pen 7, green and 3 pixels wide.
    for (int width = 0; width < 3; ++width)
        for (int color = 0; color < 3; ++color)
            contourPens_[width * 3 + color] = SolidPen(kContourColors[color], width + 1);
    // Two pairs, first for 2D and then for 3D; the second pen of each pair is the alternative
    // color. OutlinePen depends on this order.
    outlinePens_ = {SolidPen(QColor(99, 99, 99), 1), SolidPen(QColor(211, 211, 211), 1),
                    SolidPen(QColor(0, 0, 0), 1), SolidPen(QColor(211, 211, 211), 1)};
    cursorPens_ = {SolidPen(QColor(255, 0, 0), 2), SolidPen(QColor(255, 215, 0), 2)};
}

void MapDraw::ReadDisplayOptions() {
    const GameOptions::OptionSet& options = GameOptions::Options();
    outlines_ = options.outlines.Get();
    contours_ = options.contours.Get();
    slopes_ = options.slopes.Get();
    labels_ = options.labels.Get();
    altLabels_ = options.altLabels.Get();
    drawn_ = options.drawn.Get();
    blink_ = options.blink.Get();
    // Clamped because both values index contourPens_: the largest index is 2 * 3 + 2 = 8, the last
    // of the nine pens.
    contourColor_ = std::clamp(options.contoursColor.Get(), 0, 2);
    contourWidth_ = std::clamp(options.contoursWidth.Get(), 0, 2);
}

// At least the screen's size, so most scrolls and resizes need no new
// buffer, and never smaller than the view: a view across two screens is
// wider than the primary one.
void MapDraw::GrowBuffer() {
    QSize wanted = ClientRect().size();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = wanted.expandedTo(screen->size());
    if (!buffer_.isNull() && buffer_.width() >= wanted.width() &&
        buffer_.height() >= wanted.height())
        return;
    // Neither side ever shrinks: a 1920 x 1080 buffer that must hold 2560 x 1000 becomes 2560 x
    // 1080, so the old picture fits whole.
    wanted = wanted.expandedTo(buffer_.size());
    // ShiftBufferX moves pixels as 32-bit words, so the format has to stay four bytes per pixel.
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(Qt::black);
    if (!buffer_.isNull()) {
        // The block ends the painter before the image it paints on is moved into buffer_.
        QPainter painter(&grown);
        painter.drawImage(0, 0, buffer_);
    }
    buffer_ = std::move(grown);
}

void MapDraw::LoadMapPicture() {
    // Cleared first, so a map without a picture ends up with a null image and DrawHandDrawn
    // declines instead of showing the previous map's.
    mapPicture_ = QImage();
    if (engine_ == nullptr || engine_->mapFileName.Length() == 0)
        return;
    std::string name = engine_->mapFileName.c_str();
    std::replace(name.begin(), name.end(), '\\', '/');
    const auto dot = name.find_last_of('.');
    const auto slash = name.find_last_of('/');
    // A dot counts as the start of an extension only after the last slash: "a\b.map" becomes
    // "a/b.bmp", while "maps.v2/north" keeps its folder name and becomes "maps.v2/north.bmp".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        name.erase(dot);
    name += ".bmp";
    if (sheets_.Loader().Exists(name))
        mapPicture_ = sheets_.Loader().Load(name);
}

// Moves the picture right for a positive dx and left for a negative one. The vacated strip keeps
// its old pixels until DrawExposedX paints it. A shift as wide as the buffer leaves nothing worth
// keeping, so nothing is moved.
void MapDraw::ShiftBufferX(int dx) {
    const int width = buffer_.width();
    const int moved = width - std::abs(dx);
    if (moved <= 0)
        return;
    for (int y = 0; y < buffer_.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(buffer_.scanLine(y));
        // With dx = -30 the pixels from column 30 on go to column 0. Source and target overlap,
        // which memmove allows and memcpy does not.
        std::memmove(row + std::max(dx, 0), row + std::max(-dx, 0), moved * sizeof(std::uint32_t));
    }
}

void MapDraw::ShiftBufferY(int dy) {
    const int moved = buffer_.height() - std::abs(dy);
    if (moved <= 0)
        return;
    const auto line = static_cast<std::size_t>(buffer_.bytesPerLine());
    uchar* bits = buffer_.bits();
    // Rows lie one after another in memory, so a vertical shift is a single block move;
    // bytesPerLine includes any padding at a row's end.
    std::memmove(bits + std::max(dy, 0) * line, bits + std::max(-dy, 0) * line, moved * line);
}

// Paints the strip that a shift uncovered: with a client width of 800 and dx = -50 it covers
// columns 750 to 799. PaintBuffer reads ScrollOrigin, so the new scroll position must already be
// in force.
void MapDraw::DrawExposedX(int dx) {
    const QSize client = ClientRect().size();
    PaintBuffer(dx < 0 ? QRect(client.width() + dx, 0, -dx, client.height())
                       : QRect(0, 0, dx, client.height()));
    // The shift changed all the pixels in view, not just the strip, so the whole window is
    // refreshed.
    update(ClientRect());
}

void MapDraw::DrawExposedY(int dy) {
    const QSize client = ClientRect().size();
    PaintBuffer(dy < 0 ? QRect(0, client.height() + dy, client.width(), -dy)
                       : QRect(0, 0, client.width(), dy));
    update(ClientRect());
}

void MapDraw::RedrawAll() {
    // Comes first because PaintBuffer cuts its area to the buffer's size.
    GrowBuffer();
    PaintBuffer(ClientRect());
    update(ClientRect());
}

void MapDraw::PaintBuffer(const QRect& windowRect) {
    const QRect area = windowRect & buffer_.rect();
    if (area.isEmpty())
        return;
    QPainter painter(&buffer_);
    // The clip is set before the translation and is therefore in buffer pixels. From here on
    // drawing is in map pixels: with the scroll origin at (100, 40), window point (10, 10) is map
    // point (110, 50).
    painter.setClipRect(area);
    painter.translate(-ScrollOrigin());
    const QRect mapRect = area.translated(ScrollOrigin());
    DrawArea(painter, mapRect);
    DrawLabels(painter, mapRect);
    // In 3D DrawArea has already drawn the cursor, below the labels, because DrawCursor repaints
    // the hex's terrain there and would cover them.
    if (!Is3D() && cursorShown_ && CursorOnMap())
        DrawCursor(painter);
}

void MapDraw::DrawArea(QPainter& painter, const QRect& rect) {
    DrawBlackOutside(painter, rect);
    if (engine_ == nullptr)
        return;
    const HexRange range = PaintRange(rect);
    // The drawn picture replaces the terrain in 3D when it is switched on and loaded; otherwise
    // the short-circuit or the false result falls through to the terrain painter.
    if (!(Is3D() && drawn_ && DrawHandDrawn(painter, rect)))
        terrain_->Paint(painter, range);
    if (outlines_)
        DrawOutlines(painter, range);
    // Follows the outlines, since both run along the same hex edges and the contour has to end up
    // on top.
    if (contours_)
        DrawContours(painter, range);
    if (Is3D() && cursorShown_ && CursorOnMap())
        DrawCursor(painter);
}

HexRange MapDraw::PaintRange(const QRect& rect) const {
    HexRange range = VisibleHexRange(rect.x(), rect.y(), rect.width(), rect.height());
    if (!Is3D())
        return range;
    // A hex stands up to the highest level above its row. The rectangle's
    // corner may lie on one raised from rows further down while the rows
    // behind it show beside it, and a high one far below may reach up into it.
    const int reach =
        CeilDiv(kMaxElevationLevel * ElevationRaise() + AtlasCellSize() / 2, HexRowPitch());
    const int end = std::min(range.row + range.rows + reach, MapHeight());
    const int behind = (rect.y() - MapTopMargin() - HexHalfHeight()) / HexRowPitch() - 1;
    // The start may move up here, so the row count is worked out again from the fixed end; it
    // drops to 0 if the end lies above the start.
    range.row = std::max(0, std::min(range.row, behind));
    range.rows = std::max(0, end - range.row);
    return range;
}

void MapDraw::DrawBlackOutside(QPainter& painter, const QRect& rect) {
    const int top = HexRowPitch() + MapTopMargin();
    const int left = HexColumnPitch();
    const int right = MapWidth() * HexColumnPitch();
    const int bottom = MapTopMargin() + (MapHeight() - 3) * HexRowPitch() + HexHalfHeight();
    // A QRect made from two points includes both of them, hence the offsets of one pixel. The
    // strips overlap in the corners, where black over black does not show.
    const QRect parts[] = {
        QRect(QPoint(rect.left(), rect.top()), QPoint(rect.right(), top - 1)),
        QRect(QPoint(rect.left(), rect.top()), QPoint(left - 1, rect.bottom())),
        QRect(QPoint(right + 1, rect.top()), QPoint(rect.right(), rect.bottom())),
        QRect(QPoint(rect.left(), bottom + 1), QPoint(rect.right(), rect.bottom())),
    };
    for (const QRect& part : parts) {
        const QRect shown = part & rect;
        if (!shown.isEmpty())
            painter.fillRect(shown, black_);
    }
}

// Returns false without touching the painter when there is no picture, which makes DrawArea paint
// the terrain instead.
bool MapDraw::DrawHandDrawn(QPainter& painter, const QRect& rect) {
    if (mapPicture_.isNull())
        return false;
    painter.save();
    painter.fillRect(rect, black_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is at mode 4's scale; mode 3 shows it 55/111 as large.
    const double scale = ZoomMode() == 3 ? 55.0 / 111.0 : 1.0;
    // Set after the black fill, whose rectangle is in map pixels. In mode 3 picture pixel 222
    // lands on map pixel 222 * 55 / 111 = 110. The restore below keeps the scale from the outlines
    // and contours.
    painter.scale(scale, scale);
    painter.drawImage(0, 0, mapPicture_);
    painter.restore();
    return true;
}

void MapDraw::DrawOutlines(QPainter& painter, const HexRange& range) {
    painter.save();
    painter.setPen(OutlinePen());
    for (int x = range.column; x < range.column + range.columns; ++x) {
        for (int y = range.row; y < range.row + range.rows; ++y) {
            const HexOutlinePath path = VisibleHexOutline(x, y);
            painter.drawPolyline(path.points.data(), path.count);
            const HexBottom bottom = HexBottomEdge(x, y);
            if (bottom.drawn)
                painter.drawLine(bottom.left, bottom.right);
        }
    }
    painter.restore();
}

void MapDraw::DrawContours(QPainter& painter, const HexRange& range) {
    painter.save();
    painter.setPen(ContourPen());
    for (int x = range.column; x < range.column + range.columns; ++x) {
        for (int y = range.row; y < range.row + range.rows; ++y) {
            const HexOutlinePath path = VisibleHexOutline(x, y);
            // Flag i belongs to the segment from point i to point i + 1, so a path of four points
            // has three flags to test, and a path of fewer than two points draws nothing.
            for (int i = 0; i + 1 < path.count; ++i) {
                if (path.elevationEdge[i])
                    painter.drawLine(path.points[i], path.points[i + 1]);
            }
            const HexBottom bottom = HexBottomEdge(x, y);
            if (bottom.lowerBelow)
                painter.drawLine(bottom.left, bottom.right);
        }
    }
    painter.restore();
}

bool MapDraw::CursorOnMap() const {
    return engine_ != nullptr && engine_->InBounds(cursor_.x, cursor_.y);
}

void MapDraw::DrawCursor(QPainter& painter) {
    const auto outline = HexOutline(cursor_.x, cursor_.y);
    painter.save();
    if (Is3D()) {
        // The cursor hex comes in front of the raised hexes that overlap it.
        painter.save();
        // IntersectClip keeps the clip PaintBuffer set; replacing it would let the terrain spill
        // outside the area being repainted. The inner save and restore drop the hex clip again, or
        // it would cut off the outer half of the cursor line.
        painter.setClipRegion(QRegion(QPolygon(QList<QPoint>(outline.begin(), outline.end()))),
                              Qt::IntersectClip);
        terrain_->PaintHex(painter, cursor_.x, cursor_.y);
        painter.restore();
    }
    painter.setPen(CursorPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(outline.data(), static_cast<int>(outline.size()));
    painter.restore();
}

void MapDraw::DrawLabels(QPainter& painter, const QRect& rect) {
    if (engine_ == nullptr)
        return;
    MapTexts texts(*this);
    if (labels_) {
        texts.DrawLabels(painter, rect, engine_->Labels(), altLabels_);
        // The compass belongs to the labels and vanishes with them, while the hex text below is
        // shown whatever the label switch says.
        if (engine_->InBounds(compass_.x, compass_.y))
            texts.DrawCompass(painter, rect, compass_);
    }
    if (!hexText_.empty() && engine_->InBounds(textAnchor_.x, textAnchor_.y))
        texts.DrawHexText(painter, rect, textAnchor_, hexText_);
}

int MapDraw::SeasonIndex() const {
    return 0;
}

// Puts the view back to its starting state for the engine's current map. The scroll ranges, art
// and picture depend on that map, so they are renewed before the single redraw at the end.
void MapDraw::ResetView() {
    cursor_ = Hex(1, 1);
    compass_ = Hex();
    textAnchor_ = Hex();
    hexText_.clear();
    RecomputeScrollRanges();
    sheets_.SetSeason(SeasonIndex());
    LoadMapPicture();
    // Places the compass anew after it was cleared above; redraw is false because RedrawAll
    // follows.
    if (labels_)
        SetShowLabels(true, false);
    RedrawAll();
}

void MapDraw::SetCursorHex(const Hex& hex) {
    const Hex old = cursor_;
    // Must change before the old hex is redrawn, or PaintBuffer would draw the cursor there once
    // more. The old hex is checked because it may lie outside the current map.
    cursor_ = hex;
    if (engine_ != nullptr && engine_->InBounds(old.x, old.y))
        RedrawHex(old);
    RedrawHex(hex);
}

void MapDraw::FreeMiniature() {}

// With the centre at (200, 300), a column pitch of 60 and a row pitch of 48, this covers x 140 to
// 260 and y 204 to 348.
QRect MapDraw::HexRedrawRect(const Hex& hex) const {
    const int cx = HexCenterX(hex.x, hex.y);
    const int cy = HexCenterY(hex.x, hex.y);
    return QRect(QPoint(cx - HexColumnPitch(), cy - 2 * HexRowPitch()),
                 QPoint(cx + HexColumnPitch(), cy + HexRowPitch()));
}

void MapDraw::RedrawHex(const Hex& hex) {
    // A hex scrolled out of view leaves an empty rectangle, on which PaintBuffer returns at once.
    const QRect windowRect = HexRedrawRect(hex).translated(-ScrollOrigin()) & ClientRect();
    PaintBuffer(windowRect);
    update(windowRect);
}

void MapDraw::BlinkTick() {
    cursorShown_ = !cursorShown_;
    if (CursorOnMap())
        RedrawHex(cursor_);
}

void MapDraw::ToggleContours() {
    contours_ = !contours_;
    RedrawAll();
}

void MapDraw::ToggleHexOutlines() {
    outlines_ = !outlines_;
    RedrawAll();
}

void MapDraw::ToggleSlopes() {
    slopes_ = !slopes_;
    RedrawAll();
}

void MapDraw::SetShowLabels(bool on, bool redraw) {
    labels_ = on;
    if (on) {
        // Puts the compass near the view's top left corner, one row lower in odd columns: Column()
        // 4 and Row() 7 give hex (5, 8), Column() 5 gives (6, 7). Row 0 is avoided. The hex stays
        // fixed while the map scrolls, until labels are switched on again or the view is reset.
        const int column = Column() + 1;
        int row = Row() + column % 2;
        compass_ = Hex(column, row == 0 ? 1 : row);
    }
    if (redraw)
        RedrawAll();
}

void MapDraw::SetAltLabels(bool on) {
    altLabels_ = on;
    RedrawAll();
}

void MapDraw::SetHandDrawn3D(bool on) {
    drawn_ = on;
    RedrawAll();
}

void MapDraw::ToggleBlink() {
    blink_ = !blink_;
    if (blink_) {
        blinkTimer_.start();
    } else {
        blinkTimer_.stop();
        // The timer may stop in the hidden phase, and without this the cursor would stay
        // invisible.
        cursorShown_ = true;
    }
    RedrawAll();
}

void MapDraw::SetContourColor(int index, bool redraw) {
    contourColor_ = std::clamp(index, 0, 2);
    if (redraw)
        RedrawAll();
}

void MapDraw::SetContourWidth(int index, bool redraw) {
    contourWidth_ = std::clamp(index, 0, 2);
    if (redraw)
        RedrawAll();
}

// Rounds up so the far edge can be reached: 370 pixels beyond the view at a pitch of 60 need 7
// positions, as 6 would stop at 360. Depends on the client size and zoom mode, so it is called
// again after either changes.
void MapDraw::RecomputeScrollRanges() {
    const QSize client = ClientRect().size();
    SetHorizontalUnits(HexColumnPitch(),
                       CeilDiv(MapPixelWidth() - client.width(), HexColumnPitch()));
    SetVerticalUnits(HexRowPitch(), CeilDiv(MapPixelHeight() - client.height(), HexRowPitch()));
}

Hex MapDraw::CenterHex() const {
    const QSize client = ClientRect().size();
    return PixelToHex(ScrollOriginX() + client.width() / 2, ScrollOriginY() + client.height() / 2);
}

void MapDraw::CenterOnHex(const Hex& hex) {
    // Rounded to the nearest position, so the hex lands within half a unit
    // of the middle.
    const QSize client = ClientRect().size();
    // A hex centred at x = 1020 in a view 800 wide with pitch 60 gives 650 / 60 = 10, so the view
    // starts at 600 and the hex appears at 420, 20 pixels from the middle.
    const int column =
        (HexCenterX(hex.x, hex.y) - client.width() / 2 + HexColumnPitch() / 2) / HexColumnPitch();
    const int row =
        (HexCenterY(hex.x, hex.y) - client.height() / 2 + HexRowPitch() / 2) / HexRowPitch();
    ScrollTo(std::max(0, column), std::max(0, row));
}

void MapDraw::SwitchZoomMode(int mode) {
    mode = std::clamp(mode, 0, kZoomModeCount - 1);
    if (mode == ZoomMode())
        return;
    // Read before the mode changes, because the scroll origin and the hex pitches still belong
    // together here. The ranges are then renewed before scrolling, since positions count in the
    // new pitch.
    const Hex centre = CenterHex();
    SetZoomMode(mode);
    RecomputeScrollRanges();
    CenterOnHex(centre);
    RedrawAll();
}

void MapDraw::SetHexText(const Hex& anchor, const std::string& text) {
    MapTexts texts(*this);
    // Measured before the members change; repainting this area after the change is what erases the
    // old text. An empty text has an empty rectangle and is skipped.
    const QRect old = texts.HexTextRect(textAnchor_, hexText_);
    textAnchor_ = anchor;
    hexText_ = text;
    const QRect now = texts.HexTextRect(textAnchor_, hexText_);
    for (const QRect& area : {old, now}) {
        if (area.isEmpty())
            continue;
        const QRect windowRect = area.translated(-ScrollOrigin());
        PaintBuffer(windowRect);
        update(windowRect);
    }
}

QImage MapDraw::RenderMapPlane() {
    const bool shown = cursorShown_;
    // In 3D DrawArea draws the cursor itself, so it is hidden for the picture and its blink phase
    // put back afterwards.
    cursorShown_ = false;
    QImage plane = RenderPlane(*this);
    cursorShown_ = shown;
    return plane;
}

bool MapDraw::SaveSnapshot(const std::string& path, std::string& error) {
    return SaveMapSnapshot(*this, path, error);
}

const QFont& MapDraw::LabelFont(int mode) const {
    // Modes 1 and 3 share font 1, and mode 4 uses font 3, height 18 and bold. A mode out of range
    // also gets font 1.
    static constexpr int kByMode[kZoomModeCount] = {0, 1, 2, 1, 3};
    return fonts_[mode >= 0 && mode < kZoomModeCount ? kByMode[mode] : 1];
}

const QPen& MapDraw::OutlinePen() const {
    const bool alternative = GetProcessState().shellState.altOutlineColor;
    return outlinePens_[(Is3D() ? 2 : 0) + (alternative ? 1 : 0)];
}

const QPen& MapDraw::ContourPen() const {
    return contourPens_[contourWidth_ * 3 + contourColor_];
}

const QPen& MapDraw::CursorPen() const {
    // Any index but 1 selects the red pen, so SetCursorPenIndex can store its value unchecked.
    return cursorPens_[g_cursorPen == 1 ? 1 : 0];
}

void MapDraw::SetCursorPenIndex(int index) {
    g_cursorPen = index;
}

const QImage* MapDraw::CurrentSymbolSheet() {
    return g_symbolSheet;
}

void MapDraw::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Source and target rectangles are the same because buffer pixel (0, 0) is always the window's
    // top left corner.
    painter.drawImage(event->rect(), buffer_, event->rect());
}

void MapDraw::resizeEvent(QResizeEvent* event) {
    // The base class handles the new size first; the buffer and scroll ranges follow, and the
    // redraw comes last because it uses both.
    Geometry::resizeEvent(event);
    GrowBuffer();
    RecomputeScrollRanges();
    RedrawAll();
}
