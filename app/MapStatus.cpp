/*
 * Arranges a stretching text pane, an icon and a fixed coordinates pane in the status bar, and
 * loads the icon's picture whenever its kind is set.
 */
#include "app/MapStatus.h"

#include "app/ShellImages.h"
#include "view/SheetLoader.h"

#include <QLabel>
#include <QPixmap>

MapStatus::MapStatus(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QString::number(kId));
    panes_[0] = new QLabel(this);
    panes_[1] = new QLabel(this);
    panes_[1]->setFixedWidth(kCoordinatesWidth);
    icon_ = new QLabel(this);
    icon_->setFixedSize(16, 16);
    icon_->hide();
    addWidget(panes_[0], 1);
    addPermanentWidget(icon_);
    addPermanentWidget(panes_[1]);
}

void MapStatus::SetPaneText(int pane, const std::string& text) {
    // An unknown pane number is ignored here, and PaneText answers it with an empty string.
    if (pane >= 0 && pane < static_cast<int>(panes_.size()))
        panes_[pane]->setText(QString::fromStdString(text));
}

std::string MapStatus::PaneText(int pane) const {
    if (pane < 0 || pane >= static_cast<int>(panes_.size()))
        return "";
    return panes_[pane]->text().toStdString();
}

void MapStatus::SetControlIcon(int kind) {
    controlIcon_ = kind;
    QImage picture;
    if (kind >= 1 && kind <= 4) {
        FileSheetLoader files;
        const std::string path =
            std::string(shell_images::kFolder) + "/" + shell_images::ControlIconFile(kind);
        if (files.Exists(path))
            picture = files.Load(path);
    }
    // A kind outside 1 to 4 or a missing file leaves the picture null, which clears and hides the
    // icon; ControlIcon still returns the kind that was set.
    icon_->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    icon_->setVisible(!picture.isNull());
    update();
}
