/*
 * Passes engine, loader and parent on to JumpMap, nothing more.
 */
#include "view/MapCopy.h"

MapCopy::MapCopy(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent)
    : JumpMap(engine, std::move(loader), parent) {}
