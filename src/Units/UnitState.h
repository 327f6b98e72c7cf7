#pragma once
// One unit on the map: which order-of-battle record it is, how it stands and
// what has happened to it this turn. Units live in per-hex stacks and in the
// schedule, removed, eliminated and lost-leader lists.
#include <cstdint>
#include <iosfwd>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Base/Direction.h"
#include "src/Units/UnitFlag.h"

class Item;
class OrderOfBattle;

class UnitState {
public:
    // No record, facing and position Up, everything else 0.
    UnitState();
    // Full strength of the record; leaders, supply and cavalry start in
    // column (mounted, limbered).
    explicit UnitState(Item* record);

    Item* item = nullptr; // not owned; may be null
    Direction facing = Direction::Up;
    // The side of the hex the unit stands at; None when unassigned.
    Direction position = Direction::Up;
    int strength = 0;
    int value16 = 0; // fatigue points
    int value20 = 0; // movement points spent this phase
    std::uint32_t flags = 0;
    std::uint32_t flags2 = 0;

    bool Has(std::uint32_t bits) const { return (flags & bits) != 0; }

    void AboutFace();
    void TurnClockwise();
    void TurnCounterClockwise();
    // Column on or off; leaves square and charging.
    void ToggleColumn();
    // Square on or off; leaves column.
    void ToggleSquare();
    // Disordered; `newDisorder` marks (or unmarks) a disorder of this phase.
    void SetDisordered(bool newDisorder);

    bool IsFanatical() const;
    bool IsFormedInfantry() const;
    int Quality() const;

    // The formation the unit belongs to (for an attached commander, the one
    // above his own); null without record.
    Item* Formation() const;
    bool IsCommandingLeader() const;
    // A commanding leader whose command is the nearest led formation at or
    // above the record.
    bool DirectlyCommands(const Item* record) const;
    bool DirectlyCommandsParentOf(const Item* record) const;
    // A commanding leader whose command lies strictly above the record's formation.
    bool CommandsBelow(const Item* record) const;

    // Reads the unit text written by UnitStateText; false (stream failed or a
    // value out of range) leaves the unit partly read.
    bool Read(std::istream& in, const OrderOfBattle& oob, bool withSecondFlags);

private:
    // The formation a commanding leader commands.
    const Item* CommandFormation() const;
};

// The record's path (or "0"), facing, position, strength, fatigue, movement
// spent, flags without the melee declaration, second flags; no line end.
void UnitStateText(const UnitState& unit, std::ostream& out, const OrderOfBattle& oob);

// "None" without record, "Col. Anonymous" for an anonymous leader, else the record's name.
CharString CommanderName(const UnitState& unit);

// The action seed of the unit: its commander name, strength, fatigue points
// and flags, with the two hexes and the extra value.
std::uint32_t ActionSeed(const UnitState& unit, int x1, int y1, int x2, int y2,
                         std::uint32_t extra);

// The side of the first unit's force; -1 for an empty list.
int UnitListSide(const List<UnitState>& units);
