#pragma once
// Setting up the map layers' descrambler, and the map checksum.
#include "src/Base/Map.h"

#include <cstdint>
#include <string_view>

// The fixed key text mixed into MapChecksum.
inline constexpr std::string_view kMapChecksumKey = "Garvessa hex map";

// Sets up the process's rotor machine from a RandomSC seeded with width +
// height + the character sum of the key text.
void SeedMapDescrambler(const Map& map, std::string_view keyText);
// Puts the machine back to passing text through unchanged.
void ClearMapDescrambler();

// Width + height + the key text's character sum + every hex's terrain code
// and hexside sets.
std::int32_t MapChecksum(const Map& map);
