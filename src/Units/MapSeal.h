#pragma once
// The sealed block that ends a scrambled map file: a digest of the layers and
// the labels, enciphered with a password behind a digest of the plaintext, so a
// wrong password or damaged data always fails the read.
#include "src/Base/Map.h"

#include <iosfwd>
#include <string>
#include <string_view>

bool WriteMapSeal(std::ostream& out, const Map& map, std::string_view password, std::string* error);
// Replaces the map's labels with the sealed ones once the checksum matches
// the map's layers; expects nothing but blank space after the block.
bool ReadMapSeal(std::istream& in, Map& map, std::string_view password, std::string* error);
