/*
 * Answers questions about single hexes, sets their marks, and packs hex values into the integers
 * that battle files and messages carry. Who holds a hex is not stored but derived on each call,
 * from the first crewed unit to its record's force and then to a side, so the answer follows the
 * stack order. The spotting and adjacency queries build on that chain. The word writers and their
 * readers must agree bit for bit, or saved marks and counts would change on loading.
 */
#include "src/Units/Forces.h"

#include <algorithm>

#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"

namespace {

// Casualty words of forces 0-2 carry the hex's loss mark in this bit.
constexpr int CasualtyMarkBit = 0x4000;
// The stored hex word: hexWord in the low half, the arrival counter above.
constexpr int HexWordRecordBits = 0xFFFF;
// Fifteen bits, so that the counter shifted by 16 leaves the sign bit clear: the largest record is
// 0x7FFFFFFF.
constexpr int ArrivalRecordMax = 0x7FFF;

} // namespace

// ---------------------------------------------------------------------------
// Hex queries

UnitState* Forces::FirstCrewedUnit(int x, int y) {
    // Casting const away is valid because this overload runs on a non-const object; the search
    // exists once, in the const version.
    return const_cast<UnitState*>(static_cast<const Forces*>(this)->FirstCrewedUnit(x, y));
}

const UnitState* Forces::FirstCrewedUnit(int x, int y) const {
    const List<UnitState>& stack = stacks(x, y);
    for (const UnitState& unit : stack) {
        if (!unit.Has(UnitFlag::Uncrewed)) {
            return &unit;
        }
    }
    // With no crewed unit the top unit stands in, so a hex holding just uncrewed guns still has an
    // owner. An empty stack gives null.
    const ListNode<UnitState>* first = ListAt(stack, 1);
    return first == nullptr ? nullptr : &first->value;
}

int Forces::ForceOfHex(int x, int y) const {
    const UnitState* unit = FirstCrewedUnit(x, y);
    // -1 covers both an empty hex and a unit without a record.
    return unit == nullptr || unit->item == nullptr ? -1 : unit->item->force;
}

int Forces::ForceColorIndex(int force) const {
    const int nation = orderOfBattle.NationOfForce(force);
    return nation < 0 || nation >= MaxForces ? 0 : nation;
}

int Forces::SideOfHex(int x, int y) const {
    return SideOfForce(ForceOfHex(x, y));
}

int Forces::CountNonLeaders(int x, int y) const {
    int count = 0;
    for (const UnitState& unit : stacks(x, y)) {
        if (!UnitRole::IsLeader(unit)) {
            ++count;
        }
    }
    return count;
}

bool Forces::HasSteadyCombatUnit(int x, int y) const {
    for (const UnitState& unit : stacks(x, y)) {
        if (!UnitRole::IsLeader(unit) && !UnitRole::IsSupply(unit) &&
            !unit.Has(UnitFlag::Routed | UnitFlag::Uncrewed)) {
            return true;
        }
    }
    return false;
}

DirectionSet Forces::BreastworkSides(int x, int y) const {
    return breastworks(x, y);
}

void Forces::AddBreastworks(int x, int y, DirectionSet sides) {
    breastworks(x, y).Add(sides);
}

bool Forces::HasFortification(int x, int y, unsigned bits) const {
    return (fortifications(x, y) & bits) != 0;
}

int Forces::EnemySpotLevel(int x, int y) const {
    // Spotting is stored by the side that sees, so a hex held by side 0 is looked up in
    // spotted[1]. A hex without an owner has no enemy and gives 0.
    const int enemy = OtherSide(SideOfHex(x, y));
    return enemy < 0 ? 0 : spotted[enemy](x, y);
}

bool Forces::IsHexFullySpotted(int x, int y) const {
    return EnemySpotLevel(x, y) == 2 && !stacks(x, y).IsEmpty();
}

bool Forces::NeedsSpotCheck(int x, int y) const {
    // FirstCrewedUnit would not do here, since it falls back to an uncrewed unit.
    for (const UnitState& unit : stacks(x, y)) {
        if (!unit.Has(UnitFlag::Uncrewed)) {
            return true;
        }
    }
    return false;
}

bool Forces::IsHexMeleed(int x, int y) const {
    return (hexWord(x, y) & HexMeleed) != 0;
}

void Forces::MarkHexMeleed(int x, int y) {
    hexWord(x, y) |= HexMeleed;
}

