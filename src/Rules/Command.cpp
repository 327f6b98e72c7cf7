/*
 * Checks the chain of command of the side to move and lets its disordered units recover.
 * Undisorder lists the commanding leaders, links each to the nearest formation above that has one,
 * rolls for them from the top down, and then rolls for the combat units with the ratings found.
 * These steps share commandList and its two indexes and must run in that order; the entries point
 * into the stacks, so they are dropped at the end. The search for duplicate leaders stands apart
 * and changes nothing.
 */
#include "src/Rules/Command.h"

#include <algorithm>
#include <map>

#include "src/Rules/ProcedureReport.h"
#include "src/Rules/RedrawHexes.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"
#include "src/util/HexGeometry.h"

using UnitRole::IsCombatUnit;
using UnitRole::IsLeader;

namespace {

// Upper limit of a rating: bonus 3 and item value 4 are stored as 6.
constexpr int MaxRating = 6;

} // namespace

Command::Command() = default;

Command::~Command() = default;

CharString Command::Undisorder(List<Hex>& hexes) {
    CollectLeaders();
    LinkSuperiors();
    CheckCommandChain();
    CharString text = UndisorderReport(hexes);
    commandList.clear();
    byFormation_.clear();
    bySuperior_.clear();
    return text;
}

void Command::InitialCommandCheck() {
    // The hexes to redraw and the report are thrown away; the flags, ratings and recoveries stay.
    List<Hex> hexes;
    Undisorder(hexes);
}

void Command::CollectLeaders() {
    commandList.clear();
    ForEachSideHex(side, [&](const Hex& hex) {
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            if (!IsLeader(unit)) {
                continue;
            }
            // Cleared for every leader, commanding or not. LeaderRating sets Disordered again for
            // those whose roll fails.
            unit.flags &= ~UnitFlag::Disordered;
            unit.flags2 &= ~UnitFlag::NewDisorder2;
            if (unit.IsCommandingLeader()) {
                commandList.push_back(Entry{&unit, hex, nullptr});
            }
        }
    });
}

void Command::LinkSuperiors() {
    byFormation_.clear();
    bySuperior_.clear();
    // Filled completely before the links are made, because a superior may come later in the list
    // than its subordinate.
    for (std::size_t i = 0; i < commandList.size(); ++i) {
        byFormation_[commandList[i].leader->Formation()].push_back(i);
    }
    // The closest strict ancestor among the entries' formations is the first
    // one met on the way up.
    for (std::size_t i = 0; i < commandList.size(); ++i) {
        Entry& entry = commandList[i];
        entry.superior = nullptr;
        // Starts at the parent, so leaders of one formation are not each other's superior. If a
        // brigade's division has no entry but its corps does, the brigade hangs on the corps.
        for (const Item* up = entry.leader->Formation()->Parent(); up != nullptr;
             up = up->Parent()) {
            if (byFormation_.count(up) != 0) {
                entry.superior = up;
                break;
            }
        }
        // Entries without a superior gather under the null key, where CheckCommandChain starts.
        bySuperior_[entry.superior].push_back(i);
    }
}

void Command::CheckCommandChain() {
    int count = 1;
    expanded_.clear();
    // The hex is a filler: without a superior no distance is measured.
    CheckSubordinates(nullptr, Hex(-1, -1), 0, count);
    expanded_.clear();
}

// Works depth first: a leader is rated before those below it, since its roll decides the bonus
// they get. `count` is shared by the whole chain and gives each roll its own number.
void Command::CheckSubordinates(const Item* superior, const Hex& from, int bonus, int& count) {
    const auto found = bySuperior_.find(superior);
    if (found == bySuperior_.end()) {
        return;
    }
    for (std::size_t i : found->second) {
        Entry& entry = commandList[i];
        // A copy for each entry, so one leader's failed roll or distance does not touch the others
        // under the same superior.
        int passed = bonus;
        const int reach =
            superior == nullptr ? 0 : parameters.LeaderDistance(superior->Kind(), superior->force);
        // A reach of 0 means no limit. Beyond it the leader loses only the bonus from above; it is
        // still rated, and its own subordinates are still checked.
        if (reach != 0 && HexDistance(entry.hex, from) > reach) {
            entry.leader->flags |= UnitFlag::OutOfCommand;
            passed = 0;
        } else {
            entry.leader->flags &= ~UnitFlag::OutOfCommand;
        }
        passed = LeaderRating(*entry.leader, entry.hex, passed, count++);
        // A formation's subordinates are checked from its first leader only:
        // from every one of several leaders of a formation, a file could make
        // the chain's work grow with their product.
        const Item* own = entry.leader->Formation();
        if (expanded_.insert(own).second) {
            CheckSubordinates(own, entry.hex, passed, count);
        }
    }
}

