#pragma once
// Small maps built in code for the tests.
#include "src/Base/Map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

// 8 x 6 hexes with every terrain, levels 0 to 35, a ford, each of the twelve
// hexside features (Embank and Fort on one side only), and four labels, one
// on the far corner and one with an empty text.
Map MakeSampleMap();

// The label texts in list order.
std::vector<std::string> LabelTexts(const Map& map);

// Every cell, the size, elevation base and step, and the labels equal.
::testing::AssertionResult SameMap(const Map& a, const Map& b);

} // namespace testing_support
