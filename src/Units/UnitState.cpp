/*
 * Keeps the state of one unit on the map: its changes of facing and formation, its place in the
 * chain of command, and its text form. The command queries build on each other: a unit must first
 * be a commanding leader, then its command is found, then that is compared with the led formation
 * at or above a record. Reading and writing are a matched pair, in which a strength of 0 has a
 * special meaning. The free functions at the end derive a name, a random seed and a side from
 * units.
 */
#include "src/Units/UnitState.h"

#include <istream>
#include <ostream>

#include "src/Base/Phase.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/Item.h"
#include "src/Units/OrderOfBattle.h"
#include "src/util/Dice.h"

namespace {

bool IsLeader(const Item* record) {
    return record != nullptr && record->Kind() == kLeaderKind;
}

// The nearest formation at or above the record that has a leader among its children.
const Item* NearestLedFormation(const Item* record) {
    const Item* f = record;
    // Records of a kind past brigade are never the answer themselves, so the climb starts at their
    // parent.
    if (f != nullptr && f->Kind() > kBrigade) {
        f = f->Parent();
    }
    while (f != nullptr && !f->HasLeader()) {
        f = f->Parent();
    }
    return f;
}

} // namespace

UnitState::UnitState() = default;

UnitState::UnitState(Item* record) : item(record) {
    if (record == nullptr) {
        return;
    }
    strength = record->Strength();
    const int kind = record->Kind();
    if (kind == kSupplyKind || kind == kLeaderKind || record->UnitType() == kCavalry) {
        flags = UnitFlag::Column;
    }
}

void UnitState::AboutFace() {
    facing = OppositeDirection(facing);
}

void UnitState::TurnClockwise() {
    facing = RotateClockwise(facing);
}

void UnitState::TurnCounterClockwise() {
    facing = RotateCounterClockwise(facing);
}

// Square and charging are dropped both when column goes on and when it goes off.
void UnitState::ToggleColumn() {
    flags ^= UnitFlag::Column;
    flags &= ~(UnitFlag::Square | UnitFlag::Charging);
}

void UnitState::ToggleSquare() {
    flags ^= UnitFlag::Square;
    flags &= ~UnitFlag::Column;
}

// Disorder is set in either case, so passing false does not restore order; it only removes the
// mark of a new disorder. A unit that was already disordered keeps its mark as it was when true is
// passed.
void UnitState::SetDisordered(bool newDisorder) {
    const bool wasDisordered = Has(UnitFlag::Disordered);
    flags |= UnitFlag::Disordered;
    if (!newDisorder) {
        flags2 &= ~UnitFlag::NewDisorder2;
    } else if (!wasDisordered) {
        flags2 |= UnitFlag::NewDisorder2;
    }
}

bool UnitState::IsFanatical() const {
    return item != nullptr && item->IsFanatical() && !Has(UnitFlag::Skirmisher);
}

// Infantry in square or in disorder still counts as formed; only rout, column and skirmishing rule
// it out.
bool UnitState::IsFormedInfantry() const {
    return item != nullptr && item->UnitType() == kInfantry &&
           !Has(UnitFlag::Routed | UnitFlag::Column | UnitFlag::Skirmisher);
}

int UnitState::Quality() const {
    if (item == nullptr || Has(UnitFlag::AnonymousLeader)) {
        return 1;
    }
    return item->Quality();
}

// An attached leader who is the first child of a brigade belongs to the formation above that
// brigade; without the attachment he belongs to the brigade. At the top of the tree the nearest
// existing record is returned instead of null.
Item* UnitState::Formation() const {
    if (item == nullptr) {
        return nullptr;
    }
    Item* parent = item->Parent();
    if (parent == nullptr) {
        return item;
    }
    if (IsLeader(item) && item->IsFirstChild() && Has(UnitFlag::AttachedLeader)) {
        Item* grandparent = parent->Parent();
        return grandparent != nullptr ? grandparent : parent;
    }
    return parent;
}

bool UnitState::IsCommandingLeader() const {
    if (!IsLeader(item)) {
        return false;
    }
    return item->IsFirstChild() || Has(UnitFlag::AnonymousLeader | UnitFlag::AttachedLeader);
}

