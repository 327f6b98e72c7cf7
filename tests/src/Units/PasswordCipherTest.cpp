/*
 * Checks encryption with a password: PBKDF2 turns password and salt into a key, and AES in CBC
 * mode encrypts the data with it. The calls return a status, 0 for success, and put their results
 * into buffers passed by the caller. Encryption hands out a salt and an IV, and both are needed
 * again, with the password, to decrypt. The buffers share one type, so the compiler does not
 * notice a swap: encryption lists salt, IV, ciphertext, but decryption takes salt, ciphertext, IV.
 */
#include "src/Units/PasswordCipher.h"

#include <gtest/gtest.h>

#include <string>

namespace pc = platform::cipher;

namespace {

ByteBuffer Bytes(const std::string& text) {
    return ByteBuffer(text.begin(), text.end());
}

TEST(PasswordCipherTest, EachEncryptionHasFreshSaltAndIvAndDecryptsBack) {
    const ByteBuffer plain = Bytes("Forty hexes of river valley, and a bridge at the ford.");
    ByteBuffer salt1, iv1, cipher1, salt2, iv2, cipher2;
    ASSERT_EQ(EncryptWithPassword("Garvessa", plain, salt1, iv1, cipher1), 0);
    ASSERT_EQ(EncryptWithPassword("Garvessa", plain, salt2, iv2, cipher2), 0);
    EXPECT_EQ(salt1.size(), 8u);
    EXPECT_EQ(iv1.size(), 16u);
    EXPECT_EQ(cipher1.size(), 64u); // 54 bytes padded to whole blocks
    // Password and plaintext are the same both times, so the ciphertexts differ just because of
    // the new salt and IV.
    EXPECT_NE(salt1, salt2);
    EXPECT_NE(iv1, iv2);
    EXPECT_NE(cipher1, cipher2);
    ByteBuffer back;
    ASSERT_EQ(DecryptWithPassword("Garvessa", salt1, cipher1, iv1, back), 0);
    EXPECT_EQ(back, plain);
    ASSERT_EQ(DecryptWithPassword("Garvessa", salt2, cipher2, iv2, back), 0);
    EXPECT_EQ(back, plain);
}

TEST(PasswordCipherTest, EmptyPlaintextIsOneBlockOfPadding) {
    // The output buffer starts with old bytes, so finding it empty shows that the decryption
    // cleared it.
    ByteBuffer salt, iv, cipher, back{1, 2, 3};
    ASSERT_EQ(EncryptWithPassword("pw", {}, salt, iv, cipher), 0);
    EXPECT_EQ(cipher.size(), 16u);
    ASSERT_EQ(DecryptWithPassword("pw", salt, cipher, iv, back), 0);
    EXPECT_TRUE(back.empty());
}

// Fixed salt and IV keep the outcome of the padding check the same on every run.
TEST(PasswordCipherTest, WrongPasswordFailsAndLeavesNoPlaintext) {
    // With a random salt, a wrong key would yield valid padding by accident in about 1 of 256
    // runs, and the test would then fail now and then.
    const ByteBuffer salt = {1, 2, 3, 4, 5, 6, 7, 8};
    const ByteBuffer iv(16, 0x42);
    const ByteBuffer plain = Bytes("labels of the valley");
    ByteBuffer key;
    // The encryption is done step by step here, since EncryptWithPassword picks its own salt and
    // IV. The key length of 32 bytes means AES-256.
    ASSERT_EQ(DeriveKeyPbkdf2("right", salt, kPasswordIterations, key, 32), 0);
    std::unique_ptr<pc::Provider> aes;
    std::unique_ptr<pc::Key> handle;
    ASSERT_EQ(pc::Provider::Open(pc::kAes, 0, &aes), 0);
    ASSERT_EQ(aes->SetProperty(pc::kChainingMode, pc::kChainingModeCbc), 0);
    ASSERT_EQ(aes->GenerateSymmetricKey(key, &handle), 0);
    // The 20 bytes of plaintext are padded to two blocks, 32 bytes. The call works on a copy of
    // the IV, which leaves the original as it is for the decryptions below.
    ByteBuffer cipher(32), chain = iv;
    std::size_t size = 0;
    ASSERT_EQ(handle->Encrypt(plain, chain, cipher, &size, pc::kBlockPadding), 0);
    cipher.resize(size);

    ByteBuffer back = Bytes("stale");
    // The right password comes first, which proves the ciphertext good, so the failure further
    // down can be put down to the password.
    EXPECT_EQ(DecryptWithPassword("right", salt, cipher, iv, back), 0);
    EXPECT_EQ(back, plain);
    back = Bytes("stale");
    EXPECT_NE(DecryptWithPassword("wrong", salt, cipher, iv, back), 0);
    EXPECT_TRUE(back.empty()) << "a failed decryption left bytes the caller might use";
}

TEST(PasswordCipherTest, MalformedInputsFailWithAStatus) {
    ByteBuffer salt, iv, cipher, back;
    // The starting values are valid, so each failure below comes from the one input that was
    // changed.
    ASSERT_EQ(EncryptWithPassword("pw", Bytes("abc"), salt, iv, cipher), 0);
    ByteBuffer shortIv(iv.begin(), iv.end() - 1);
    ByteBuffer cut(cipher.begin(), cipher.end() - 1);
    EXPECT_NE(DecryptWithPassword("pw", salt, cipher, shortIv, back), 0) << "short IV";
    EXPECT_NE(DecryptWithPassword("pw", salt, cut, iv, back), 0) << "ciphertext not whole blocks";
    EXPECT_NE(DecryptWithPassword("pw", salt, {}, iv, back), 0) << "empty ciphertext";
    ByteBuffer key;
    EXPECT_NE(DeriveKeyPbkdf2("pw", salt, 0, key, 32), 0) << "zero iterations";
    EXPECT_NE(AesCbcEncrypt(nullptr, 32, Bytes("x"), iv, cipher), 0) << "no key";
    // AES keys have 16, 24 or 32 bytes, so 20 has to be refused.
    const ByteBuffer odd(20, 7);
    EXPECT_NE(AesCbcEncrypt(odd.data(), odd.size(), Bytes("x"), iv, cipher), 0) << "bad key size";
}

// RFC 7914, section 11: the PBKDF2-HMAC-SHA256 vectors, of one round and of
// many rounds.
TEST(PasswordCipherTest, DerivesTheStandardPbkdf2Vectors) {
    struct Vector {
        const char* password;
        const char* salt;
        std::uint32_t iterations;
        ByteBuffer key;
    };
    const Vector vectors[] = {
        {"passwd", "salt", 1, {0x55, 0xac, 0x04, 0x6e, 0x56, 0xe3, 0x08, 0x9f, 0xec, 0x16, 0x91,
                               0xc2, 0x25, 0x44, 0xb6, 0x05, 0xf9, 0x41, 0x85, 0x21, 0x6d, 0xde,
                               0x04, 0x65, 0xe6, 0x8b, 0x9d, 0x57, 0xc2, 0x0d, 0xac, 0xbc, 0x49,
                               0xca, 0x9c, 0xcc, 0xf1, 0x79, 0xb6, 0x45, 0x99, 0x16, 0x64, 0xb3,
                               0x9d, 0x77, 0xef, 0x31, 0x7c, 0x71, 0xb8, 0x45, 0xb1, 0xe3, 0x0b,
                               0xd5, 0x09, 0x11, 0x20, 0x41, 0xd3, 0xa1, 0x97, 0x83}},
        {"Password", "NaCl", 80000, {0x4d, 0xdc, 0xd8, 0xf6, 0x0b, 0x98, 0xbe, 0x21, 0x83, 0x0c,
                                     0xee, 0x5e, 0xf2, 0x27, 0x01, 0xf9, 0x64, 0x1a, 0x44, 0x18,
                                     0xd0, 0x4c, 0x04, 0x14, 0xae, 0xff, 0x08, 0x87, 0x6b, 0x34,
                                     0xab, 0x56, 0xa1, 0xd4, 0x25, 0xa1, 0x22, 0x58, 0x33, 0x54,
                                     0x9a, 0xdb, 0x84, 0x1b, 0x51, 0xc9, 0xb3, 0x17, 0x6a, 0x27,
                                     0x2b, 0xde, 0xbb, 0xa1, 0xd0, 0x78, 0x47, 0x8f, 0x62, 0xb3,
                                     0x97, 0xf3, 0x3c, 0x8d}},
    };
    for (const Vector& v : vectors) {
        ByteBuffer key;
        // 64 bytes are two blocks of SHA-256 output, so the vectors also cover the step from the
        // first derived block to the second.
        ASSERT_EQ(DeriveKeyPbkdf2(v.password, Bytes(v.salt), v.iterations, key, 64), 0);
        EXPECT_EQ(key, v.key) << v.password << " / " << v.salt;
    }
}

TEST(PasswordCipherTest, RandomBytesFillTheWholeBuffer) {
    // Both buffers start as zeros, so one that was left untouched would be caught by the
    // comparisons.
    ByteBuffer a(64, 0), b(64, 0);
    ASSERT_EQ(GenerateRandomBytes(a.data(), a.size()), 0);
    ASSERT_EQ(GenerateRandomBytes(b.data(), b.size()), 0);
    EXPECT_NE(a, b);
    EXPECT_NE(a, ByteBuffer(64, 0));
    // A null pointer is accepted when no bytes are asked for, and refused as soon as there is
    // something to write.
    EXPECT_EQ(GenerateRandomBytes(nullptr, 0), 0);
    EXPECT_NE(GenerateRandomBytes(nullptr, 4), 0);
}

} // namespace
