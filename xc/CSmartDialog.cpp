/*
 * Places a dialog relative to its parent on first show, restores its remembered position and size,
 * and saves them when it is hidden. The first show runs OnInitDialog, which settles default size
 * and limits; RestorePlacement then applies saved values and KeepOnMonitor pulls a changed
 * rectangle onto a screen. Rectangles and limits include the window frame and are converted to
 * Qt's client sizes when applied. Resizing drives ApplyLayout, which works from what
 * SetupDynamicLayout recorded; that needs SetResizable(true) and RegisterControl first.
 */
#include "xc/CSmartDialog.h"

#include "platform/profile/ProfileStore.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

// ClearPreferences relies on this order: three position keys, then three size keys. The names must
// match those used in saving and restoring.
const char* const kKeys[] = {"POS_SAVED", "POS_X", "POS_Y", "SIZE_SAVED", "SIZE_X", "SIZE_Y"};

double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

// Picks the screen sharing the largest area with the rectangle; a tie keeps the earlier one. A
// rectangle off every screen gets the primary screen, which can be null.
QScreen* ScreenHolding(const QRect& rect) {
    QScreen* best = nullptr;
    long long bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(rect);
        const long long area = common.isEmpty() ? 0 : 1LL * common.width() * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best ? best : QGuiApplication::primaryScreen();
}

} // namespace

CSmartDialog::CSmartDialog(std::string templateName, QWidget* parent, double fractionY,
                           double fractionX, int flags)
    : QDialog(parent), templateName_(std::move(templateName)), fractionY_(fractionY),
      fractionX_(fractionX), flags_(flags) {
    if (!templateName_.empty())
        setObjectName(QString::fromStdString(templateName_));
    auto* app = qobject_cast<QGuiApplication*>(QGuiApplication::instance());
    if (app) {
        connect(app, &QGuiApplication::screenAdded, this, &CSmartDialog::OnScreensChanged);
        connect(app, &QGuiApplication::screenRemoved, this, &CSmartDialog::OnScreensChanged);
        for (QScreen* screen : QGuiApplication::screens())
            connect(screen, &QScreen::availableGeometryChanged, this,
                    &CSmartDialog::OnScreensChanged);
    }
}

CSmartDialog::CSmartDialog(QWidget* parent, double fractionY, double fractionX, int flags)
    : CSmartDialog(std::string(), parent, fractionY, fractionX, flags) {}

// A dialog destroyed while visible must save here: once this destructor has finished, the base
// class can no longer reach this class's hideEvent.
CSmartDialog::~CSmartDialog() {
    if (isVisible())
        SavePlacement();
}

void CSmartDialog::SetResizable(bool resizable) {
    resizable_ = resizable;
    setSizeGripEnabled(resizable);
}

void CSmartDialog::RegisterControl(int id, QWidget* control) {
    controls_[id] = control;
}

QWidget* CSmartDialog::Control(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

// Splits the space left over in the parent by the fractions, 0 being left or top and 1 right or
// bottom. A parent 1000 wide and a dialog 301 wide leave 1000 - 2 * 150 = 700, so 0.5 gives an
// offset of 350. A dialog larger than its parent gets a negative offset and sticks out on both
// sides at 0.5.
QPoint CSmartDialog::InitialPosition(const QRect& parentClient, const QSize& size, double fractionY,
                                     double fractionX) {
    const int spareX = parentClient.width() - 2 * (size.width() / 2);
    const int spareY = parentClient.height() - 2 * (size.height() / 2);
    return QPoint(parentClient.left() + static_cast<int>(spareX * Clamp01(fractionX)),
                  parentClient.top() + static_cast<int>(spareY * Clamp01(fractionY)));
}

// Shifts the rectangle into the work area and shrinks it only if it is resizable and still too
// large. In an area from 0 to 1000, a dialog at 900 with width 300 moves to 700. One at 0 with
// width 1400 moves to -400 and back to 0; if resizable with a minimum of 600, it is then cut to
// 1000.
QRect CSmartDialog::KeepOnWorkArea(const QRect& rect, const QRect& workArea, bool resizable,
                                   const QSize& minimum) {
    // Edges as left/top inclusive, right/bottom exclusive.
    int left = rect.left(), top = rect.top();
    int right = left + rect.width(), bottom = top + rect.height();
    const int areaLeft = workArea.left(), areaTop = workArea.top();
    const int areaRight = areaLeft + workArea.width(), areaBottom = areaTop + workArea.height();
    bool moved = false;
    auto shiftX = [&](int by) { left += by, right += by, moved = true; };
    auto shiftY = [&](int by) { top += by, bottom += by, moved = true; };
    // Later shifts win, so an oversized dialog keeps its top left corner visible.
    if (right > areaRight)
        shiftX(areaRight - right);
    if (bottom > areaBottom)
        shiftY(areaBottom - bottom);
    if (left < areaLeft)
        shiftX(areaLeft - left);
    if (top < areaTop)
        shiftY(areaTop - top);
    if (!moved)
        return rect;
    if (resizable) {
        // The minimum wins over the work area, so the dialog may still reach past the right or
        // bottom edge.
        if (right > areaRight)
            right = std::max(areaRight, left + minimum.width());
        if (bottom > areaBottom)
            bottom = std::max(areaBottom, top + minimum.height());
    }
    return QRect(left, top, right - left, bottom - top);
}

void CSmartDialog::OnInitDialog() {
    const QRect window = WindowRect();
    if (defaultSize_.width() == 0 || defaultSize_.height() == 0) {
        defaultSize_ = window.size();
        // The minimum is filled in only when the default size was not set beforehand; a minimum
        // set earlier is kept.
        if (minimumSize_.width() == 0 || minimumSize_.height() == 0)
            minimumSize_ = defaultSize_;
    }
    defaultPosition_ = InitialPosition(ParentClientRect(), defaultSize_, fractionY_, fractionX_);
    MoveWindowTo(QRect(defaultPosition_, defaultSize_));
    // This must come before ApplySizeLimits, which leaves the maximum alone until the dialog is
    // initialised.
    initialised_ = true;
    ApplySizeLimits();
}

void CSmartDialog::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, for example when a minimised window returns;
    // those must not move the dialog.
    if (!event->spontaneous()) {
        if (!initialised_) {
            // An object name set after construction can still serve as the prefix of the
            // preference keys.
            if (templateName_.empty())
                templateName_ = objectName().toStdString();
            OnInitDialog();
        }
        RestorePlacement();
    }
    QDialog::showEvent(event);
}

