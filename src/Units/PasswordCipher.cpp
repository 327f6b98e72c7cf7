/*
 * Encrypts and decrypts byte buffers with AES in CBC mode under a key derived from a password. The
 * password functions get their key from one shared cache, hold it in a buffer that wipes itself,
 * and pass it to the plain AES functions. Encryption makes a new salt and IV and hands them back;
 * the caller must keep both with the ciphertext, because decryption needs the same two. Each step
 * runs only if the one before succeeded, and the first failing status is returned.
 */
#include "src/Units/PasswordCipher.h"

#include "src/Units/DerivedKeyCache.h"

#include <memory>

namespace pc = platform::cipher;

namespace {

// Takes the characters by length, so a null inside the password counts and no terminator is added.
pc::Bytes AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Opens AES, makes the key and switches it to CBC; reports the block length.
CipherStatus OpenAesKey(const std::uint8_t* key, std::size_t keyLength,
                        std::unique_ptr<pc::Provider>& provider, std::unique_ptr<pc::Key>& handle,
                        std::uint32_t& blockLength) {
    if (key == nullptr)
        return pc::kInvalidParameter;
    CipherStatus status = pc::Provider::Open(pc::kAes, 0, &provider);
    // The mode is set on the provider before the key is generated from it, so the key is made
    // under CBC.
    if (status == pc::kSuccess)
        status = provider->SetProperty(pc::kChainingMode, pc::kChainingModeCbc);
    if (status == pc::kSuccess)
        status = provider->GenerateSymmetricKey({key, keyLength}, &handle);
    if (status == pc::kSuccess)
        status = provider->GetProperty(pc::kBlockLength, &blockLength);
    return status;
}

// Wipes the derived key however the function ends.
struct KeyWiper {
    // The wipe covers this buffer only; what PasswordKeys() holds is not touched by it.
    ByteBuffer key;
    ~KeyWiper() { pc::SecureZero(key); }
};

// A sealed map is read back at once, and one file may be read several times.
DerivedKeyCache& PasswordKeys() {
    // Built on first use and shared by encryption and decryption for the rest of the process.
    static DerivedKeyCache keys;
    return keys;
}

} // namespace

// PBKDF2 over HMAC-SHA-256. The same password, salt, iteration count and length are needed to get
// the same key again. If the provider does not open, the key buffer is left as it was; if the
// derivation fails, it already has the new length but holds no usable key.
CipherStatus DeriveKeyPbkdf2(std::string_view password, const ByteBuffer& salt,
                             std::uint32_t iterations, ByteBuffer& key, std::size_t keyLength) {
    std::unique_ptr<pc::Provider> provider;
    CipherStatus status = pc::Provider::Open(pc::kSha256, pc::kHmacFlag, &provider);
    if (status != pc::kSuccess)
        return status;
    key.resize(keyLength);
    return provider->DeriveKeyPbkdf2(AsBytes(password), salt, iterations, key);
}

CipherStatus GenerateRandomBytes(std::uint8_t* buffer, std::size_t length) {
    // A null buffer is accepted only with length 0.
    if (buffer == nullptr && length != 0)
        return pc::kInvalidParameter;
    std::unique_ptr<pc::Provider> provider;
    CipherStatus status = pc::Provider::Open(pc::kRng, 0, &provider);
    if (status != pc::kSuccess)
        return status;
    return provider->GenRandom({buffer, length});
}

