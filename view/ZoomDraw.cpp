/*
 * Hands the engine, loader and parent straight to ForcesDraw.
 */
#include "view/ZoomDraw.h"

ZoomDraw::ZoomDraw(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent)
    : ForcesDraw(engine, std::move(loader), parent) {}
