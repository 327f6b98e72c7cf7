#pragma once
// Enciphers a byte buffer with a password: PBKDF2 with HMAC-SHA256 gives an
// AES-256 key, used in CBC mode with block padding; salt and IV are random for
// every encryption. The last few derived keys are kept (see DerivedKeyCache).
// Every function returns the status of the first call that failed, or 0.
#include "platform/cipher/CipherProvider.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using CipherStatus = platform::cipher::Status;
using ByteBuffer = std::vector<std::uint8_t>;

inline constexpr std::size_t kPasswordSaltLength = 8;
inline constexpr std::uint32_t kPasswordIterations = 20000;
inline constexpr std::size_t kPasswordKeyLength = 32;

CipherStatus DeriveKeyPbkdf2(std::string_view password, const ByteBuffer& salt,
                             std::uint32_t iterations, ByteBuffer& key, std::size_t keyLength);
CipherStatus GenerateRandomBytes(std::uint8_t* buffer, std::size_t length);
CipherStatus AesCbcEncrypt(const std::uint8_t* key, std::size_t keyLength,
                           const ByteBuffer& plaintext, ByteBuffer& iv, ByteBuffer& ciphertext);
CipherStatus AesCbcDecrypt(const std::uint8_t* key, std::size_t keyLength,
                           const ByteBuffer& ciphertext, const ByteBuffer& iv,
                           ByteBuffer& plaintext);
CipherStatus EncryptWithPassword(std::string_view password, const ByteBuffer& plaintext,
                                 ByteBuffer& salt, ByteBuffer& iv, ByteBuffer& ciphertext);
CipherStatus DecryptWithPassword(std::string_view password, const ByteBuffer& salt,
                                 const ByteBuffer& ciphertext, const ByteBuffer& iv,
                                 ByteBuffer& plaintext);
// Wipes the kept derived keys.
void ForgetPasswordKeys();
