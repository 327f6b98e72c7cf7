/*
 * Checks how the rotor machine in the shared process state is seeded from a map and a key, and how
 * a map's checksum reacts to edits. The seed is judged by passing one text through that machine
 * and through a second one set up by hand, and the checksum by the difference a known edit makes.
 */
#include "src/Units/MapDescrambler.h"

#include <gtest/gtest.h>

#include "common/addons/lib/ProcessState.h"

namespace {

class MapDescramblerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

std::string Scramble(RotorMachine& machine) {
    return machine.TranslateText("wwffvv  eexx");
}

TEST_F(MapDescramblerTest, SeedIsTheSizePlusTheKeyTextsSignedCharacters) {
    const Map map(3, 4);
    RotorMachine expected;
    // With 'a' as 97 and 'b' as 98 the seed is 201. Read as unsigned, the last character would
    // make it 457.
    expected.Setup(3u + 4u + 'a' + 'b' - 1u); // "\xff" counts as -1
    SeedMapDescrambler(map, "ab\xff");
    EXPECT_EQ(Scramble(GetProcessState().rotorMachine), Scramble(expected));
    ClearMapDescrambler();
    EXPECT_EQ(Scramble(GetProcessState().rotorMachine), "wwffvv  eexx");
    // Seeded again after use, with the same key or after another, it starts afresh.
    for (const char* before : {"ab\xff", "other"}) {
        SeedMapDescrambler(map, before);
        Scramble(GetProcessState().rotorMachine);
        SeedMapDescrambler(map, "ab\xff");
        RotorMachine fresh;
        fresh.Setup(3u + 4u + 'a' + 'b' - 1u);
        EXPECT_EQ(Scramble(GetProcessState().rotorMachine), Scramble(fresh)) << before;
    }
}

TEST_F(MapDescramblerTest, ChecksumFollowsTerrainAndFeaturesButNotElevation) {
    Map map(120, 120);
    const std::int32_t empty = MapChecksum(map);
    EXPECT_TRUE(map.AcceptSize(empty)) << "the size table is empty: every map is accepted";
    map.SetElevationLevel(5, 5, 9);
    EXPECT_EQ(MapChecksum(map), empty);
    map.SetTerrain(5, 5, kField); // 10 in place of 1
    EXPECT_EQ(MapChecksum(map), empty + 9);
    map.CellAt(5, 5).SetFeature(DirectionSet(Direction::Up | Direction::Down), kHedge);
    EXPECT_EQ(MapChecksum(map), empty + 9 + 9);
    // Map(1, 2) is one higher and holds one more clear hex worth 1, so its sum is 2 greater.
    EXPECT_EQ(MapChecksum(Map(1, 1)) - MapChecksum(Map(1, 2)), -2) << "size and one more cell";
}

} // namespace
