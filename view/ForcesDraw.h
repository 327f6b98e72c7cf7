#pragma once
// The forces on the map: counters, stacks and their marks. It draws nothing yet.
#include "view/MapCopy.h"

class ForcesDraw : public MapCopy {
    Q_OBJECT
public:
    ForcesDraw(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent = nullptr);

    // Draws the forces of the hexes of a range.
    virtual void DrawForces(QPainter& painter, const HexRange& range);

    // What the counters show; each change redraws the whole view.
    void SetShowBases(bool on);
    void SetShowFlags(bool on);
    void SetLeadersOnTop(bool on);
    void SetShowCarnage(bool on);
    void SetDivisionColors(bool on);
    bool ShowsBases() const { return bases_; }
    bool ShowsFlags() const { return flags_; }
    bool ShowsLeadersOnTop() const { return leadersOnTop_; }
    bool ShowsCarnage() const { return carnage_; }
    bool ShowsDivisionColors() const { return divisionColors_; }

    // Program-wide: every view paints with them.
    static void SetAltOutlineColor(bool on);
    static bool AltOutlineColor();
    static void SetAltHighlightColor(bool on);
    static bool AltHighlightColor();
    // 0 NATO, 1 alternative, 2 block symbols.
    static void SetUnitSymbolStyle(int style);
    static int UnitSymbolStyle();

private:
    void SetFlag(bool& flag, bool on);

    bool bases_ = true;
    bool flags_ = true;
    bool leadersOnTop_ = true;
    bool carnage_ = true;
    bool divisionColors_ = false;
};
