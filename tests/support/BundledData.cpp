/*
 * Finds the data files shipped in the source tree and loads the standard parameters and an order
 * of battle from them for tests.
 */
#include "tests/support/BundledData.h"

#include "src/Units/OrderOfBattle.h"
#include "src/Units/OrderOfBattleFile.h"
#include "src/Units/ParameterFile.h"
#include "src/Units/Parameters.h"

#include <fstream>
#include <gtest/gtest.h>

namespace testing_support {

std::filesystem::path BundledFile(const std::filesystem::path& relative) {
    return std::filesystem::path(GARVESSA_SOURCE_DIR) / "data" / relative;
}

// The parameters are reset to the given number of nations before reading. A failed ASSERT returns
// from this function only, so the calling test goes on unless it checks for fatal failures.
void LoadBundledParameters(Parameters& parameters, int nations) {
    parameters.Reset(nations);
    std::ifstream in(BundledFile("Data/standard.par"), std::ios::binary);
    std::string error;
    ASSERT_TRUE(in) << "cannot open Data/standard.par";
    ASSERT_TRUE(ReadParameterFile(in, parameters, &error)) << error;
}

void LoadBundledOrderOfBattle(OrderOfBattle& oob) {
    std::ifstream in(BundledFile("OOBs/Vesne.oob"), std::ios::binary);
    std::string error;
    ASSERT_TRUE(in) << "cannot open OOBs/Vesne.oob";
    ASSERT_TRUE(ReadOrderOfBattle(in, oob, &error)) << error;
}

} // namespace testing_support
