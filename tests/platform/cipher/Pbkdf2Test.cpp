/*
 * Compares the platform's PBKDF2 with OpenSSL's over 360 combinations of password, salt, round
 * count and key length. Both sides get the same generated bytes, so no table of expected keys is
 * needed.
 */
#include "platform/cipher/Pbkdf2.h"

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <vector>

namespace pc = platform::cipher;

namespace {

using ByteVector = std::vector<std::uint8_t>;

// Repeatable test bytes, wrapping at 256: seed 1 gives 1, 38, 75 and so on, with 260 becoming 4 at
// index 7. As 37 is odd, no value recurs within 256 bytes, so swapped or skipped bytes change the
// input.
ByteVector Pattern(std::size_t size, std::uint8_t seed) {
    ByteVector out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<std::uint8_t>(seed + 37 * i);
    return out;
}

ByteVector OpenSslKey(const ByteVector& password, const ByteVector& salt, int iterations,
                      std::size_t length) {
    // An empty vector's data() may be null, so a real address is passed instead; the length of
    // zero keeps it from being read.
    static const std::uint8_t none = 0;
    ByteVector key(length);
    EXPECT_EQ(
        PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.empty() ? &none : password.data()),
                          static_cast<int>(password.size()), salt.empty() ? &none : salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(),
                          static_cast<int>(length), key.data()),
        1);
    return key;
}

// Around the hash block (a longer password is hashed first), salts that end
// inside and past a block, keys that end inside and past a digest.
TEST(Pbkdf2Test, MatchesOpenSslAcrossPasswordSaltAndKeyLengths) {
    for (std::size_t passwordLength : {0u, 1u, 63u, 64u, 65u, 200u})
        for (std::size_t saltLength : {0u, 8u, 77u})
            for (int iterations : {1, 2, 3, 1000})
                for (std::size_t keyLength : {1u, 31u, 32u, 33u, 100u}) {
                    const ByteVector password = Pattern(passwordLength, 1);
                    const ByteVector salt = Pattern(saltLength, 2);
                    // Filled with 0xee so that bytes the function fails to write show up as a
                    // mismatch. The key's size sets how much is derived: 33 bytes take two
                    // digests, 100 take four.
                    ByteVector key(keyLength, 0xee);
                    ASSERT_TRUE(pc::Pbkdf2HmacSha256(password, salt,
                                                     static_cast<std::uint64_t>(iterations), key));
                    EXPECT_EQ(key, OpenSslKey(password, salt, iterations, keyLength))
                        << "password " << passwordLength << ", salt " << saltLength << ", "
                        << iterations << " rounds, key " << keyLength;
                }
}

} // namespace
