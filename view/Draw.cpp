/*
 * Forwards construction to AnimateDraw; the constructor without a loader delegates to the other
 * with a new FileSheetLoader.
 */
#include "view/Draw.h"

#include "view/SheetLoader.h"

Draw::Draw(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent)
    : AnimateDraw(engine, std::move(loader), parent) {}

Draw::Draw(Control* engine, QWidget* parent)
    : Draw(engine, std::make_unique<FileSheetLoader>(), parent) {}
