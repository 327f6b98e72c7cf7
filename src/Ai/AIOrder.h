#pragma once
// The computer opponent's order for one organisation of a side: what it is to
// do (kind and target), the hexes its units hold, its commander as last seen,
// and its place in the scenario's script sequence.
#include <iosfwd>

#include "src/Base/Hex.h"
#include "src/Units/HexRect.h"
#include "src/Units/UnitState.h"

class Item;
class OrderOfBattle;

class AIOrder {
public:
    enum Kind : int {
        kDefendExtreme = 0,
        kDefend = 1,
        kNoOrder = 2,
        kAttack = 3,
        kAttackExtreme = 4,
    };
    static constexpr int kKinds = 5;
    // Bits of flags.
    static constexpr int kWeak = 0x1;
    static constexpr int kArrived = 0x2;
    // The same bit as the movement step reads it: the way to the destination
    // crosses water or a creek, so the order marches rather than deploys.
    static constexpr int kCrossing = kArrived;
    // Effective strength below this share of the full strength is weak.
    static constexpr double kWeakShare = 0.66;

    // No organisation, "No Order", no hexes, an empty area and commander.
    AIOrder() = default;
    // The octant is computed; the sequence is 0.
    AIOrder(Item* organisation, int kind, const Hex& target, const HexRect& area,
            const UnitState& commander, const Hex& commanderHex, int flags);

    Item* organisation = nullptr;
    int kind = kNoOrder;
    Hex target;
    HexRect area;
    UnitState commander;
    Hex commanderHex;
    int octant = 0;
    int flags = 0;
    int sequence = 0;

    bool IsAttack() const { return kind == kAttack || kind == kAttackExtreme; }
    bool IsDefend() const { return kind == kDefendExtreme || kind == kDefend; }
    bool IsWeak() const { return (flags & kWeak) != 0; }
    // The middle of the area (integer halves); (-1, -1) for an empty area.
    Hex Centre() const;

    // Kind, target and sequence; the octant follows the new target.
    void SetOrder(int newKind, int x, int y, int newSequence);
    void ComputeOctant();
    // Where the area walk starts and which way it goes: the octant, turned
    // about when the commander stands on the map and did not just arrive.
    int ScanCode() const;

    // The record line without its line end: path ("0" without organisation),
    // kind, target, area, commander text, octant, commander hex, flags and
    // the sequence as the last field.
    void Write(std::ostream& out, const OrderOfBattle& oob) const;
};

// The octant code from (a, b) toward (c, d): bit 0 east, bit 1 south, bit 2
// when the horizontal distance is at least the vertical one.
int OctantBetween(int a, int b, int c, int d);

// (-1, -1), or a hex of a width x height map.
bool HexOnMapOrNone(const Hex& hex, int width, int height);

// Reads one record line from the file. False when the line is missing or
// does not parse, or when a value lies out of range for a width x height map:
// a kind or octant out of range, a hex or area bound off the map (other than
// none). A line without the sequence reads it as 0. `secondFlags` tells
// whether the commander text carries its second flags word. An organisation
// path that names no record leaves `order.organisation` null; the caller
// drops such an order.
bool ReadAIOrderLine(std::istream& in, AIOrder& order, const OrderOfBattle& oob, bool secondFlags,
                     int width, int height);