void CSmartDialog::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        SavePlacement();
    QDialog::hideEvent(event);
}

void CSmartDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ApplyLayout();
}

// Applies the remembered parts and leaves the others as they are. Without a saved mark the default
// is used, and a single missing value falls back to its own default.
void CSmartDialog::RestorePlacement() {
    if (flags_ == 0)
        return;
    QRect rect = WindowRect();
    if (flags_ & RememberPosition) {
        QPoint topLeft = defaultPosition_;
        if (ReadPreference("POS_SAVED", 0) != 0)
            topLeft = QPoint(ReadPreference("POS_X", defaultPosition_.x()),
                             ReadPreference("POS_Y", defaultPosition_.y()));
        rect.moveTopLeft(topLeft);
    }
    if (flags_ & RememberSize) {
        QSize size = defaultSize_;
        if (ReadPreference("SIZE_SAVED", 0) != 0)
            size = QSize(ReadPreference("SIZE_X", defaultSize_.width()),
                         ReadPreference("SIZE_Y", defaultSize_.height()));
        rect.setSize(size);
    }
    if (rect != WindowRect()) {
        MoveWindowTo(rect);
        KeepOnMonitor(rect);
    }
}

void CSmartDialog::SavePlacement() {
    // Before the first placement the geometry is not yet meaningful, and saving it would overwrite
    // good values.
    if (flags_ == 0 || !initialised_)
        return;
    const QRect rect = WindowRect();
    if (flags_ & RememberPosition) {
        WritePreference("POS_SAVED", 1);
        WritePreference("POS_X", rect.left());
        WritePreference("POS_Y", rect.top());
    }
    if (flags_ & RememberSize) {
        WritePreference("SIZE_SAVED", 1);
        WritePreference("SIZE_X", rect.width());
        WritePreference("SIZE_Y", rect.height());
    }
}

void CSmartDialog::KeepOnMonitor(const QRect& rect) {
    QScreen* screen = ScreenHolding(rect);
    if (!screen)
        return;
    // The screen is chosen by its full area, but the dialog is fitted to the available part, which
    // leaves out task bars and the like.
    const QRect kept = KeepOnWorkArea(rect, screen->availableGeometry(), resizable_, minimumSize_);
    if (kept != rect)
        MoveWindowTo(kept);
}

void CSmartDialog::OnScreensChanged() {
    if (isVisible())
        KeepOnMonitor(WindowRect());
}

// Qt's pos() includes the frame of a top-level window while size() does not, so the frame's share
// is added. MoveWindowTo takes it off again, which lets a saved rectangle be restored without
// growing.
QRect CSmartDialog::WindowRect() const {
    return QRect(pos(), size() + FrameExtra());
}

// A client area of 400 by 300 in a frame of 416 by 338 gives 16 by 38.
QSize CSmartDialog::FrameExtra() const {
    return frameGeometry().size() - size();
}

void CSmartDialog::MoveWindowTo(const QRect& rect) {
    move(rect.topLeft());
    resize(rect.size() - FrameExtra());
}

// The result is in screen coordinates, as the dialog is placed on the screen and not inside its
// parent. Without a parent the primary screen's work area stands in, and without a screen an empty
// rectangle.
QRect CSmartDialog::ParentClientRect() const {
    if (const QWidget* parent = parentWidget())
        return QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect();
}

