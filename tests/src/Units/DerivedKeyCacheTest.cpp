#include "src/Units/DerivedKeyCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

ByteBuffer Bytes(const std::string& text) {
    return ByteBuffer(text.begin(), text.end());
}

ByteBuffer Uncached(const std::string& password, const ByteBuffer& salt) {
    ByteBuffer key;
    EXPECT_EQ(DeriveKeyPbkdf2(password, salt, kPasswordIterations, key, kPasswordKeyLength), 0);
    return key;
}

struct Case {
    std::string password;
    ByteBuffer salt;
};

// Pairs a cache could mix up: a shared salt, a shared password, the same bytes
// split differently between password and salt, and empty parts.
const std::vector<Case> kCases = {
    {"Garvessa", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"Garvessa", {1, 2, 3, 4, 5, 6, 7, 9}},
    {"garvessa", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"ab", Bytes("c1234567")},
    {"a", Bytes("bc1234567")},
    {"", {}},
};

TEST(DerivedKeyCacheTest, GivesTheUncachedKeyOnAMissAHitAndAfterEviction) {
    static_assert(DerivedKeyCache::kCapacity < 6, "the cases must overflow the cache");
    DerivedKeyCache cache;
    std::vector<ByteBuffer> expected;
    for (const Case& c : kCases)
        expected.push_back(Uncached(c.password, c.salt));
    for (std::size_t round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < kCases.size(); ++i) {
            ByteBuffer key, again;
            ASSERT_EQ(cache.Derive(kCases[i].password, kCases[i].salt, key), 0);
            ASSERT_EQ(cache.Derive(kCases[i].password, kCases[i].salt, again), 0);
            EXPECT_EQ(key, expected[i]) << "case " << i << ", round " << round;
            EXPECT_EQ(again, expected[i]) << "case " << i << " from the cache";
            // Every key is kept until the cache is full.
            EXPECT_EQ(cache.Size(),
                      std::min(round * kCases.size() + i + 1, DerivedKeyCache::kCapacity));
        }
    }
    for (std::size_t i = 1; i < kCases.size(); ++i)
        EXPECT_NE(expected[i], expected[i - 1]) << "the cases must have distinct keys";
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    ByteBuffer key;
    ASSERT_EQ(cache.Derive(kCases[0].password, kCases[0].salt, key), 0);
    EXPECT_EQ(key, expected[0]);
}

TEST(DerivedKeyCacheTest, ThreadsSharingTheCacheEachGetTheirOwnKey) {
    DerivedKeyCache cache;
    std::vector<ByteBuffer> expected;
    for (const Case& c : kCases)
        expected.push_back(Uncached(c.password, c.salt));
    constexpr int kThreads = 6;
    std::vector<std::vector<ByteBuffer>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Each thread starts at another case, so that hits, misses and
            // evictions interleave.
            for (std::size_t n = 0; n < 2 * kCases.size(); ++n) {
                const std::size_t i = (t + n) % kCases.size();
                ByteBuffer key;
                if (cache.Derive(kCases[i].password, kCases[i].salt, key) != 0)
                    key.clear();
                got[t].push_back(key);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        for (std::size_t n = 0; n < got[t].size(); ++n)
            EXPECT_EQ(got[t][n], expected[(t + n) % kCases.size()]) << "thread " << t << ", " << n;
    EXPECT_LE(cache.Size(), DerivedKeyCache::kCapacity);
}

} // namespace
