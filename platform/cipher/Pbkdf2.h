#pragma once
// PBKDF2 with HMAC-SHA256, on SHA-256 states copied as plain values: OpenSSL
// 3's HMAC copies its digest contexts through the heap on every round, and a
// derivation has tens of thousands of rounds.
#include "platform/cipher/CipherProvider.h"

#include <cstdint>

namespace platform::cipher {

// Fills the whole key; false if a hash call failed.
bool Pbkdf2HmacSha256(Bytes password, Bytes salt, std::uint64_t iterations, MutableBytes key);

} // namespace platform::cipher
