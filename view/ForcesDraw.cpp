#include "view/ForcesDraw.h"

ForcesDraw::ForcesDraw(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent)
    : MapCopy(engine, std::move(loader), parent) {}

void ForcesDraw::DrawForces(QPainter&, const HexRange&) {}
