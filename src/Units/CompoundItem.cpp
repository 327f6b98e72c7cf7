/*
 * Holds one formation of the order of battle, reads and writes it as nested Begin/End text, and
 * walks the tree below it. A formation owns its children, and AddChild is where they enter,
 * setting parent, place and the leader flag together. Read creates each child from its code and
 * lets it read its own record, so the recursion follows the nesting of the text. The collecting
 * methods append to the caller's list.
 */
#include "src/Units/CompoundItem.h"

#include "src/Base/Phase.h"
#include "src/Units/ItemPath.h"

#include <istream>
#include <ostream>

CompoundItem::CompoundItem(int level, int nation, int force, CompoundItem* parent, bool scaled)
    : Item(nation, force, parent, scaled), level(level) {}

Item* CompoundItem::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)].get();
}

Item* CompoundItem::AddChild(std::unique_ptr<Item> child) {
    child->parent_ = this;
    // The count before push_back is the child's index. The pointer returned stays good when the
    // vector grows, since that moves the owning pointers and not the items.
    child->place_ = ChildCount();
    hasLeader_ = hasLeader_ || child->Kind() == kLeaderKind;
    children_.push_back(std::move(child));
    return children_.back().get();
}

bool CompoundItem::Read(std::istream& in) {
    if (!ReadName(in)) {
        return false;
    }
    CharString token;
    token.Read(in);
    if (in.fail() || token != "Begin") {
        return false;
    }
    for (;;) {
        token.Read(in);
        if (in.fail()) {
            // The input ended inside the formation: the file is cut short.
            return false;
        }
        if (token == "End") {
            return true;
        }
        auto child = CreateItemForCode(nation, force, token.View(), this, scaled);
        // A child must be of a lower echelon: a division may stand in a corps, but a corps in a
        // corps ends the read with false. Children added before that stay.
        if (child == nullptr || child->Kind() <= level || !child->Read(in)) {
            return false;
        }
        AddChild(std::move(child));
    }
}

void CompoundItem::Write(std::ostream& out, int depth) const {
    WriteIndent(out, depth);
    out << FormationCode(level) << ' ' << name << '\n';
    WriteIndent(out, depth + 1);
    out << "Begin\n";
    for (const auto& child : children_) {
        child->Write(out, depth + 1);
    }
    WriteIndent(out, depth + 1);
    out << "End\n";
}

Item* CompoundItem::Resolve(std::string_view rest) {
    std::string_view after;
    const int index = ReadPathIndex(rest, after);
    // Paths count from 1: "2.3" takes the second child and hands it "3". An index of 0 becomes
    // Child(-1), which is null.
    Item* child = Child(index - 1);
    if (child == nullptr) {
        return nullptr;
    }
    if (!after.empty() && after.front() == '.') {
        return child->Resolve(after.substr(1));
    }
    return child;
}

void CompoundItem::CollectLeaves(ItemList& list) {
    for (const auto& child : children_) {
        child->CollectLeaves(list);
    }
}

void CompoundItem::CollectFormations(ItemList& list) {
    list.push_back(this);
    for (const auto& child : children_) {
        child->CollectFormations(list);
    }
}

void CompoundItem::CollectByName(std::string_view text, ItemList& list) {
    Item::CollectByName(text, list);
    for (const auto& child : children_) {
        child->CollectByName(text, list);
    }
}

void CompoundItem::CollectLeaders(int side, ItemList& list) {
    // A formation of another side is skipped together with everything below it.
    if (SideOfForce(force) != side) {
        return;
    }
    for (const auto& child : children_) {
        child->CollectLeaders(side, list);
    }
}

bool CompoundItem::HasLeader() const {
    return hasLeader_;
}

char FormationCode(int level) {
    static const char codes[] = {'A', 'W', 'C', 'D', 'B'};
    return level >= 0 && level <= kBrigade ? codes[level] : '?';
}
