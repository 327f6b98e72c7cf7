#pragma once
// Our bundled content, read straight from data/ in the source tree: the
// standard parameter file and the order of battle of the first map.
#include <filesystem>
#include <string>

class OrderOfBattle;
class Parameters;

namespace testing_support {

// data/<relative> in the source tree.
std::filesystem::path BundledFile(const std::filesystem::path& relative);

// "Data/standard.par", reset for `nations` forces; fails the calling test
// (a fatal gtest failure) when the file does not read.
void LoadBundledParameters(Parameters& parameters, int nations = 3);

// "OOBs/Vesne.oob"; fails the calling test when it does not read.
void LoadBundledOrderOfBattle(OrderOfBattle& oob);

} // namespace testing_support