CipherStatus AesCbcEncrypt(const std::uint8_t* key, std::size_t keyLength,
                           const ByteBuffer& plaintext, ByteBuffer& iv, ByteBuffer& ciphertext) {
    // Declared before the key handle so that the handle is destroyed first, while its provider
    // still exists.
    std::unique_ptr<pc::Provider> provider;
    std::unique_ptr<pc::Key> handle;
    std::uint32_t blockLength = 0;
    CipherStatus status = OpenAesKey(key, keyLength, provider, handle, blockLength);
    if (status != pc::kSuccess)
        return status;
    // The IV is an output: whatever the caller had in it is replaced with one random block.
    iv.resize(blockLength);
    status = GenerateRandomBytes(iv.data(), iv.size());
    if (status != pc::kSuccess)
        return status;
    // The provider moves the IV it is given on; the caller keeps the first one.
    ByteBuffer chain = iv;
    // The first call has no output buffer and only asks for the size, since padding can make the
    // ciphertext longer than the plaintext: 20 bytes fill two 16-byte blocks, 32 in all.
    std::size_t size = 0;
    status = handle->Encrypt(plaintext, chain, {}, &size, pc::kBlockPadding);
    if (status != pc::kSuccess)
        return status;
    ciphertext.resize(size);
    // Starts the real pass from the first IV again, whatever the size query did to the copy.
    chain = iv;
    status = handle->Encrypt(plaintext, chain, ciphertext, &size, pc::kBlockPadding);
    if (status == pc::kSuccess)
        ciphertext.resize(size);
    return status;
}

CipherStatus AesCbcDecrypt(const std::uint8_t* key, std::size_t keyLength,
                           const ByteBuffer& ciphertext, const ByteBuffer& iv,
                           ByteBuffer& plaintext) {
    std::unique_ptr<pc::Provider> provider;
    std::unique_ptr<pc::Key> handle;
    std::uint32_t blockLength = 0;
    CipherStatus status = OpenAesKey(key, keyLength, provider, handle, blockLength);
    if (status != pc::kSuccess)
        return status;
    // The length is checked before the IV is used; AES needs 16 bytes.
    if (iv.size() != blockLength)
        return pc::kInvalidParameter;
    ByteBuffer chain = iv;
    std::size_t size = 0;
    status = handle->Decrypt(ciphertext, chain, {}, &size, pc::kBlockPadding);
    if (status != pc::kSuccess)
        return status;
    plaintext.resize(size);
    chain = iv;
    status = handle->Decrypt(ciphertext, chain, plaintext, &size, pc::kBlockPadding);
    if (status != pc::kSuccess) {
        // Drops partly decrypted bytes so the caller does not take them for a result. The earlier
        // error returns leave the plaintext buffer as it came in.
        plaintext.clear();
        return status;
    }
    // The padding is gone only after this call, so the buffer is cut to the size it reports: 32
    // bytes of ciphertext may hold 20 of plaintext.
    plaintext.resize(size);
    return status;
}

CipherStatus EncryptWithPassword(std::string_view password, const ByteBuffer& plaintext,
                                 ByteBuffer& salt, ByteBuffer& iv, ByteBuffer& ciphertext) {
    // The salt must be filled before the key is derived, because it goes into the derivation. A
    // new one per call gives the same password a different key each time.
    salt.resize(kPasswordSaltLength);
    CipherStatus status = GenerateRandomBytes(salt.data(), salt.size());
    if (status != pc::kSuccess)
        return status;
    KeyWiper derived;
    status = PasswordKeys().Derive(password, salt, derived.key);
    if (status != pc::kSuccess)
        return status;
    return AesCbcEncrypt(derived.key.data(), derived.key.size(), plaintext, iv, ciphertext);
}

CipherStatus DecryptWithPassword(std::string_view password, const ByteBuffer& salt,
                                 const ByteBuffer& ciphertext, const ByteBuffer& iv,
                                 ByteBuffer& plaintext) {
    // Declared outside the AES call so the key outlives its use there and is wiped on either
    // return.
    KeyWiper derived;
    const CipherStatus status = PasswordKeys().Derive(password, salt, derived.key);
    if (status != pc::kSuccess)
        return status;
    return AesCbcDecrypt(derived.key.data(), derived.key.size(), ciphertext, iv, plaintext);
}

void ForgetPasswordKeys() {
    // Acts on the one cache that both password functions derive through.
    PasswordKeys().Clear();
}
