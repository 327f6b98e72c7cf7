#pragma once
// The engine layer of the command chain and undisorder: at the start of a
// player turn the leaders of the side to move are linked to their superiors,
// checked for distance and rated, and disordered units recover by a roll
// against the rating of a leader in range. It also answers the command
// radius the map display draws.
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Rules/Supply.h"

class Command : public Supply {
public:
    Command();
    ~Command() override;

    // One leader of the chain: the leader, its hex and the formation of the
    // nearest leader above it (null at the top).
    struct Entry {
        UnitState* leader = nullptr;
        Hex hex;
        const Item* superior = nullptr;
    };

    // The chain is built, checked and rated, then the disordered units of
    // the side to move take their undisorder rolls. Hexes of recovered units
    // are added once; the text is the procedure's paragraph.
    CharString Undisorder(List<Hex>& hexes);
    // The same pass at a new battle; its text and hexes are dropped.
    void InitialCommandCheck();

    // The command distance of the unit's effective commander, by the echelon
    // and force of its formation; 0 when none is drawn: the unit is no
    // commanding leader and `anyUnit` is false, or it has no formation.
    int CommandRadius(const UnitState& unit, bool anyUnit) const;
    // The rating of a leader in reach that commands the unit (0 when he is
    // disordered, or the unit is in command only through a senior leader at
    // most one hex away); the unit's out-of-command flag follows.
    int InCommand(UnitState& unit, const Hex& hex);
    // Rates a leader with the bonus passed down to him; returns the bonus he
    // passes on. `count` is the running count of leaders tested.
    int LeaderRating(UnitState& leader, const Hex& hex, int bonus, int count);

    // The leaders of the same formation found twice, on the map or in the
    // reinforcement lists: "The following leaders are duplicate:" and a line
    // per pair; "" when there is none.
    CharString ReportDuplicateLeaders() const;
    // Each later leader of the same formation as an earlier one, as pairs.
    std::vector<std::pair<const UnitState*, const UnitState*>> FindDuplicateLeaders() const;

protected:
    // The steps of Undisorder, in their order.
    void CollectLeaders();
    void LinkSuperiors();
    void CheckCommandChain();
    CharString UndisorderReport(List<Hex>& hexes);

    // Built by each pass and emptied after it, so no entry outlives the
    // units it points to.
    std::vector<Entry> commandList;

private:
    // The first entry that directly commands the unit and reaches its hex.
    const Entry* CommanderInReach(const UnitState& unit, const Hex& hex) const;
    // Checks the entries under `superior` (at `from`), depth first.
    void CheckSubordinates(const Item* superior, const Hex& from, int bonus, int& count);
    // A senior leader of the unit's side in or next to its hex: a leader of an
    // Army, Wing or Corps formation, or the commander of its division.
    Hex SeniorLeaderNear(const UnitState& unit, const Hex& hex) const;

    // The entries of each leader's formation and of each superior, in list
    // order, so that no step compares every entry with every other.
    std::unordered_map<const Item*, std::vector<std::size_t>> byFormation_;
    std::unordered_map<const Item*, std::vector<std::size_t>> bySuperior_;
    // Formations whose subordinates the running check has taken up.
    std::unordered_set<const Item*> expanded_;
};
