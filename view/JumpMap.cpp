/*
 * Hands its arguments to MapDraw and leaves the miniature undrawn.
 */
#include "view/JumpMap.h"

JumpMap::JumpMap(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent)
    : MapDraw(engine, std::move(loader), parent) {}

void JumpMap::DrawMiniature(QPainter&, int, int) {}
