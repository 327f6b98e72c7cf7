/*
 * Supplies the default behaviour of a record without children, the walks up the parent chain, and
 * the factory that turns a file code into a record. The Collect methods append to the caller's
 * list and never clear it, so one list can gather from several records. The defaults treat a
 * record as a leaf: it collects itself, and has no formations or leaders to offer.
 */
#include "src/Units/Item.h"

#include "src/Base/Phase.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/Leader.h"
#include "src/Units/Ship.h"
#include "src/Units/SupplyType.h"
#include "src/Units/TextInput.h"
#include "src/Units/UnitItem.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>

Item::Item(int nation, int force, CompoundItem* parent, bool scaled)
    : nation(nation), force(force), scaled(scaled), parent_(parent) {}

Item::~Item() = default;

// With no children to descend to, the rest of the path is ignored and the record itself is the
// answer.
Item* Item::Resolve(std::string_view) {
    return this;
}

void Item::CollectLeaves(ItemList& list) {
    list.push_back(this);
}

void Item::CollectFormations(ItemList&) {}

namespace {

bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle) {
    // The cast is needed because tolower is undefined for negative char values other than EOF,
    // which accented letters can yield.
    auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    // An empty name searched for an empty text also ends at end(), so the second test is what
    // makes an empty text match every name.
    return it != haystack.end() || needle.empty();
}

} // namespace

void Item::CollectByName(std::string_view text, ItemList& list) {
    if (ContainsIgnoringCase(name.View(), text)) {
        list.push_back(this);
    }
}

void Item::CollectLeaders(int, ItemList&) {}

bool Item::IsAncestorOf(const Item* record) const {
    // The walk starts at the record itself, so a record counts as its own ancestor; null gives
    // false.
    for (const Item* p = record; p != nullptr; p = p->Parent()) {
        if (p == this) {
            return true;
        }
    }
    return false;
}

bool Item::IsFirstChild() const {
    // The count is checked before Child(0) is asked for. A top-level record has no parent and is
    // never a first child.
    return parent_ != nullptr && parent_->ChildCount() >= 1 && parent_->Child(0) == this;
}

bool Item::IsSecondChild() const {
    return parent_ != nullptr && parent_->ChildCount() >= 2 && parent_->Child(1) == this;
}

bool Item::ReadName(std::istream& in) {
    return ReadLineRest(in, name);
}

void Item::WriteIndent(std::ostream& out, int depth) {
    for (int i = 0; i < depth; ++i) {
        out << '\t';
    }
}

std::unique_ptr<Item> CreateItemForCode(int nation, int force, std::string_view code,
                                        CompoundItem* parent, bool scaled) {
    // The code must be exactly one character, and capital: "a", "AB" and an empty code all give
    // null. The caller owns the new record; parent is only passed on to its constructor.
    if (code.size() != 1) {
        return nullptr;
    }
    switch (code[0]) {
    case 'A':
        return std::make_unique<CompoundItem>(kArmy, nation, force, parent, scaled);
    case 'W':
        return std::make_unique<CompoundItem>(kWing, nation, force, parent, scaled);
    case 'C':
        return std::make_unique<CompoundItem>(kCorps, nation, force, parent, scaled);
    case 'D':
        return std::make_unique<CompoundItem>(kDivision, nation, force, parent, scaled);
    case 'B':
        return std::make_unique<CompoundItem>(kBrigade, nation, force, parent, scaled);
    case 'L':
        return std::make_unique<Leader>(nation, force, parent, scaled);
    case 'U':
        return std::make_unique<UnitItem>(nation, force, parent, scaled);
    case 'S':
        return std::make_unique<SupplyType>(nation, force, parent, scaled);
    case 'G':
        return std::make_unique<Ship>(nation, force, parent, scaled);
    default:
        return nullptr;
    }
}

CharString ItemFullName(const Item& record) {
    CharString text = record.name;
    // Names are joined from the record upwards, so a battalion reads as "battalion, brigade,
    // division". An empty name still leaves its comma.
    for (const Item* p = record.Parent(); p != nullptr; p = p->Parent()) {
        text += ", ";
        text += p->name;
    }
    return text;
}
