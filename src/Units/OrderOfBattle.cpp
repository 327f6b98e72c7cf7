/*
 * Owns the top-level records of a battle and answers lookups over their trees. AddNation gives a
 * nation its force index, AddTopLevel appends a record made for that force, and the path lookups
 * and collectors start from the list and leave what lies below to the Item methods. The per-force
 * top records are plain pointers into the owned list, good only until Clear.
 */
#include "src/Units/OrderOfBattle.h"

#include "src/Units/CompoundItem.h"
#include "src/Units/ItemPath.h"

namespace {

const char* const kNationNames[kMaxForces] = {"French",  "British",  "Prussian",
                                              "Russian", "Austrian", "Spanish"};

// Force index given to the k-th nation added.
const int kForceOrder[kMaxForces] = {1, 0, 2, 3, 4, 5};

} // namespace

OrderOfBattle::OrderOfBattle() {
    Clear();
}

OrderOfBattle::~OrderOfBattle() = default;

void OrderOfBattle::Clear() {
    topLevel_.clear();
    // The records these pointed to were deleted by the line above, so the pointers must go with
    // them.
    topRecord_.fill(nullptr);
    // A zero would mean French, so empty places need -1; the constructor calls Clear to get this
    // fill.
    nationCode_.fill(-1);
    nationCount = 0;
}

int OrderOfBattle::AddNation(int nationCode) {
    if (nationCode < 0 || nationCode >= kMaxForces) {
        return -1;
    }
    for (int force = 0; force < kMaxForces; ++force) {
        // A nation met again keeps its force, so all its records share one index.
        if (nationCode_[force] == nationCode) {
            return force;
        }
    }
    // Six codes and six forces: a new code always finds its place.
    const int force = kForceOrder[nationCount];
    nationCode_[force] = nationCode;
    // Raised only after the lookup above, which needs the count of earlier nations: the third
    // nation finds 2 there and gets force 2.
    ++nationCount;
    return force;
}

int OrderOfBattle::NationOfForce(int force) const {
    return force >= 0 && force < kMaxForces ? nationCode_[force] : -1;
}

const char* OrderOfBattle::NationName(int force) const {
    return NationCodeName(NationOfForce(force));
}

Item* OrderOfBattle::AddTopLevel(std::unique_ptr<Item> record) {
    // Taken before the move below empties the smart pointer.
    Item* added = record.get();
    // The size before the append is the record's own index, which ItemPath later checks against
    // the list.
    added->place_ = TopLevelCount();
    topLevel_.push_back(std::move(record));
    const int force = added->force;
    if (force >= 0 && force < kMaxForces) {
        Item*& top = topRecord_[force];
        // The first formation keeps the place: a later one does not displace it, but it does
        // displace a non-formation listed earlier.
        if (top == nullptr || (!top->IsFormation() && added->IsFormation())) {
            top = added;
        }
    }
    return added;
}

Item* OrderOfBattle::TopLevel(int index) const {
    if (index < 0 || index >= TopLevelCount()) {
        return nullptr;
    }
    return topLevel_[static_cast<size_t>(index)].get();
}

Item* OrderOfBattle::TopRecord(int force) const {
    return force >= 0 && force < kMaxForces ? topRecord_[force] : nullptr;
}

// Up the parent chain, each step checked against its parent's list, so a
// record outside this tree gives "0".
std::string OrderOfBattle::ItemPath(const Item* record) const {
    std::vector<int> places;
    const Item* node = record;
    for (; node != nullptr && node->Parent() != nullptr; node = node->Parent()) {
        if (node->Parent()->Child(node->Place()) != node) {
            return "0";
        }
        places.push_back(node->Place());
    }
    // The climb ends at a record without a parent, or at once for null; that record must also be
    // the one this list holds at its place.
    if (node == nullptr || TopLevel(node->Place()) != node) {
        return "0";
    }
    std::string path = std::to_string(node->Place() + 1);
    // Places were gathered from the record upwards, so they are read backwards: 2, 0 below
    // top-level place 1 gives "2.1.3".
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        path += '.';
        path += std::to_string(*place + 1);
    }
    return path;
}

Item* OrderOfBattle::FindItemByPath(std::string_view path) const {
    std::string_view rest;
    // Paths count from 1, so an index of 0 becomes -1 here, which TopLevel answers with null.
    Item* record = TopLevel(ReadPathIndex(path, rest) - 1);
    if (record == nullptr) {
        return nullptr;
    }
    if (!rest.empty() && rest.front() == '.') {
        return record->Resolve(rest.substr(1));
    }
    return record;
}

void OrderOfBattle::CollectUnits(ItemList& list) const {
    list.clear();
    for (const auto& record : topLevel_) {
        record->CollectLeaves(list);
    }
}

void OrderOfBattle::FindByName(std::string_view text, ItemList& list) const {
    list.clear();
    for (const auto& record : topLevel_) {
        record->CollectByName(text, list);
    }
}

void OrderOfBattle::CollectFormations(ItemList& list) const {
    list.clear();
    for (const auto& record : topLevel_) {
        record->CollectFormations(list);
    }
}

void OrderOfBattle::CollectLeaders(int side, ItemList& list) const {
    list.clear();
    for (const auto& record : topLevel_) {
        record->CollectLeaders(side, list);
    }
}

const char* NationCodeName(int nationCode) {
    return nationCode >= 0 && nationCode < kMaxForces ? kNationNames[nationCode] : "Unknown";
}

int NationCodeOfName(std::string_view word) {
    for (int code = 0; code < kMaxForces; ++code) {
        if (word == kNationNames[code]) {
            return code;
        }
    }
    return -1;
}
