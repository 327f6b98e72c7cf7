#pragma once
// Cryptographic providers on OpenSSL 3: the algorithms the password cipher
// needs (PBKDF2 with HMAC-SHA256, SHA-256, AES in CBC mode with block padding,
// random bytes), reached through opened providers and keys that report a
// status for every call.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace platform::cipher {

// 0 is success; every failing call returns one of the codes below.
using Status = std::int32_t;
inline constexpr Status kSuccess = 0;
inline constexpr Status kInvalidParameter = 1;
inline constexpr Status kNotSupported = 2;
inline constexpr Status kBufferTooSmall = 3;
inline constexpr Status kInvalidBufferSize = 4;
inline constexpr Status kInvalidPadding = 5;
inline constexpr Status kRandomFailure = 6;
inline constexpr Status kLibraryFailure = 7;

// Provider names and flags.
inline constexpr std::string_view kSha256 = "SHA256";
inline constexpr std::string_view kAes = "AES";
inline constexpr std::string_view kRng = "RNG";
inline constexpr std::uint32_t kHmacFlag = 0x8;

// Property names and values.
inline constexpr std::string_view kChainingMode = "ChainingMode";
inline constexpr std::string_view kChainingModeCbc = "ChainingModeCBC";
inline constexpr std::string_view kBlockLength = "BlockLength";

// Encrypt and decrypt flag: add or check block padding.
inline constexpr std::uint32_t kBlockPadding = 0x1;

using Bytes = std::span<const std::uint8_t>;
using MutableBytes = std::span<std::uint8_t>;

class Provider;

// A symmetric key made by an AES provider; its bytes are wiped when it dies.
class Key {
public:
    ~Key();
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    // With an empty output only *resultLength is set (the size needed).
    // The IV is updated to the last ciphertext block, as chained calls expect.
    Status Encrypt(Bytes input, MutableBytes iv, MutableBytes output, std::size_t* resultLength,
                   std::uint32_t flags);
    Status Decrypt(Bytes input, MutableBytes iv, MutableBytes output, std::size_t* resultLength,
                   std::uint32_t flags);

private:
    friend class Provider;
    explicit Key(Bytes secret);
    Status Crypt(bool encrypt, Bytes input, MutableBytes iv, MutableBytes output,
                 std::size_t* resultLength, std::uint32_t flags);
    std::vector<std::uint8_t> secret_;
};

class Provider {
public:
    static Status Open(std::string_view algorithm, std::uint32_t flags,
                       std::unique_ptr<Provider>* out);
    ~Provider();
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;

    // SHA256 with the HMAC flag.
    Status DeriveKeyPbkdf2(Bytes password, Bytes salt, std::uint64_t iterations, MutableBytes key);
    // SHA256 without the flag.
    Status Hash(Bytes input, std::vector<std::uint8_t>* digest);
    // RNG.
    Status GenRandom(MutableBytes buffer);
    // AES.
    Status SetProperty(std::string_view name, std::string_view value);
    Status GetProperty(std::string_view name, std::uint32_t* value) const;
    Status GenerateSymmetricKey(Bytes secret, std::unique_ptr<Key>* out);

private:
    enum class Kind { Sha256, Hmac, Aes, Rng };
    explicit Provider(Kind kind) : kind_(kind) {}
    Kind kind_;
    bool cbc_ = false;
};

// Overwrites a buffer with zeros in a way the compiler keeps.
void SecureZero(MutableBytes buffer);

} // namespace platform::cipher
