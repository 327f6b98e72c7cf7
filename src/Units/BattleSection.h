#pragma once
// The record codes of the battle file's sections, in the order they are written.
namespace BattleSection {
enum : int {
    End = 0,
    Unit = 1,
    Reinforcement = 2,
    LostLeader = 3,
    Release = 4,
    Arrived = 5,
    HexWord = 6,
    Objective = 7,
    Spotted = 8,
    Casualties = 9,
    Breastworks = 10,
    Bridge = 11,
    Removed = 12,
    Eliminated = 13,
    Fortification = 14,
    SupplySource = 15,
    UnitList = 16,
    Withdrawal = 17,
};
} // namespace BattleSection