// Stores the leader's rating and returns the bonus for the next level down. Bonus 1 and item value
// 3 at night give 1 + 2 = 3: a roll of 3 passes and returns 2, a roll of 4 disorders the leader
// and returns 0.
int Command::LeaderRating(UnitState& leader, const Hex& hex, int bonus, int count) {
    if (leader.Has(UnitFlag::Isolated)) {
        bonus = 0;
    }
    // Wide, so that a record's value at either end of int cannot overflow.
    long long base = leader.Has(UnitFlag::AnonymousLeader) ? 1 : leader.item->value;
    if (IsNight()) {
        --base;
    }
    // Never below 0: a rating of 0 fails every roll all the same, and the
    // strength field that holds it must stay a strength.
    leader.strength = static_cast<int>(std::clamp<long long>(bonus + base, 0, MaxRating));
    // Seeded for each leader from its place in the game and the running number, so the roll does
    // not hang on how many rolls came before it elsewhere.
    SetRandomSeed(ActionSeed(leader, hex.x, hex.y, turn, phase, static_cast<std::uint32_t>(count)),
                  true);
    if (leader.strength >= RollDie(6, true)) {
        return bonus + 1;
    }
    leader.flags |= UnitFlag::Disordered;
    return 0;
}

// `anyUnit` drops the demand for a commanding leader. CommanderInReach reads a result of 0 as
// unlimited, not as out of reach.
int Command::CommandRadius(const UnitState& unit, bool anyUnit) const {
    if (!anyUnit && !unit.IsCommandingLeader()) {
        return 0;
    }
    const Item* formation = unit.Formation();
    if (formation == nullptr || !formation->IsFormation()) {
        return 0;
    }
    return parameters.CommandDistance(formation->Kind(), formation->force);
}

// Returns what the unit's commander adds to its recovery roll, and settles its OutOfCommand flag
// on the way. A commander in reach gives his rating, a senior leader nearby keeps the unit in
// command but adds nothing, and with neither it is out of command.
int Command::InCommand(UnitState& unit, const Hex& hex) {
    if (const Entry* entry = CommanderInReach(unit, hex)) {
        unit.flags &= ~UnitFlag::OutOfCommand;
        UpdateObjectiveOwner(hex.x, hex.y);
        // A disordered commander still keeps the unit in command but lends no rating.
        return entry->leader->Has(UnitFlag::Disordered) ? 0 : entry->leader->strength;
    }
    const Hex senior = SeniorLeaderNear(unit, hex);
    if (senior != Hex(-1, -1)) {
        unit.flags &= ~UnitFlag::OutOfCommand;
        UpdateObjectiveOwner(senior.x, senior.y);
        return 0;
    }
    unit.flags |= UnitFlag::OutOfCommand;
    return 0;
}

const Command::Entry* Command::CommanderInReach(const UnitState& unit, const Hex& hex) const {
    // Every leader that directly commands the unit leads one formation above
    // it: only that formation's entries, in list order, need a look.
    for (const Item* up = unit.item != nullptr ? unit.item->Parent() : nullptr; up != nullptr;
         up = up->Parent()) {
        const auto found = byFormation_.find(up);
        if (found == byFormation_.end()) {
            continue;
        }
        for (std::size_t i : found->second) {
            const Entry& entry = commandList[i];
            if (!entry.leader->DirectlyCommandsParentOf(unit.item)) {
                continue;
            }
            const int radius = CommandRadius(*entry.leader, false);
            if (radius == 0 || radius >= HexDistance(entry.hex, hex)) {
                return &entry;
            }
        }
    }
    return nullptr;
}

Hex Command::SeniorLeaderNear(const UnitState& unit, const Hex& hex) const {
    const int own = SideOfHex(hex.x, hex.y);
    const auto holdsSenior = [&](const Hex& at) {
        if (SideOfHex(at.x, at.y) != own) {
            return false;
        }
        for (const UnitState& leader : stacks(at.x, at.y)) {
            const Item* formation = IsLeader(leader) ? leader.Formation() : nullptr;
            if (formation == nullptr || !formation->IsFormation()) {
                continue;
            }
            // Kinds up to kCorps help any unit of their side, whatever formation it belongs to; a
            // division's leader must be in command and have the unit below him.
            if (formation->Kind() <= kCorps ||
                (formation->Kind() == kDivision && leader.IsCommandingLeader() &&
                 formation->IsAncestorOf(unit.item))) {
                return true;
            }
        }
        return false;
    };
    // The unit's own hex comes first, then the neighbours in direction order. InCommand updates
    // the objective at the hex returned.
    if (holdsSenior(hex)) {
        return hex;
    }
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (Neighbour(d, hex.x, hex.y, n) && holdsSenior(n)) {
            return n;
        }
    }
    return Hex(-1, -1);
}

