#pragma once
// The dialog base that places a dialog over its parent the first time,
// remembers its position and size in the profile section "DialogPreferences"
// between runs, keeps it on the work area of its screen and, for resizable
// dialogs, gives it a size grip, a minimum size and an anchored layout.
#include "xc/DialogAnchor.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <map>
#include <string>
#include <vector>

class CSmartDialog : public QDialog {
    Q_OBJECT
public:
    // What the profile keeps for a dialog.
    enum : int { RememberPosition = 1, RememberSize = 2 };
    // Layout flags: share the growth among the controls that grow.
    enum : int { ShareWidth = 1, ShareHeight = 2 };

    static constexpr const char* kSection = "DialogPreferences";

    // fractionY, fractionX: where the dialog first appears over the parent's
    // client area (0 top/left, 1 bottom/right).
    CSmartDialog(std::string templateName, QWidget* parent, double fractionY, double fractionX,
                 int flags);
    // The template name is the dialog's object name when it is first shown.
    CSmartDialog(QWidget* parent, double fractionY, double fractionX, int flags);
    ~CSmartDialog() override;

    const std::string& TemplateName() const { return templateName_; }
    int Flags() const { return flags_; }
    bool IsInitialised() const { return initialised_; }
    QPoint DefaultPosition() const { return defaultPosition_; }
    QSize DefaultSize() const { return defaultSize_; }
    QSize MinimumTrackSize() const { return minimumSize_; }

    // A resizable dialog gets the size grip and may take a dynamic layout.
    void SetResizable(bool resizable);
    bool IsResizable() const { return resizable_; }

    // Controls are named by the ids the dialog's code uses.
    void RegisterControl(int id, QWidget* control);
    QWidget* Control(int id) const;
    // Called in the derived dialog's initialisation, after CSmartDialog's.
    void SetupDynamicLayout(const std::vector<DialogAnchor>& anchors, int flags);

    void SetMinimumSize(int width, int height);
    void SetMaximumSize(int width, int height);

    void ClearPreferences();
    static void ClearAllPreferences();
    int ReadPreference(const std::string& key, int defaultValue) const;
    void WritePreference(const std::string& key, int value) const;

    // Where a dialog of the given size first appears over a parent client rectangle.
    static QPoint InitialPosition(const QRect& parentClient, const QSize& size, double fractionY,
                                  double fractionX);
    // The rectangle shifted (and, when resizable, trimmed to no less than the
    // minimum size) so that it lies on the work area.
    static QRect KeepOnWorkArea(const QRect& rect, const QRect& workArea, bool resizable,
                                const QSize& minimum);

protected:
    // The dialog's initialisation, run when it is first shown; derived dialogs
    // call it first in their own.
    virtual void OnInitDialog();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void RestorePlacement();
    void SavePlacement();
    void KeepOnMonitor(const QRect& rect);

    // The window rectangle, frame included, in screen coordinates.
    QRect WindowRect() const;
    void MoveWindowTo(const QRect& rect);

private:
    struct LayoutItem {
        QWidget* control = nullptr;
        QRect start;
        int moveX = 0, moveY = 0, sizeX = 0, sizeY = 0;
    };

    QRect ParentClientRect() const;
    QSize FrameExtra() const;
    void ApplySizeLimits();
    void ApplyLayout();
    void OnScreensChanged();

    std::string templateName_;
    double fractionY_;
    double fractionX_;
    int flags_;
    bool initialised_ = false;
    bool resizable_ = false;
    QPoint defaultPosition_;
    QSize defaultSize_{0, 0};
    QSize minimumSize_{0, 0};
    QSize maximumSize_{0, 0};
    std::map<int, QWidget*> controls_;
    std::vector<LayoutItem> layout_;
    QSize layoutStart_;
};
