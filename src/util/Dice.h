#pragma once
// The random-number front of the rules: uniform draws and dice from either
// global generator, and the per-action seed that makes a unit action's roll a
// function of the situation (the same within one calendar week).
#include <cstdint>

// (0-based day of the year of the clock's local date) / 7 + 1: 1..53.
int WeekOfYear();

// A draw in [0, 1) of the global RandomMTW (flag true) or the global RandomSC.
double RandomUniform(bool useMtw);

// 1..n: the integer part of RandomUniform(useMtw) * n + 1.
int RollDie(int n, bool useMtw);

// Seeds the global RandomMTW (flag true) or the global RandomSC.
void SetRandomSeed(std::uint32_t seed, bool useMtw);

// What an action seed takes from the acting unit.
struct ActionSeedUnit {
    const char* commanderName = nullptr; // the unit's commander name text
    int strength = 0;
    int fatiguePoints = 0;
    std::uint32_t flags = 0;
};

// WeekOfYear() + extra + HashString(commander name) + PairKey(strength, fatigue)
// + PairKey(x1, y1) + PairKey(x2, y2) + flags, modulo 2^32.
std::uint32_t ActionSeed(const ActionSeedUnit& unit, int x1, int y1, int x2, int y2,
                         std::uint32_t extra);
