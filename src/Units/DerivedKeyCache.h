#pragma once
// The last few keys derived from a password and a salt. Reading back a map
// just sealed, or reading one file again, then costs no second derivation
// (tens of thousands of hash rounds). Entries are found by a digest of the
// password and salt, so the password itself is never kept; an evicted or
// cleared entry is wiped. Safe to use from several threads.
#include "src/Units/PasswordCipher.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>

class DerivedKeyCache {
public:
    static constexpr std::size_t kCapacity = 4;

    DerivedKeyCache() = default;
    ~DerivedKeyCache();
    DerivedKeyCache(const DerivedKeyCache&) = delete;
    DerivedKeyCache& operator=(const DerivedKeyCache&) = delete;

    // The key DeriveKeyPbkdf2 gives for the password's rounds and key length.
    CipherStatus Derive(std::string_view password, const ByteBuffer& salt, ByteBuffer& key);
    void Clear();
    std::size_t Size() const;

private:
    using Tag = std::array<std::uint8_t, 32>;
    struct Entry {
        Tag tag{};
        std::array<std::uint8_t, kPasswordKeyLength> key{};
        std::uint64_t used = 0; // 0: empty
    };

    static bool MakeTag(std::string_view password, const ByteBuffer& salt, Tag& tag);
    bool Find(const Tag& tag, ByteBuffer& key);
    void Store(const Tag& tag, const ByteBuffer& key);
    static void Wipe(Entry& entry);

    mutable std::mutex mutex_;
    std::array<Entry, kCapacity> entries_{};
    std::uint64_t clock_ = 0;
};
