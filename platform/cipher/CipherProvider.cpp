/*
 * Wraps OpenSSL's EVP and RAND calls behind Provider and Key, turning their results into Status
 * codes. Open fixes a provider's kind, and the other operations refuse a provider of the wrong
 * kind with kNotSupported. To get a key, open an AES provider, set its chaining mode to CBC, then
 * call GenerateSymmetricKey. The resulting Key holds its own copy of the secret and does not refer
 * back to the provider. Its Encrypt and Decrypt both run through Crypt, which takes the caller's
 * IV and writes the next one back.
 */
#include "platform/cipher/CipherProvider.h"

#include "platform/cipher/Pbkdf2.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

namespace platform::cipher {

namespace {

constexpr std::size_t kAesBlock = 16;

// Picks the AES variant by key length in bytes. GenerateSymmetricKey also uses the null result to
// reject other lengths.
const EVP_CIPHER* AesCbcFor(std::size_t keyLength) {
    switch (keyLength) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

// Frees the context on every return path of Crypt; EVP_CIPHER_CTX_free accepts null, so a failed
// allocation needs no special case.
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

} // namespace

void SecureZero(MutableBytes buffer) {
    // An empty span may carry a null pointer, so it is not passed on.
    if (!buffer.empty())
        OPENSSL_cleanse(buffer.data(), buffer.size());
}

Key::Key(Bytes secret) : secret_(secret.begin(), secret.end()) {}

Key::~Key() {
    // Must happen here, while the vector still owns its memory; the member is released after this
    // body.
    SecureZero(secret_);
}

Status Key::Encrypt(Bytes input, MutableBytes iv, MutableBytes output, std::size_t* resultLength,
                    std::uint32_t flags) {
    return Crypt(true, input, iv, output, resultLength, flags);
}

Status Key::Decrypt(Bytes input, MutableBytes iv, MutableBytes output, std::size_t* resultLength,
                    std::uint32_t flags) {
    return Crypt(false, input, iv, output, resultLength, flags);
}

// Checks run before any output is written, so a call refused by them leaves the output and the IV
// as they were.
Status Key::Crypt(bool encrypt, Bytes input, MutableBytes iv, MutableBytes output,
                  std::size_t* resultLength, std::uint32_t flags) {
    // The limit keeps the length within int for EVP_CipherUpdate, with room for the padding block
    // in the sum of written and tail.
    if (resultLength == nullptr || iv.size() != kAesBlock || input.size() > INT_MAX / 2)
        return kInvalidParameter;
    const bool padding = (flags & kBlockPadding) != 0;
    // Only padded encryption can take a partial block: 20 bytes are refused without padding, and
    // are always refused as ciphertext.
    if ((!encrypt || !padding) && input.size() % kAesBlock != 0)
        return kInvalidBufferSize;
    if (!encrypt && padding && input.empty())
        return kInvalidBufferSize; // not even the padding block

    // Encryption with padding always adds between 1 and 16 bytes; decryption
    // never yields more than it was given.
    const std::size_t needed =
        encrypt && padding ? (input.size() / kAesBlock + 1) * kAesBlock : input.size();
    // Size query. Padded encryption of 20 bytes gives (20 / 16 + 1) * 16 = 32, and so does 16
    // bytes, since a full block still gains a padding block. The IV is not advanced, so the same
    // IV serves the real call.
    if (output.empty()) {
        *resultLength = needed;
        return kSuccess;
    }
    // Padded decryption also needs room for the whole input, although the result is shorter: 32
    // bytes of ciphertext yield 16 to 31 bytes.
    if (output.size() < needed)
        return kBufferTooSmall;
    const EVP_CIPHER* type = AesCbcFor(secret_.size());
    CipherContext c;
    if (type == nullptr || c.ctx == nullptr)
        return kLibraryFailure;
    // Padding is set before any data goes in, because OpenSSL pads by default and would otherwise
    // add or expect a padding block.
    if (EVP_CipherInit_ex(c.ctx, type, nullptr, secret_.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(c.ctx, padding ? 1 : 0) != 1)
        return kLibraryFailure;
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(c.ctx, output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1)
        return kLibraryFailure;
    // Update may hold back a block; Final writes it after the bytes already written, and on
    // decryption checks and strips the padding.
    if (EVP_CipherFinal_ex(c.ctx, output.data() + written, &tail) != 1) {
        // Plaintext blocks may already be in the output when the padding check fails, so the whole
        // buffer is wiped.
        SecureZero(output);
        return encrypt ? kLibraryFailure : kInvalidPadding;
    }
    *resultLength = static_cast<std::size_t>(written + tail);
    // Chain the IV on: the last ciphertext block.
    const std::uint8_t* last = encrypt ? output.data() + *resultLength - kAesBlock
                                       : input.data() + input.size() - kAesBlock;
    if (encrypt || !input.empty())
        std::copy(last, last + kAesBlock, iv.begin());
    return kSuccess;
}

Status Provider::Open(std::string_view algorithm, std::uint32_t flags,
                      std::unique_ptr<Provider>* out) {
    if (out == nullptr)
        return kInvalidParameter;
    Kind kind;
    // The HMAC flag alone separates the two SHA-256 kinds; AES and RNG accept no flags.
    if (algorithm == kSha256)
        kind = (flags & kHmacFlag) != 0 ? Kind::Hmac : Kind::Sha256;
    else if (algorithm == kAes && flags == 0)
        kind = Kind::Aes;
    else if (algorithm == kRng && flags == 0)
        kind = Kind::Rng;
    else
        return kNotSupported;
    // The constructor is private, which rules out std::make_unique.
    out->reset(new Provider(kind));
    return kSuccess;
}

Provider::~Provider() = default;

Status Provider::DeriveKeyPbkdf2(Bytes password, Bytes salt, std::uint64_t iterations,
                                 MutableBytes key) {
    if (kind_ != Kind::Hmac)
        return kNotSupported;
    // These bounds also keep the block counter in Pbkdf2HmacSha256 within its four bytes, as it
    // produces 32 bytes per count.
    if (iterations == 0 || iterations > INT_MAX || key.empty() || password.size() > INT_MAX ||
        salt.size() > INT_MAX || key.size() > INT_MAX)
        return kInvalidParameter;
    return Pbkdf2HmacSha256(password, salt, iterations, key) ? kSuccess : kLibraryFailure;
}

Status Provider::Hash(Bytes input, std::vector<std::uint8_t>* digest) {
    if (kind_ != Kind::Sha256)
        return kNotSupported;
    if (digest == nullptr)
        return kInvalidParameter;
    // Sized for the largest digest OpenSSL can write, then cut to the real length, 32 bytes for
    // SHA-256.
    digest->assign(EVP_MAX_MD_SIZE, 0);
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest->data(), &length, EVP_sha256(), nullptr) != 1)
        return kLibraryFailure;
    digest->resize(length);
    return kSuccess;
}

Status Provider::GenRandom(MutableBytes buffer) {
    if (kind_ != Kind::Rng)
        return kNotSupported;
    if (buffer.size() > INT_MAX)
        return kInvalidParameter;
    if (!buffer.empty() && RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        return kRandomFailure;
    return kSuccess;
}

Status Provider::SetProperty(std::string_view name, std::string_view value) {
    if (kind_ != Kind::Aes)
        return kNotSupported;
    if (name != kChainingMode)
        return kNotSupported;
    if (value != kChainingModeCbc)
        return kNotSupported;
    cbc_ = true;
    return kSuccess;
}

Status Provider::GetProperty(std::string_view name, std::uint32_t* value) const {
    if (value == nullptr)
        return kInvalidParameter;
    if (kind_ != Kind::Aes || name != kBlockLength)
        return kNotSupported;
    *value = kAesBlock;
    return kSuccess;
}

// Order matters: without an earlier SetProperty that chose CBC, even a valid secret is refused.
Status Provider::GenerateSymmetricKey(Bytes secret, std::unique_ptr<Key>* out) {
    if (kind_ != Kind::Aes)
        return kNotSupported;
    if (out == nullptr || AesCbcFor(secret.size()) == nullptr)
        return kInvalidParameter;
    // CBC is the one chaining mode offered; a key needs it chosen first.
    if (!cbc_)
        return kNotSupported;
    out->reset(new Key(secret));
    return kSuccess;
}

} // namespace platform::cipher
