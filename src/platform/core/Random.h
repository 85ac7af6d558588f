#pragma once
#include <cstdint>

namespace ks {

// Seeded random numbers with our own mapping, so one seed gives the same numbers on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 1) { SetSeed(seed); }

    // Restarts the sequence from `seed`.
    void SetSeed(uint64_t seed);
    // Next raw 32 bits.
    uint32_t NextU32();
    // An int in the half-open range [min, max); returns min when max <= min.
    int Range(int min, int max);
    // A float in the closed range [min, max]; both ends can come out.
    float Range(float min, float max);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    uint64_t s_[2] = {};
};

}  // namespace ks
