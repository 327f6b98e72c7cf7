#pragma once
// The forces of a battle: the top-level records of the order-of-battle file
// with their trees, and per force index 0..5 its nation and top record. The
// engine's Forces layer holds one and fills it from the order-of-battle file
// (OrderOfBattleFile.h) in every battle read. Collections hand out records
// the order of battle keeps owning.
#include "src/Units/Item.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

inline constexpr int kMaxForces = 6;

class OrderOfBattle {
public:
    OrderOfBattle();
    ~OrderOfBattle();
    OrderOfBattle(const OrderOfBattle&) = delete;
    OrderOfBattle& operator=(const OrderOfBattle&) = delete;

    int version = 2;     // version of the file read
    int nationCount = 0; // number of forces, at most kMaxForces

    // Deletes every record; no forces remain.
    void Clear();
    // The force index of a nation code 0..5, given in order of first
    // appearance: the first nation gets 1, the second 0, then 2, 3, 4, 5.
    // -1 for a code out of range.
    int AddNation(int nationCode);
    // Nation code of a force index; -1 when the force does not exist.
    int NationOfForce(int force) const;
    // The name of the force's nation, "Unknown" when it has none.
    const char* NationName(int force) const;

    // Takes a top-level record over; it becomes its force's top record when
    // the force has none yet, or has only a record that is no formation.
    Item* AddTopLevel(std::unique_ptr<Item> record);
    int TopLevelCount() const { return static_cast<int>(topLevel_.size()); }
    // 0-based; null out of range.
    Item* TopLevel(int index) const;
    // The force's top record; null when none.
    Item* TopRecord(int force) const;

    // "2.1.3": the 1-based child indices from the top-level list down to the
    // record; "0" when it is not in the tree.
    std::string ItemPath(const Item* record) const;
    // The record of a dotted path; null for "0", a text that does not start
    // with a number, or an index past the end.
    Item* FindItemByPath(std::string_view path) const;

    // Each empties the list first, then walks every top-level record.
    void CollectUnits(ItemList& list) const;
    void FindByName(std::string_view text, ItemList& list) const;
    void CollectFormations(ItemList& list) const;
    void CollectLeaders(int side, ItemList& list) const;

private:
    std::vector<std::unique_ptr<Item>> topLevel_;
    std::array<Item*, kMaxForces> topRecord_{};
    std::array<int, kMaxForces> nationCode_{};
};

// "French", "British", "Prussian", "Russian", "Austrian", "Spanish";
// "Unknown" for another code.
const char* NationCodeName(int nationCode);
// The nation code of a nation word; -1 when it names none.
int NationCodeOfName(std::string_view word);
