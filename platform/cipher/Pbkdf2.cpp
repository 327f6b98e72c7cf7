// The low-level SHA-256 calls are the ones whose state is a plain struct.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "platform/cipher/Pbkdf2.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform::cipher {

namespace {

constexpr std::size_t kBlock = SHA256_CBLOCK;
constexpr std::size_t kDigest = SHA256_DIGEST_LENGTH;
using Digest = std::array<std::uint8_t, kDigest>;

// Clears the object's own bytes only, so it suits plain values such as arrays and SHA256_CTX, not
// types that own heap memory.
template <typename T> void Wipe(T& value) {
    OPENSSL_cleanse(&value, sizeof value);
}

// Going through memcpy avoids alignment and aliasing trouble with the byte pointers; byte order
// does not matter to XOR.
void XorWord(std::uint8_t* into, const std::uint8_t* from) {
    std::uint64_t a, b;
    std::memcpy(&a, into, sizeof a);
    std::memcpy(&b, from, sizeof b);
    a ^= b;
    std::memcpy(into, &a, sizeof a);
}

// into ^= from a word at a time, without a loop: this runs on every round, and
// a byte loop costs more than the hashing in an instrumented build.
void XorInto(Digest& into, const Digest& from) {
    // The four 8-byte words below cover exactly 32 bytes, so another digest size must not compile.
    static_assert(kDigest == 32);
    XorWord(into.data(), from.data());
    XorWord(into.data() + 8, from.data() + 8);
    XorWord(into.data() + 16, from.data() + 16);
    XorWord(into.data() + 24, from.data() + 24);
}

// The inner and outer hash states after the padded key.
struct Hmac {
    SHA256_CTX inner;
    SHA256_CTX outer;
    ~Hmac() { Wipe(*this); }

    // Prepares both states once, so each Mac starts after the key block instead of hashing it
    // again. Must succeed before Mac is used.
    bool SetKey(Bytes key) {
        std::array<std::uint8_t, kBlock> block{};
        bool ok = true;
        // A key over 64 bytes is replaced by its 32-byte hash; a shorter one is copied. The rest
        // of the block stays zero, as HMAC requires.
        if (key.size() > kBlock)
            ok = SHA256(key.data(), key.size(), block.data()) != nullptr;
        else
            std::copy(key.begin(), key.end(), block.begin());
        std::array<std::uint8_t, kBlock> pad;
        for (std::size_t i = 0; i < kBlock; ++i)
            pad[i] = block[i] ^ 0x36;
        ok = ok && SHA256_Init(&inner) == 1 && SHA256_Update(&inner, pad.data(), kBlock) == 1;
        for (std::size_t i = 0; i < kBlock; ++i)
            pad[i] = block[i] ^ 0x5c;
        ok = ok && SHA256_Init(&outer) == 1 && SHA256_Update(&outer, pad.data(), kBlock) == 1;
        Wipe(block);
        Wipe(pad);
        return ok;
    }

    // HMAC of first + second.
    bool Mac(Bytes first, Bytes second, Digest& out) const {
        // Works on a copy, which leaves the prepared state ready for the next call.
        SHA256_CTX ctx = inner;
        bool ok = SHA256_Update(&ctx, first.data(), first.size()) == 1 &&
                  SHA256_Update(&ctx, second.data(), second.size()) == 1 &&
                  SHA256_Final(out.data(), &ctx) == 1;
        ctx = outer;
        // Here out holds the inner digest and then receives the result. Both inputs have been
        // consumed before out is first written, so out may be the same storage as an input, as the
        // rounds in Pbkdf2HmacSha256 rely on.
        ok = ok && SHA256_Update(&ctx, out.data(), kDigest) == 1 &&
             SHA256_Final(out.data(), &ctx) == 1;
        Wipe(ctx);
        return ok;
    }
};

} // namespace

bool Pbkdf2HmacSha256(Bytes password, Bytes salt, std::uint64_t iterations, MutableBytes key) {
    Hmac hmac;
    if (!hmac.SetKey(password))
        return false;
    bool ok = true;
    Digest u{}, t{};
    // One pass per 32-byte block of key. Blocks count from 1, and the count is appended to the
    // salt in big-endian order, so the first is 0, 0, 0, 1.
    for (std::size_t done = 0, index = 1; ok && done < key.size(); ++index) {
        const std::array<std::uint8_t, 4> count = {
            static_cast<std::uint8_t>(index >> 24), static_cast<std::uint8_t>(index >> 16),
            static_cast<std::uint8_t>(index >> 8), static_cast<std::uint8_t>(index)};
        ok = hmac.Mac(salt, count, u);
        t = u;
        // Starts at 1 because the MAC over the salt was the first iteration; with iterations equal
        // to 1 the loop is skipped.
        for (std::uint64_t round = 1; ok && round < iterations; ++round) {
            ok = hmac.Mac(u, {}, u);
            XorInto(t, u);
        }
        // The last block may be cut: a 48-byte key takes 32 bytes from the first block and 16 from
        // the second.
        const std::size_t n = std::min(kDigest, key.size() - done);
        std::copy(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n),
                  key.begin() + static_cast<std::ptrdiff_t>(done));
        done += n;
    }
    Wipe(u);
    Wipe(t);
    // Leaves no partly derived key behind when a hash call fails midway.
    if (!ok)
        SecureZero(key);
    return ok;
}

} // namespace platform::cipher
