#pragma once
// The engine layer of eliminations and of the replacement of lost leaders:
// units taken off the map with their losses booked, and at the end of a turn
// new commanders named for the leaders lost, with their report.
#include <vector>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Units/LostLeader.h"
#include "src/Units/UnitSelection.h"
#include "src/Units/Unknown.h"

class Replace : public Unknown {
public:
    Replace();
    ~Replace() override;

    void RecordLostLeader(const UnitState& unit, int x, int y, int kind);
    // Every unit of the hex dies: combat units are booked as losses and kept
    // as eliminated, leaders recorded as killed.
    void EliminateHex(int x, int y);
    // The selected units leave the hex; the combat units among them are
    // booked as losses and kept as eliminated (leaders are not recorded here).
    void EliminateSelected(const UnitSelection& selection);

    // Names replacements for the side's lost commanders (-1: the side to
    // move); "" when none was named, else the report under its heading. The
    // hexes of new and promoted commanders go to `hexes`.
    CharString ReplaceLeaders(int side, List<Hex>& hexes);
    // The report lines of one replacement (more than one when a promoted
    // leader's own command is filled in turn); "" when no one can take over.
    CharString ReplaceLeader(const LostLeader& lost, int x, int y, List<Hex>& hexes);

private:
    struct Placed {
        UnitState* unit = nullptr;
        Hex hex;
    };
    // Whether a lost leader's command is to be filled.
    bool NeedsReplacement(const LostLeader& lost) const;
    // A leader of the formation, other than the lost one, in a hex of the side.
    Placed FindLeaderOf(const Item* formation, const Item* lost, int side);
    CharString PromoteWithin(const LostLeader& lost, const Placed& leader, List<Hex>& hexes);
    CharString PlaceAnonymousLeader(const LostLeader& lost, const Item* formation, int x, int y,
                                    List<Hex>& hexes);
    CharString PromoteFromBelow(const LostLeader& lost, const Item* formation, int x, int y,
                                List<Hex>& hexes);
};