CharString Command::UndisorderReport(List<Hex>& hexes) {
    RedrawHexes redraw(hexes, Width(), Height());
    ProcedureTally tally;
    // By day even a unit without a commander has 1 to roll against; at night it has 0 and cannot
    // pass.
    const int dayBonus = IsNight() ? 0 : 1;
    ForEachSideHex(side, [&](const Hex& hex) {
        bool recovered = false;
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            if (!IsCombatUnit(unit)) {
                continue;
            }
            // Called before the test for disorder because it also sets OutOfCommand and updates
            // objectives, which units in good order need as well.
            const int value = InCommand(unit, hex) + dayBonus;
            if (!unit.Has(UnitFlag::Disordered)) {
                continue;
            }
            // Units with this flag recover without a roll, and neither reach nor mixed formations
            // are asked about.
            if (unit.flags2 & UnitFlag::NewDisorder2) {
                tally.Check();
                UndisorderUnit(unit);
                tally.Change();
                recovered = true;
                continue;
            }
            if (!DetachmentInReach(unit, hex) || HexHasMixedFormations(hex.x, hex.y)) {
                continue;
            }
            // Counted before seeding, so that the number in the seed takes in this unit.
            tally.Check();
            SetRandomSeed(ActionSeed(unit, hex.x, hex.y, turn, phase,
                                     static_cast<std::uint32_t>(tally.Checked())),
                          true);
            // A commander rated 3 gives 4 by day, so the unit recovers on a roll of 4 or less.
            if (value >= RollDie(6, true)) {
                UndisorderUnit(unit);
                tally.Change();
                recovered = true;
            }
        }
        if (recovered) {
            redraw.Add(hex);
        }
    });
    return tally.Paragraph(ReportVerb::Undisordered);
}

// Leaders on the map come first, column by column, then those among the reinforcements. The
// pointers returned lead into the stacks and the reinforcement list and hold only while these stay
// unchanged.
std::vector<std::pair<const UnitState*, const UnitState*>> Command::FindDuplicateLeaders() const {
    std::vector<const UnitState*> leaders;
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            for (const UnitState& unit : stacks(x, y)) {
                if (IsLeader(unit)) {
                    leaders.push_back(&unit);
                }
            }
        }
    }
    for (const ReinforcementEntry& entry : reinforcements) {
        for (const UnitState& unit : entry.stack.units) {
            if (IsLeader(unit)) {
                leaders.push_back(&unit);
            }
        }
    }
    // Grouped by formation, so the pairs are found without comparing every
    // leader with every other; then put in the leaders' order.
    std::map<const Item*, std::vector<std::size_t>> seen;
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        std::vector<std::size_t>& earlier = seen[leaders[i]->Formation()];
        // Each leader is paired with all earlier ones of its formation: leaders 0, 4 and 7 give
        // 0-4, 0-7 and 4-7. Those without a formation share the null key and are paired too.
        for (std::size_t first : earlier) {
            found.emplace_back(first, i);
        }
        earlier.push_back(i);
    }
    // Pairs arrive in order of their second leader; sorting puts 0-5 ahead of 2-3, which was found
    // earlier.
    std::sort(found.begin(), found.end());
    std::vector<std::pair<const UnitState*, const UnitState*>> pairs;
    for (const auto& [first, second] : found) {
        pairs.emplace_back(leaders[first], leaders[second]);
    }
    return pairs;
}

CharString Command::ReportDuplicateLeaders() const {
    CharString lines;
    for (const auto& [first, second] : FindDuplicateLeaders()) {
        lines += "   ";
        lines += CommanderName(*first);
        lines += " and ";
        lines += CommanderName(*second);
        lines += " in ";
        // Leaders paired under the null key have no formation to name, so the name stays empty.
        lines += first->Formation() != nullptr ? first->Formation()->name : CharString();
        lines += "\n";
    }
    // The lines are built first so that the heading appears only when there is a pair to list.
    if (lines.Length() == 0) {
        return CharString();
    }
    CharString text = "The following leaders are duplicate:\n";
    text += lines;
    return text;
}