// Needs a record unless the leader is attached, so callers test IsCommandingLeader first, which is
// false without one.
const Item* UnitState::CommandFormation() const {
    return Has(UnitFlag::AttachedLeader) ? Formation() : item->Parent();
}

bool UnitState::DirectlyCommands(const Item* record) const {
    if (record == nullptr || !IsCommandingLeader()) {
        return false;
    }
    const Item* command = CommandFormation();
    return command != nullptr && command == NearestLedFormation(record);
}

bool UnitState::DirectlyCommandsParentOf(const Item* record) const {
    return record != nullptr && DirectlyCommands(record->Parent());
}

// The command must differ from the record's parent: a leader directly over that formation is left
// to DirectlyCommandsParentOf.
bool UnitState::CommandsBelow(const Item* record) const {
    if (record == nullptr || !IsCommandingLeader()) {
        return false;
    }
    const Item* command = CommandFormation();
    const Item* parent = record->Parent();
    return command != nullptr && parent != nullptr && command != parent &&
           command->IsAncestorOf(parent);
}

// A path without a record is accepted here with a null item; callers that need a record must test
// for it. Values are stored as they are read, so a false return can leave earlier fields changed.
bool UnitState::Read(std::istream& in, const OrderOfBattle& oob, bool withSecondFlags) {
    CharString path;
    path.Read(in);
    if (!in) {
        return false;
    }
    item = oob.FindItemByPath(path.View());
    if (item != nullptr && item->Kind() < kLeaderKind) {
        return false; // a formation is never a unit on the map
    }
    // A facing or position that is not one hexside (or none) fails the stream:
    // both later index six-entry tables.
    ReadDirection(in, facing);
    ReadDirection(in, position);
    in >> strength >> value16 >> value20 >> flags;
    if (withSecondFlags) {
        in >> flags2;
    }
    if (!in) {
        return false;
    }
    if (!facing.IsValid()) {
        facing = Direction::Up;
    }
    if (!position.IsValid()) {
        position = Direction::Up;
    }
    // With a full strength of 500, a read 600 becomes 500, 0 becomes 500 and -1 stays negative
    // until the clamp below makes it 0. The order matters: clamping negatives first would turn -1
    // into full strength. A leader may keep more than his record's strength.
    if (item != nullptr) {
        const int full = item->Strength();
        if (!IsLeader(item) && strength > full) {
            strength = full;
        }
        if (strength == 0) {
            strength = full;
        }
    }
    if (strength < 0) {
        strength = 0;
    }
    return static_cast<bool>(in);
}

void UnitStateText(const UnitState& unit, std::ostream& out, const OrderOfBattle& oob) {
    // A read 0 means full strength and a read negative one 0, so an empty
    // unit goes out as -1: old and new readers both take it back as 0.
    const int strength = unit.strength == 0 ? -1 : unit.strength;
    out << oob.ItemPath(unit.item) << ' ' << unit.facing.Value() << ' ' << unit.position.Value()
        << ' ' << strength << ' ' << unit.value16 << ' ' << unit.value20 << ' '
        << (unit.flags & ~UnitFlag::DeclaredMelee) << ' ' << unit.flags2;
}

CharString CommanderName(const UnitState& unit) {
    if (unit.item == nullptr) {
        return "None";
    }
    if (IsLeader(unit.item) && unit.Has(UnitFlag::AnonymousLeader)) {
        return "Col. Anonymous";
    }
    return unit.item->name;
}

std::uint32_t ActionSeed(const UnitState& unit, int x1, int y1, int x2, int y2,
                         std::uint32_t extra) {
    // The local keeps the text alive while the seed function reads it through a bare pointer.
    const CharString name = CommanderName(unit);
    return ActionSeed(ActionSeedUnit{name.c_str(), unit.strength, unit.value16, unit.flags}, x1, y1,
                      x2, y2, extra);
}

// The first unit speaks for the whole list; if it has no record the result is -1 even when later
// units have one.
int UnitListSide(const List<UnitState>& units) {
    const ListNode<UnitState>* first = ListAt(units, 1);
    if (first == nullptr || first->value.item == nullptr) {
        return -1;
    }
    return SideOfForce(first->value.item->force);
}
