/*
 * Keeps two kinds of display setting: flags of this view, whose setters go through SetFlag, and
 * program-wide ones held in the shell state of GetProcessState. The static setters belong to no
 * view and do not call RedrawAll.
 */
#include "view/ForcesDraw.h"

#include "common/addons/lib/ProcessState.h"

ForcesDraw::ForcesDraw(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent)
    : MapCopy(engine, std::move(loader), parent) {}

void ForcesDraw::DrawForces(QPainter&, const HexRange&) {}

// Stores the value before the redraw, so painting sees it; an unchanged value still redraws
// everything.
void ForcesDraw::SetFlag(bool& flag, bool on) {
    flag = on;
    RedrawAll();
}

void ForcesDraw::SetShowBases(bool on) {
    SetFlag(bases_, on);
}

void ForcesDraw::SetShowFlags(bool on) {
    SetFlag(flags_, on);
}

void ForcesDraw::SetLeadersOnTop(bool on) {
    SetFlag(leadersOnTop_, on);
}

void ForcesDraw::SetShowCarnage(bool on) {
    SetFlag(carnage_, on);
}

void ForcesDraw::SetDivisionColors(bool on) {
    SetFlag(divisionColors_, on);
}

void ForcesDraw::SetAltOutlineColor(bool on) {
    GetProcessState().shellState.altOutlineColor = on;
}

bool ForcesDraw::AltOutlineColor() {
    return GetProcessState().shellState.altOutlineColor;
}

// The highlight colour is the cursor's pen.
void ForcesDraw::SetAltHighlightColor(bool on) {
    GetProcessState().shellState.altHighlightColor = on;
    // The pen index mirrors the stored flag, so the two must change together.
    SetCursorPenIndex(on ? 1 : 0);
}

bool ForcesDraw::AltHighlightColor() {
    return GetProcessState().shellState.altHighlightColor;
}

void ForcesDraw::SetUnitSymbolStyle(int style) {
    GetProcessState().shellState.unitSymbolStyle = style;
}

int ForcesDraw::UnitSymbolStyle() {
    return GetProcessState().shellState.unitSymbolStyle;
}
