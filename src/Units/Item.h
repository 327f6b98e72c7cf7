#pragma once
// A record of the order of battle: a formation (CompoundItem), a Leader, a
// combat unit (UnitItem), supply (SupplyType) or a Ship. Records form a tree
// owned by the OrderOfBattle; every unit on the map points to one of them.
#include "common/addons/lib/CharString.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class CompoundItem;
class Item;

using ItemList = std::vector<Item*>;

// What Item::Kind returns: a formation its level, then the other records.
enum ItemKind : int {
    kArmy = 0,
    kWing = 1,
    kCorps = 2,
    kDivision = 3,
    kBrigade = 4,
    kLeaderKind = 5,
    kUnitKind = 6,
    kSupplyKind = 7,
    kShipKind = 8,
};

// UnitItem types.
enum UnitType : int {
    kInfantry = 0,
    kArtillery = 1,
    kCavalry = 2,
    kHorseArtillery = 3,
};

class Item {
public:
    Item(int nation, int force, CompoundItem* parent, bool scaled);
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    int nation; // nation code 0..5 ("French" .. "Spanish")
    int force;  // force index 0..5 the record belongs to
    CharString name;
    int value = 0; // the file's spare value of the record's line
    bool scaled;   // strengths came from an old file in scaled form

    CompoundItem* Parent() const { return parent_; }
    // 0-based place among the parent's children (or the top-level records);
    // -1 before the record is taken over.
    int Place() const { return place_; }

    virtual int Kind() const = 0;
    // Reads the rest of the record's lines (after its code) from the file.
    virtual bool Read(std::istream& in) = 0;
    // Writes the record's lines, indented one tab per depth.
    virtual void Write(std::ostream& out, int depth) const = 0;
    virtual int ExtraValue() const { return 0; }
    // The record a dotted path leads to from here; `rest` is the text after
    // this record's own index and its ".". Null when the path leads nowhere.
    virtual Item* Resolve(std::string_view rest);
    // Appends the non-formation records of this subtree.
    virtual void CollectLeaves(ItemList& list);
    // Appends the formations of this subtree.
    virtual void CollectFormations(ItemList& list);
    // Appends the records whose names contain `text`, letter case ignored.
    virtual void CollectByName(std::string_view text, ItemList& list);
    // Appends the leaders of this subtree that belong to `side`.
    virtual void CollectLeaders(int side, ItemList& list);
    virtual int Strength() const { return 0; }
    virtual int Quality() const { return 0; }
    virtual char WeaponCode() const { return ' '; }
    virtual int UnitType() const { return -1; }
    virtual bool IsArtillery() const { return false; }
    virtual bool IsLightCavalry() const { return false; }
    virtual Item* Commander() const { return nullptr; }
    virtual bool IsLeaderOrUnit() const { return false; }
    virtual bool HasLeader() const { return false; }
    virtual bool IsLight() const { return false; }
    virtual bool IsMilitiaOrCossack() const { return false; }
    virtual bool IsPioneer() const { return false; }
    virtual bool IsGuard() const { return false; }
    virtual bool IsTwoRankLine() const { return false; }
    virtual bool IsRestricted() const { return false; }
    virtual bool IsFanatical() const { return false; }
    virtual bool IsSkirmisherUnit() const { return false; }
    virtual bool IsDragoon() const { return false; }
    virtual bool IsEmplaced() const { return false; }

    // True when `record` is this one or lies below it.
    bool IsAncestorOf(const Item* record) const;
    bool IsFirstChild() const;
    bool IsSecondChild() const;
    bool IsFormation() const { return Kind() <= kBrigade; }

protected:
    // Reads the record's name: the rest of the line after one blank.
    bool ReadName(std::istream& in);
    // The record's line start: the indent and the code.
    static void WriteIndent(std::ostream& out, int depth);

private:
    friend class CompoundItem;
    friend class OrderOfBattle;
    CompoundItem* parent_;
    int place_ = -1;
};

// A new record for a file code ("A" .. "B" formations, "L", "U", "S", "G");
// null for any other code.
std::unique_ptr<Item> CreateItemForCode(int nation, int force, std::string_view code,
                                        CompoundItem* parent, bool scaled);

// "name, parent name, ..., top name".
CharString ItemFullName(const Item& record);
