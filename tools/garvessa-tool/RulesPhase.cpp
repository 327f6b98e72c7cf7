// garvessa-tool rules run: next (the shell's Turn > Next) and place N X Y
// (an arrived group of the side to move).
#include "RulesPhase.h"

#include <algorithm>
#include <utility>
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

// The map's other hexes, nearest to `from` first, in scan order among equals.
std::vector<Hex> ByDistance(const Control& engine, const Hex& from) {
    // The pairs are collected x by x, then y by y, and the stable sort keeps that order among
    // equal distances, so the same battle gives the same sequence on each run. The distance is
    // stored with the hex, so it is worked out once per hex and not at each comparison.
    std::vector<std::pair<int, Hex>> hexes;
    for (int x = 0; x < engine.Width(); ++x) {
        for (int y = 0; y < engine.Height(); ++y) {
            const int d = HexDistance(from, Hex(x, y));
            if (d > 0) {
                hexes.emplace_back(d, Hex(x, y));
            }
        }
    }
    std::stable_sort(hexes.begin(), hexes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Hex> order;
    order.reserve(hexes.size());
    for (const auto& entry : hexes) {
        order.push_back(entry.second);
    }
    return order;
}

// The hex is set on a copy, so a refusal leaves the waiting group with its own hex for the next
// attempt. An empty refusal means success; the node is then taken off the list, and the caller
// must not use it again.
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
    // Checked before the phase advances, so a refused next leaves the phase and the selection as
    // they were.
    if (engine.HasArrivalsToPlace()) {
        return {false, "Arrived reinforcements wait to be placed\n", ""};
    }
    // No further phase: the result has the status "ended", which PrintResult shows in place of
    // "refused".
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
    // Copied before the placing, which removes the node on success; the text below still needs the
    // group's units.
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

// NextPhase fills five lists besides its report. The callers here need only the text, so the lists
// are dropped on return.
CharString PhaseWork(Control& engine) {
    List<Hex> hexes;
    List<Hex> routPath;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    return engine.NextPhase(hexes, routPath, arrivals, released, withdrawn);
}

std::string PlaceArrivedGroup(Control& engine, int number, const Hex& hex) {
    // This text stands when the number matches no group; otherwise PlaceAt overwrites it, with ""
    // on success.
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
    // A copy, because the node is gone once the group is placed or dropped, and the returned line
    // still names its units.
    const UnitStack group = node->value;
    std::string refusal;
    // The bounds test comes first, so a group whose own hex lies off the map is never tried there
    // and goes straight to the search.
    if (engine.InBounds(group.hex.x, group.hex.y) && PlaceAt(engine, node, group.hex, refusal)) {
        return GroupText("placed", group, group.hex);
    }
    // The group's own hex is missing from this order, having been tried above. Each refused
    // attempt leaves the node in the list, so the same node serves for the next hex.
    for (const Hex& hex : ByDistance(engine, group.hex)) {
        if (PlaceAt(engine, node, hex, refusal)) {
            return GroupText("placed", group, hex);
        }
    }
    // No hex takes it: dropped, so that the battle can go on.
    ListRemove(engine.ArrivedList(-1), node);
    return GroupText("not placed", group, group.hex);
}

} // namespace rules_tool
