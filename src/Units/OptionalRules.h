#pragma once
// Bits of the optional-rules word (the option "rules") that the engine tests.
#include <cstdint>

namespace OptionalRule {
constexpr std::uint32_t LeaderCasualtyPoints = 0x2;
// Play by phases (with manual defensive fire); without it a player turn is one phase.
constexpr std::uint32_t Phases = 0x10;
// A unit with steady friends on both flanks gains a point of morale.
constexpr std::uint32_t FlankMorale = 0x80;
// A unit may leave one enemy zone of control for another.
constexpr std::uint32_t WeakZoneOfControl = 0x2000;
// A unit out of command may not start a melee nor take an objective.
constexpr std::uint32_t NoDetachedMelee = 0x100000;
// Units of different brigades in one hex lose a point of morale.
constexpr std::uint32_t MixedOrganization = 0x400000;
constexpr std::uint32_t NightMovementFatigue = 0x800000;
// A separate melee phase when not playing by phases.
constexpr std::uint32_t SeparateMelee = 0x1000000;
// Columns are disordered by terrain that disorders every unit.
constexpr std::uint32_t ColumnMovementRestriction = 0x2000000;
} // namespace OptionalRule
