#pragma once
// The tool tips of the optional rules: each rule's mask value maps to the id
// of its text (1700 + its bit), and the texts are kept by id.
#include <cstdint>
#include <map>
#include <string>

// Filled on first use; the rule dialog reads it for its tool tips.
const std::map<std::uint32_t, int>& RuleHelpMap();
// The text of a string id of the map; "" for any other id.
std::string RuleHelpText(int id);
