/*
 * Paints the program's icon with vector shapes whose coordinates are fractions of the requested
 * size. Make calls Draw once per size instead of scaling one picture, so line widths suit each.
 */
#include "app/ProgramIcon.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

QPixmap ProgramIcon::Draw(int size) {
    QPixmap picture(size, size);
    // A new pixmap's contents are undefined until it is filled.
    picture.fill(QColor(34, 68, 34));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(size / 2.0, size / 2.0);
    const double radius = size * 0.42;
    QPolygonF hex;
    // Corners lie 60 degrees apart, starting at the right. At size 32 the radius is 13.44, so the
    // first corner is at (29.44, 16).
    for (int corner = 0; corner < 6; ++corner) {
        const double angle = std::numbers::pi / 3.0 * corner;
        hex << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    // Gives 2 pixels at size 32 and 1 at size 16; smaller sizes keep 1.
    painter.setPen(QPen(Qt::white, std::max(1.0, size / 16.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(hex);

    // A staff through the hex with its pennant.
    const double staffX = size * 0.42;
    painter.drawLine(QPointF(staffX, size * 0.25), QPointF(staffX, size * 0.78));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawPolygon(QPolygonF{QPointF(staffX, size * 0.25), QPointF(size * 0.72, size * 0.34),
                                  QPointF(staffX, size * 0.44)});
    return picture;
}

QIcon ProgramIcon::Make() {
    QIcon icon;
    icon.addPixmap(Draw(kLargeSize));
    icon.addPixmap(Draw(kSmallSize));
    return icon;
}
