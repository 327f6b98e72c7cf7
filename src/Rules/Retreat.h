#pragma once
// The engine layer that chooses where a stack giving ground goes and moves it there.
#include "common/addons/lib/CharString.h"
#include "src/Base/DirectionSet.h"
#include "src/Base/Hex.h"
#include "src/Rules/Move.h"
#include "src/Units/UnitSelection.h"

class Item;

class Retreat : public Move {
public:
    Retreat();
    ~Retreat() override;

    // The next hex of a retreat of the selected units of `hex`, (-1, -1) when
    // none (or when no enemy stands within 6 hexes). `towardRelated` heads
    // for the stack's own formation first; `pushedBack` (skirmishers pushed
    // out of their hex) heads for the detachments' parent units.
    Hex ChooseRetreatHex(const Hex& hex, const int* positions, int count, bool towardRelated,
                         bool pushedBack) override;
    // The selection of side `side` may retreat from `from` into its neighbour `to`.
    bool CanRetreatInto(const Hex& from, const Hex& to, const UnitSelection& selection,
                        int side) const;
    // The hexsides of the stack's rear: for each selected combat unit not in
    // square and no skirmisher, the opposite of its facing (a routed unit's
    // own facing) and the hexside clockwise of that; all six when none.
    DirectionSet AllowedRetreatDirections(const UnitSelection& selection) const;
    // Of the neighbours of `hex` in the set, the one with the most strength
    // of the side (less the other side's) within 7 hexes; equal scores follow
    // the pick rule with a clock-seeded draw. (-1, -1) for an empty set.
    Hex BestScoredNeighbour(const Hex& hex, int side, DirectionSet set) const;
    // The mean of the hexes within the radius (not `hex` itself) holding
    // units related to the record: mode 0 its own and subordinate units,
    // mode 1 its own and its superiors'. (-1, -1) when none.
    Hex CentreOfRelatedUnits(const Hex& hex, int radius, const Item* record, int mode) const;
    // The distance to the nearest hex of the enemy within 7 hexes; 7 when none.
    using Units::EnemyDistance;
    int EnemyDistance(const Hex& hex, int enemySide) const;

    // Retreats the selected units of `hex` up to `steps` hexes; `hex` and the
    // selection then name where they stand. `meleeRetreat` is the retreat of
    // the beaten defenders of a melee, which rules bit 0x40000 spares from
    // the eliminations of a blocked retreat. Returns the report.
    CharString RetreatWithReport(Hex& hex, UnitSelection& selection, int steps, bool meleeRetreat);
    // Takes the selected units of `hex` off the map as lost to the enemy: a
    // battery costs its force ammunition, a leader is recorded as captured
    // and a detachment passes on its parent mark. Returns the names, one a line.
    CharString EliminateRemaining(const Hex& hex, const UnitSelection& selection);
    // One step of skirmishers pushed out of `hex`: false when there is no hex;
    // else the units are marked pushed back and move, and `hex` and the
    // selection name where they stand.
    bool PushBackStep(Hex& hex, UnitSelection& selection);

    // Guns that have no crew or are unlimbered cannot be taken along.
    static bool CannotLeaveHex(const UnitState& unit);

    static constexpr int kRetreatRadius = 7;

private:
    // The enterable neighbours, as hexsides of `hex`.
    DirectionSet EnterableNeighbours(const Hex& hex, const UnitSelection& selection,
                                     int side) const;
    // The enterable neighbours nearer to `target` than `hex`; those farther
    // from the enemy than n first, else (with `secondChoice`) the others.
    DirectionSet TowardTarget(const Hex& hex, const Hex& target, DirectionSet enterable, int n,
                              int enemySide, bool emptyOnly, bool secondChoice) const;
    DirectionSet PushedBackSet(const Hex& hex, const UnitSelection& selection,
                               DirectionSet enterable, int n, int enemySide) const;
    DirectionSet RelatedSet(const Hex& hex, const UnitSelection& selection, DirectionSet enterable,
                            int n, int enemySide) const;
    DirectionSet GeneralSet(const Hex& hex, DirectionSet enterable, int n, int side) const;
    DirectionSet FallbackSet(const Hex& hex, const UnitSelection& selection, DirectionSet enterable,
                             int n, int enemySide) const;
    // The nearest hex within 7 (columns outer) holding the parent unit of a
    // selected detachment; (-1, -1) when none.
    Hex NearestDetachmentParent(const Hex& hex, const UnitSelection& selection) const;
    const Item* CommandingFormation(const UnitSelection& selection) const;
    // Own-side distance with `hex` left out; beyond the radius when none.
    int OwnDistance(const Hex& hex, int side, const Hex& excluded) const;
    int NeighbourhoodScore(const Hex& hex, int side) const;
    bool IsSideHex(const Hex& hex, int side) const;
    // Step one of a retreat: the selected units that cannot leave are
    // eliminated and leave the selection; the report's first part.
    CharString EliminateUnitsThatCannotLeave(const Hex& hex, UnitSelection& selection);
    // Under rules bit 0x20: men are taken until slot 26 gives a hex, (-1, -1)
    // when no combat unit is left; `lost` counts them.
    Hex TakeMenUntilHex(const Hex& hex, UnitSelection& selection, bool towardRelated,
                        CharString& list, long long& lost);
    long long NextOpening(const Hex& hex, long long points) const;
    bool TakeMen(const Hex& hex, UnitSelection& selection, long long& points, long long opening,
                 CharString& list, long long& lost, bool& unitLost);
    // Steps into `to`, capturing what the enemy has there.
    void StepInto(Hex& hex, UnitSelection& selection, const Hex& to);
};
