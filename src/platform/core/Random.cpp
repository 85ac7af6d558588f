#include "platform/core/Random.h"

namespace ks {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::SetSeed(uint64_t seed) {
    uint64_t x = seed;
    s_[0] = SplitMix(x);
    s_[1] = SplitMix(x);
    if (s_[0] == 0 && s_[1] == 0) s_[1] = 1;
}

// xorshift128+ step; the top 32 bits of the sum are the best-mixed.
uint32_t Random::NextU32() {
    uint64_t a = s_[0];
    const uint64_t b = s_[1];
    s_[0] = b;
    a ^= a << 23;
    s_[1] = a ^ b ^ (a >> 17) ^ (b >> 26);
    return static_cast<uint32_t>((s_[1] + b) >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t scaled = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(scaled));
}

float Random::Range(float min, float max) {
    // 24 bits over a divisor of 2^24 - 1 reaches both ends exactly.
    const float unit = static_cast<float>(NextU32() >> 8) / 16777215.0f;
    return min + (max - min) * unit;
}

}  // namespace ks
