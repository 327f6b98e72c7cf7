/*
 * Passes construction on to ZoomDraw, handing over ownership of the loader.
 */
#include "view/AnimateDraw.h"

AnimateDraw::AnimateDraw(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent)
    : ZoomDraw(engine, std::move(loader), parent) {}
