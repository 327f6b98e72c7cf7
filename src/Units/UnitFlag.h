#pragma once
// Status bits of a unit on the map (UnitState::flags and UnitState::flags2).
#include <cstdint>

namespace UnitFlag {
constexpr std::uint32_t Routed = 0x1;
constexpr std::uint32_t Fired = 0x2;
constexpr std::uint32_t AmmunitionMark = 0x4;
constexpr std::uint32_t Meleed = 0x8;
constexpr std::uint32_t MoraleCheck = 0x10;
constexpr std::uint32_t RoutTested = 0x20;
constexpr std::uint32_t RoutedThisPass = 0x40;
// Declared for melee; never written to a file.
constexpr std::uint32_t DeclaredMelee = 0x80;
constexpr std::uint32_t Uncrewed = 0x100;
constexpr std::uint32_t Fixed = 0x200;
constexpr std::uint32_t AnonymousLeader = 0x400;
constexpr std::uint32_t AttachedLeader = 0x800;
constexpr std::uint32_t Disordered = 0x1000;
constexpr std::uint32_t OutOfCommand = 0x2000;
constexpr std::uint32_t Isolated = 0x4000;
constexpr std::uint32_t Acted = 0x8000;
constexpr std::uint32_t Flanked = 0x10000;
constexpr std::uint32_t Square = 0x20000;
// Column for infantry, mounted for cavalry, limbered for artillery.
constexpr std::uint32_t Column = 0x40000;
constexpr std::uint32_t ActiveLastTurn = 0x80000;
constexpr std::uint32_t OutOfAmmunition = 0x100000;
constexpr std::uint32_t MakingBreastworks = 0x200000;
constexpr std::uint32_t ExtendedLine = 0x400000;
constexpr std::uint32_t Skirmisher = 0x800000;
constexpr std::uint32_t Charging = 0x1000000;
constexpr std::uint32_t Squadron = 0x2000000;
constexpr std::uint32_t ArrivingLeader = 0x4000000;
constexpr std::uint32_t DetachmentParent = 0x8000000;
constexpr std::uint32_t ReleaseWhenSpotted = 0x10000000;
// Made opportunity fire in the run of fires after one step; a pushed-back unit
// loses it and may fire again.
constexpr std::uint32_t TripFired = 0x20000000;
constexpr std::uint32_t RepairingBridge = 0x40000000;
// Carried by boats (with Column): a step into water costs half the allowance.
constexpr std::uint32_t BoatBorne = 0x80000000;

// Bits of flags2.
constexpr std::uint32_t PushedBack2 = 0x1;
// A selection being moved by one command (a push-back step, an A/I move):
// infantry pays triple under it.
constexpr std::uint32_t MovingMark2 = 0x4;
constexpr std::uint32_t NewDisorder2 = 0x8;
// The computer opponent found no way forward for the unit this phase and
// passes it over; no rule reads it.
constexpr std::uint32_t AIPassedOver2 = 0x10;
} // namespace UnitFlag
