#pragma once
// A battle for the melee tests: a defending hex D with an attacking hex H
// below it, the bundled parameters, and the clock fixed so that every die
// of a melee repeats. The battle can be told that an A/I plays with fog of
// war.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "src/Ai/Control.h"

namespace testing_support {

// French (force 1, side 0), brigade 1: 1.1 leader "General Briand",
// 1.2 line infantry (600), 1.3 light infantry with rifles (600), 1.4
// hussars (400), 1.5 dragoons (400), 1.6 battery (8 guns), 1.7 guard
// infantry of quality 2 (600), 1.8 cuirassiers (400), 1.9 cossacks (400);
// 2 supply "Train"; cavalry is placed mounted. British (force 0, side 1): 3.1 leader "General
// Hale", 3.2 "Coldstream" (700, quality 5), 3.3 light dragoons (400); 4 supply "Wagons". Prussian
// (force 2, side 1): 5.1 "Fusiliers" (600).
extern const char* const kMeleeOrderOfBattle;

class FogControl : public Control {
public:
    bool IsAIFogOfWar(int side) const override { return (side == 0 || side == 1) && fog; }
    bool fog = false;
};

class MeleeBattle {
public:
    MeleeBattle();
    ~MeleeBattle();
    MeleeBattle(const MeleeBattle&) = delete;
    MeleeBattle& operator=(const MeleeBattle&) = delete;

    // A unit of the record in the hex, facing `facing`, with flags set.
    UnitState& Put(const char* path, const Hex& hex, Direction facing, std::uint32_t set = 0);
    // In H facing D, and in D facing H.
    UnitState& Attacker(const char* path, std::uint32_t set = 0);
    UnitState& Defender(const char* path, std::uint32_t set = 0);
    UnitSelection All(const Hex& hex) const;
    // Begins the melee against D and commits every unit of H: "" or the refusal.
    CharString Declare();
    // The saved battle with the declared marks of every hex.
    std::string State();
    // The casualty tables give exactly `perThousand` of a force.
    void FixCasualties(int perThousand);
    int Count(const Hex& hex) const { return ListCount(engine->stacks(hex.x, hex.y)); }
    UnitState& Unit(const Hex& hex, int position) {
        return ListAt(engine->stacks(hex.x, hex.y), position)->value;
    }

    std::unique_ptr<FogControl> engine;
    const Hex D{3, 3};
    const Hex H{3, 4};
};

class MeleeTest : public ::testing::Test, public MeleeBattle {};

} // namespace testing_support