void CSmartDialog::SetMinimumSize(int width, int height) {
    minimumSize_ = QSize(width, height);
    ApplySizeLimits();
}

void CSmartDialog::SetMaximumSize(int width, int height) {
    maximumSize_ = QSize(width, height);
    ApplySizeLimits();
}

void CSmartDialog::ApplySizeLimits() {
    const QSize extra = FrameExtra();
    // A frame larger than the minimum would give a negative size, which is raised to 0.
    setMinimumSize((minimumSize_ - extra).expandedTo(QSize(0, 0)));
    if (!initialised_)
        return;
    QSize maximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A maximum counts only where it exceeds the minimum, separately for width and height; a
    // maximum of 0 by 500 with a minimum of 300 by 200 limits the height alone.
    if (maximumSize_.width() > minimumSize_.width())
        maximum.setWidth(maximumSize_.width() - extra.width());
    if (maximumSize_.height() > minimumSize_.height())
        maximum.setHeight(maximumSize_.height() - extra.height());
    setMaximumSize(maximum);
}

// Records where each control is now and what percentage of later growth it takes as movement and
// as size. Each call replaces the earlier layout, so call it while the controls stand in their
// starting places.
void CSmartDialog::SetupDynamicLayout(const std::vector<DialogAnchor>& anchors, int flags) {
    if (!resizable_)
        return;
    int growX = 0, growY = 0;
    for (const auto& a : anchors) {
        growX += (a.grow & DialogGrowFlags::Width) ? 1 : 0;
        growY += (a.grow & DialogGrowFlags::Height) ? 1 : 0;
    }
    // With sharing on, two controls that grow in width take 100 / 2 = 50 percent each; with it
    // off, each takes the full 100.
    const int shareX = (flags & ShareWidth) ? growX : 0;
    const int shareY = (flags & ShareHeight) ? growY : 0;
    const int width = std::max(1, defaultSize_.width());
    const int height = std::max(1, defaultSize_.height());

    layout_.clear();
    layoutStart_ = size();
    for (const auto& a : anchors) {
        QWidget* control = Control(a.controlId);
        if (!control)
            continue;
        // The centre is mapped to the dialog because a control's geometry is relative to its own
        // parent, which may be a nested widget.
        const QPoint centre = QRect(control->mapTo(this, QPoint(0, 0)), control->size()).center();
        LayoutItem item;
        item.control = control;
        item.start = control->geometry();
        if (a.anchor & DialogAnchorFlags::Left)
            item.moveX = 0;
        else if (a.anchor & DialogAnchorFlags::Right)
            item.moveX = 100;
        else
            item.moveX = shareX != 0 ? 100 / shareX : centre.x() * 100 / width;
        if (a.anchor & DialogAnchorFlags::Top)
            item.moveY = 0;
        else if (a.anchor & DialogAnchorFlags::Bottom)
            item.moveY = 100;
        else
            item.moveY = shareY != 0 ? 100 / shareY : centre.y() * 100 / height;
        item.sizeX = (a.grow & DialogGrowFlags::Width) ? 100 / std::max(1, shareX) : 0;
        item.sizeY = (a.grow & DialogGrowFlags::Height) ? 100 / std::max(1, shareY) : 0;
        layout_.push_back(item);
    }
}

// Works from the recorded start and not from the current geometry, so rounding does not build up
// over many resizes. Growing 50 pixels wider moves a control with moveX 25 by 50 * 25 / 100 = 12.
void CSmartDialog::ApplyLayout() {
    if (layout_.empty())
        return;
    const int dx = width() - layoutStart_.width();
    const int dy = height() - layoutStart_.height();
    for (const auto& item : layout_) {
        item.control->setGeometry(item.start.x() + dx * item.moveX / 100,
                                  item.start.y() + dy * item.moveY / 100,
                                  item.start.width() + dx * item.sizeX / 100,
                                  item.start.height() + dy * item.sizeY / 100);
    }
}

// Keys carry the template name, as in name_POS_X, so dialogs with different names keep separate
// values in the shared section.
int CSmartDialog::ReadPreference(const std::string& key, int defaultValue) const {
    return platform::Profile().GetInt(kSection, templateName_ + "_" + key, defaultValue);
}

void CSmartDialog::WritePreference(const std::string& key, int value) const {
    platform::Profile().SetInt(kSection, templateName_ + "_" + key, value);
}

// Removes only the groups this dialog's flags cover; values for a group it does not remember stay
// stored.
void CSmartDialog::ClearPreferences() {
    for (int i = 0; i < 6; ++i) {
        const bool position = i < 3;
        if ((position && (flags_ & RememberPosition)) || (!position && (flags_ & RememberSize)))
            platform::Profile().Remove(kSection, templateName_ + "_" + kKeys[i]);
    }
}

// Drops the whole section, and with it the saved placement of other dialogs too.
void CSmartDialog::ClearAllPreferences() {
    platform::Profile().RemoveSection(kSection);
}
