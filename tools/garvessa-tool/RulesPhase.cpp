// garvessa-tool rules run: next (the shell's Turn > Next) and place N X Y
// (an arrived group of the side to move).
#include "RulesPhase.h"

#include <algorithm>
#include <vector>

#include "RulesCommand.h"
#include "RulesVerbs.h"
#include "src/Ai/Control.h"
#include "src/util/HexGeometry.h"

namespace rules_tool {

namespace {

// Where the group's units went, for the line after a placement.
std::string GroupText(const char* what, const UnitStack& group, const Hex& hex) {
    std::string text = what + std::string(LocationText(hex.x, hex.y).View()) + ":";
    const char* separator = " ";
    for (const UnitState& unit : group.units) {
        text += separator;
        text += unit.item != nullptr ? unit.item->name.c_str() : "?";
        separator = ", ";
    }
    return text + "\n";
}

// The map's hexes at distance d from `from`, in scan order.
std::vector<Hex> Ring(const Control& engine, const Hex& from, int d) {
    std::vector<Hex> ring;
    for (int x = std::max(0, from.x - d); x <= std::min(engine.Width() - 1, from.x + d); ++x) {
        for (int y = std::max(0, from.y - d); y <= std::min(engine.Height() - 1, from.y + d); ++y) {
            if (HexDistance(from, Hex(x, y)) == d) {
                ring.emplace_back(x, y);
            }
        }
    }
    return ring;
}

// The farthest any hex of the map lies from `from`.
int Reach(const Control& engine, const Hex& from) {
    // Corners, with a margin for the odd columns.
    const int right = engine.Width() - 1;
    const int bottom = engine.Height() - 1;
    return std::max({HexDistance(from, Hex(0, 0)), HexDistance(from, Hex(right, 0)),
                     HexDistance(from, Hex(0, bottom)), HexDistance(from, Hex(right, bottom))}) +
           2;
}

bool PlaceAt(Control& engine, ListNode<UnitStack>* node, const Hex& hex, std::string& refusal) {
    UnitStack group = node->value;
    group.hex = hex;
    List<UnitState> placementList;
    refusal = engine.PlaceReinforcementResult(group, placementList).View();
    if (!refusal.empty()) {
        return false;
    }
    ListRemove(engine.ArrivedList(-1), node);
    return true;
}

VerbResult Next(RunState& state, const tool::Args& words) {
    NoWords("next", words);
    Control& engine = state.engine;
    if (engine.HasArrivalsToPlace()) {
        return {false, "Arrived reinforcements wait to be placed\n", ""};
    }
    if (!engine.AdvancePhase()) {
        return {false, "", "ended"};
    }
    state.selection = UnitSelection();
    const CharString report = PhaseWork(engine);
    return {true, Lines(report) + "status: " + StatusLine(engine) + "\n", ""};
}

VerbResult Place(RunState& state, const tool::Args& words) {
    if (words.size() != 3) {
        throw Malformed("place needs N X Y");
    }
    const int number = ParseNumber(words[0]);
    const Hex hex = ParseHex(state.engine, words[1], words[2]);
    const int waiting = ListCount(state.engine.ArrivedList(-1));
    if (number < 1 || number > waiting) {
        throw Malformed("no arrived group " + words[0] + " (" + std::to_string(waiting) +
                        " waiting)");
    }
    const UnitStack group = ListAt(state.engine.ArrivedList(-1), number)->value;
    const std::string refusal = PlaceArrivedGroup(state.engine, number, hex);
    if (!refusal.empty()) {
        return {false, refusal + "\n", ""};
    }
    return {true, GroupText("placed", group, hex), ""};
}

const RegisterVerb next("next", Next);
const RegisterVerb place("place", Place);

} // namespace

std::string StatusLine(const Control& engine) {
    CharString text;
    engine.StatusText(text);
    return std::string(text.View());
}

CharString PhaseWork(Control& engine) {
    List<Hex> hexes;
    List<Hex> routPath;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    return engine.NextPhase(hexes, routPath, arrivals, released, withdrawn);
}

std::string PlaceArrivedGroup(Control& engine, int number, const Hex& hex) {
    std::string refusal = "No arrived group to place";
    ListNode<UnitStack>* node = number >= 1 ? ListAt(engine.ArrivedList(-1), number) : nullptr;
    if (node != nullptr) {
        PlaceAt(engine, node, hex, refusal);
    }
    return refusal;
}

std::string PlaceFirstGroupNearby(Control& engine) {
    ListNode<UnitStack>* node = ListAt(engine.ArrivedList(-1), 1);
    if (node == nullptr) {
        return "";
    }
    const UnitStack group = node->value;
    std::string refusal;
    if (engine.InBounds(group.hex.x, group.hex.y) && PlaceAt(engine, node, group.hex, refusal)) {
        return GroupText("placed", group, group.hex);
    }
    // Ring by ring, so that a near hex is found without sorting the map.
    const int reach = Reach(engine, group.hex);
    for (int d = 1; d <= reach; ++d) {
        for (const Hex& hex : Ring(engine, group.hex, d)) {
            if (PlaceAt(engine, node, hex, refusal)) {
                return GroupText("placed", group, hex);
            }
        }
    }
    // No hex takes it: dropped, so that the battle can go on.
    ListRemove(engine.ArrivedList(-1), node);
    return GroupText("not placed", group, group.hex);
}

} // namespace rules_tool
