/*
 * Steps a 64-bit state and narrows each result to the range asked for.
 */
#include "engine/base/Random.h"

#include <random>

namespace quorrix {

Random& Random::shared() {
    static Random random(std::random_device{}());
    return random;
}

// SplitMix64.
uint64_t Random::next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Needs 64 bits: the full range of int holds 2^32 values.
    const uint64_t count = int64_t{high} - low + 1;
    return int(low + int64_t(next() % count));
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to
// 1.
float Random::unit() { return float(next() >> 40) * 0x1p-24f; }

}  // namespace quorrix
