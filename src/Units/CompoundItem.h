#pragma once
// A formation: army, wing, corps, division or brigade, owning its children.
// The first child, when it is a Leader, is the formation's commander.
#include "src/Units/Item.h"

#include <memory>
#include <vector>

class CompoundItem : public Item {
public:
    // level: kArmy .. kBrigade.
    CompoundItem(int level, int nation, int force, CompoundItem* parent, bool scaled);

    const int level;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    // 0-based; null out of range.
    Item* Child(int index) const;
    // Takes the child over and makes this its parent.
    Item* AddChild(std::unique_ptr<Item> child);

    int Kind() const override { return level; }
    // The name, "Begin", child records of lower echelons, "End".
    bool Read(std::istream& in) override;
    void Write(std::ostream& out, int depth) const override;
    Item* Resolve(std::string_view rest) override;
    void CollectLeaves(ItemList& list) override;
    void CollectFormations(ItemList& list) override;
    void CollectByName(std::string_view text, ItemList& list) override;
    void CollectLeaders(int side, ItemList& list) override;
    Item* Commander() const override { return Child(0); }
    bool HasLeader() const override;

private:
    std::vector<std::unique_ptr<Item>> children_;
    // Kept by AddChild: asked once per unit by the command checks, a scan of
    // a large formation's children would make them quadratic.
    bool hasLeader_ = false;
};

// The file code of a formation level ('A' .. 'B'); '?' for another value.
char FormationCode(int level);
