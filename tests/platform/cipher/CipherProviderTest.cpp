/*
 * Checks the AES and SHA-256 providers against published vectors, and the error codes for requests
 * they do not support. A provider is opened by algorithm name; for AES it must be given a chaining
 * mode before it makes a key, and the key then does the encrypting.
 */
#include "platform/cipher/CipherProvider.h"

#include <gtest/gtest.h>

#include <vector>

namespace pc = platform::cipher;

namespace {

// Turns pairs of hex digits into bytes: "6bc1" gives 0x6b, 0xc1. A single digit left at the end is
// dropped.
std::vector<std::uint8_t> Hex(const char* text) {
    std::vector<std::uint8_t> out;
    for (const char* p = text; p[0] && p[1]; p += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(p, 2), nullptr, 16)));
    return out;
}

// Chaining is set before the key is made, since the provider refuses the other order. The provider
// is destroyed on return, so the key has to work without it.
std::unique_ptr<pc::Key> CbcKey(const std::vector<std::uint8_t>& secret) {
    std::unique_ptr<pc::Provider> aes;
    std::unique_ptr<pc::Key> key;
    EXPECT_EQ(pc::Provider::Open(pc::kAes, 0, &aes), 0);
    EXPECT_EQ(aes->SetProperty(pc::kChainingMode, pc::kChainingModeCbc), 0);
    EXPECT_EQ(aes->GenerateSymmetricKey(secret, &key), 0);
    return key;
}

// NIST SP 800-38A, F.2.5 (CBC-AES256), first block.
TEST(CipherProviderTest, AesCbcMatchesTheStandardVectorAndChainsTheIv) {
    auto key = CbcKey(Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
    const auto plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    std::vector<std::uint8_t> out(16);
    std::size_t size = 0;
    ASSERT_EQ(key->Encrypt(plain, iv, out, &size, 0), 0);
    EXPECT_EQ(out, Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(iv, out) << "the IV should move on to the last ciphertext block";

    // With an empty output buffer Encrypt only reports the size needed: 16 bytes of text plus 16
    // of padding.
    std::size_t needed = 0;
    ASSERT_EQ(key->Encrypt(plain, iv, {}, &needed, pc::kBlockPadding), 0);
    EXPECT_EQ(needed, 32u) << "a whole block of plaintext gains a whole block of padding";
    std::vector<std::uint8_t> small(16);
    EXPECT_EQ(key->Encrypt(plain, iv, small, &size, pc::kBlockPadding), pc::kBufferTooSmall);
}

TEST(CipherProviderTest, ProvidersRefuseWhatTheyDoNotOffer) {
    std::unique_ptr<pc::Provider> p;
    EXPECT_EQ(pc::Provider::Open("DES", 0, &p), pc::kNotSupported);
    ASSERT_EQ(pc::Provider::Open(pc::kAes, 0, &p), 0);
    std::unique_ptr<pc::Key> key;
    // 32 bytes is a valid AES key length, so the refusal below comes from the missing chaining
    // mode and not from the key.
    const std::vector<std::uint8_t> secret(32, 1);
    EXPECT_NE(p->GenerateSymmetricKey(secret, &key), 0) << "a key before CBC was chosen";
    EXPECT_NE(p->SetProperty(pc::kChainingMode, "ChainingModeECB"), 0);
    std::uint32_t block = 0;
    EXPECT_EQ(p->GetProperty(pc::kBlockLength, &block), 0);
    EXPECT_EQ(block, 16u);
    std::vector<std::uint8_t> buffer(4);
    EXPECT_NE(p->GenRandom(buffer), 0) << "AES is no random source";
}

TEST(CipherProviderTest, Sha256OfAbc) {
    std::unique_ptr<pc::Provider> sha;
    ASSERT_EQ(pc::Provider::Open(pc::kSha256, 0, &sha), 0);
    // Starts empty; Hash itself gives it the 32 bytes of the digest.
    std::vector<std::uint8_t> digest;
    const std::vector<std::uint8_t> abc = {'a', 'b', 'c'};
    ASSERT_EQ(sha->Hash(abc, &digest), 0);
    EXPECT_EQ(digest, Hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

} // namespace
