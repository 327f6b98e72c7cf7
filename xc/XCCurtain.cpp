/*
 * Paints a frameless dialog solid black.
 */
#include "xc/XCCurtain.h"

#include <QPainter>

XCCurtain::XCCurtain(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
    setObjectName("BlankDialog");
    // paintEvent covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void XCCurtain::ShowCurtain() {
    showMaximized();
}

void XCCurtain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
