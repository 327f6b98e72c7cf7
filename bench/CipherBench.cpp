// A key derivation from the map password: every sealed map written pays for
// one (its salt is new), and a read of a file not seen before for another.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "src/Units/PasswordCipher.h"

namespace {

void BM_DerivePasswordKey(benchmark::State& state) {
    ByteBuffer salt(kPasswordSaltLength, 0), key;
    std::uint64_t n = 0;
    for (auto _ : state) {
        for (std::uint8_t& b : salt)
            b = static_cast<std::uint8_t>(++n);
        benchmark::DoNotOptimize(
            DeriveKeyPbkdf2("map password", salt, kPasswordIterations, key, kPasswordKeyLength));
    }
}
BENCHMARK(BM_DerivePasswordKey)->Unit(benchmark::kMillisecond);

} // namespace
