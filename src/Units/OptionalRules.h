#pragma once
// Bits of the optional-rules word (the option "rules"): bit k, k = 1..27,
// switches rule k on; bit 0 and bits 28-31 are never set.
#include <cstdint>

namespace OptionalRule {
constexpr std::uint32_t LeaderCasualtyPoints = 0x2;
constexpr std::uint32_t RoutLimiting = 0x4;
constexpr std::uint32_t Isolation = 0x8;
// Play by phases (with manual defensive fire); without it a player turn is one phase.
constexpr std::uint32_t Phases = 0x10;
constexpr std::uint32_t PartialRetreats = 0x20;
constexpr std::uint32_t LineMovementRestriction = 0x40;
// A unit with steady friends on both flanks gains a point of morale.
constexpr std::uint32_t FlankMorale = 0x80;
constexpr std::uint32_t MeleeTerrain = 0x100;
constexpr std::uint32_t AveragedFireResults = 0x200;
constexpr std::uint32_t AveragedMeleeResults = 0x400;
constexpr std::uint32_t TargetDensity = 0x800;
constexpr std::uint32_t ColumnPassThroughFire = 0x1000;
// A unit may leave one enemy zone of control for another.
constexpr std::uint32_t WeakZoneOfControl = 0x2000;
constexpr std::uint32_t MultipleCavalryMelees = 0x4000;
constexpr std::uint32_t MultipleInfantryMelees = 0x8000;
constexpr std::uint32_t NoOpportunityFireAtSkirmishers = 0x10000;
constexpr std::uint32_t NoRetreatOverruns = 0x20000;
constexpr std::uint32_t NoMeleeEliminations = 0x40000;
constexpr std::uint32_t MovementThreatDisorder = 0x80000;
// A unit out of command may not start a melee nor take an objective.
constexpr std::uint32_t NoDetachedMelee = 0x100000;
constexpr std::uint32_t AutoDefensiveFire = 0x200000;
// Units of different brigades in one hex lose a point of morale.
constexpr std::uint32_t MixedOrganization = 0x400000;
constexpr std::uint32_t NightMovementFatigue = 0x800000;
// A separate melee phase when not playing by phases.
constexpr std::uint32_t SeparateMelee = 0x1000000;
// Columns are disordered by terrain that disorders every unit.
constexpr std::uint32_t ColumnMovementRestriction = 0x2000000;
constexpr std::uint32_t StrictLineOfSight = 0x4000000;
constexpr std::uint32_t PushSkirmishers = 0x8000000;

constexpr int FirstBit = 1;
constexpr int LastBit = 27;
constexpr std::uint32_t Bit(int k) {
    return std::uint32_t{1} << k;
}

// The rules a new battle starts from.
constexpr std::uint32_t Defaults = LeaderCasualtyPoints | Isolation | FlankMorale | MeleeTerrain |
                                   TargetDensity | ColumnPassThroughFire | WeakZoneOfControl |
                                   MultipleCavalryMelees | NoOpportunityFireAtSkirmishers |
                                   NoDetachedMelee | AutoDefensiveFire | MixedOrganization |
                                   SeparateMelee | StrictLineOfSight;
static_assert(Defaults == 0x0571798A);
} // namespace OptionalRule