void Forces::ClearHexMeleed(int x, int y) {
    // Clears one bit and keeps the rest: 0x300 becomes 0x200, so a bridge attack stays marked.
    hexWord(x, y) &= ~HexMeleed;
}

bool Forces::HexFlag200(int x, int y) const {
    return (hexWord(x, y) & HexBridgeAttacked) != 0;
}

void Forces::MarkHexBridgeAttacked(int x, int y) {
    hexWord(x, y) |= HexBridgeAttacked;
}

int Forces::CasualtiesAt(int x, int y, int force) const {
    if (force < 0 || force >= static_cast<int>(casualties.size())) {
        return 0;
    }
    return casualties[static_cast<std::size_t>(force)](x, y);
}

bool Forces::HasCasualties(int x, int y) const {
    // Looks at men lost, not at the loss marks, so a hex where just horses were lost gives false.
    for (const HexGrid<int>& grid : casualties) {
        if (grid(x, y) != 0) {
            return true;
        }
    }
    return false;
}

bool Forces::HasArtilleryLossMark(int x, int y) const {
    return (lossMarks(x, y) & ArtilleryLost) != 0;
}

bool Forces::HasHorseLossMark(int x, int y) const {
    return (lossMarks(x, y) & HorsesLost) != 0;
}

bool Forces::HasSupplyLossMark(int x, int y) const {
    return (lossMarks(x, y) & SupplyLost) != 0;
}

void Forces::ClearSpotted() {
    spotted[0].Fill(0);
    spotted[1].Fill(0);
}

bool Forces::HasAdjacentEnemy(int x, int y, int side) const {
    const int enemy = OtherSide(side);
    if (enemy < 0) {
        return false;
    }
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        // The neighbour is used only once Neighbour has succeeded, because SideOfHex needs a hex
        // on the map.
        if (Neighbour(d, x, y, n) && SideOfHex(n.x, n.y) == enemy) {
            return true;
        }
    }
    return false;
}

int Forces::CasualtyWord(int x, int y, int force) const {
    int word = CasualtiesAt(x, y, force);
    // Forces 0, 1 and 2 lend their words to the artillery, horse and supply marks; the mark
    // belongs to the hex, not to that force. With 25 men lost by force 1 and horses lost there,
    // the word is 0x4000 + 25 = 16409. From force 3 on the word is the bare count.
    if (force >= 0 && force < 3) {
        // The count stays below the mark, or it would read back as one.
        word = std::clamp(word, 0, CasualtyMarkBit - 1);
        if ((lossMarks(x, y) & (1u << force)) != 0) {
            word |= CasualtyMarkBit;
        }
    }
    return word;
}

void Forces::SetCasualtyWord(int x, int y, int force, int word) {
    if (force < 0 || force >= static_cast<int>(casualties.size())) {
        return;
    }
    // The mark is set or cleared to match the word, so an earlier mark does not survive a read.
    // 16409 for force 1 sets the horse mark and stores 25; a negative word stores 0.
    if (force < 3) {
        const auto bit = static_cast<std::uint8_t>(1u << force);
        if ((word & CasualtyMarkBit) != 0) {
            lossMarks(x, y) |= bit;
        } else {
            lossMarks(x, y) &= static_cast<std::uint8_t>(~bit);
        }
        // Kept as the next save writes it, so that save reads back the same.
        word = std::clamp(word & ~CasualtyMarkBit, 0, CasualtyMarkBit - 1);
    }
    casualties[static_cast<std::size_t>(force)](x, y) = word;
}

int Forces::HexWordRecord(int x, int y) const {
    // A hexWord of 0x300 with 5 movement spent gives 0x50300. A counter beyond the maximum is
    // capped rather than spilling into the sign bit.
    const int counter = std::clamp(arrivalSpent(x, y), 0, ArrivalRecordMax);
    return (hexWord(x, y) & HexWordRecordBits) | (counter << 16);
}

void Forces::SetHexWordRecord(int x, int y, int word) {
    // Taken as unsigned so the shift is well defined for a negative word. 0x50300 splits back into
    // 0x300 and 5.
    const auto bits = static_cast<std::uint32_t>(word);
    hexWord(x, y) = static_cast<int>(bits & HexWordRecordBits);
    arrivalSpent(x, y) = static_cast<int>((bits >> 16) & ArrivalRecordMax);
}
