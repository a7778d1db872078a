#pragma once

#include <cstdint>

namespace quorrix {

/// A random engine that gives the same numbers for the same seed everywhere.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    /// The game's engine; it starts from a different seed on every run.
    static Random& shared();

    void seed(uint64_t seed) { state_ = seed; }
    uint64_t next();
    /// Both ends are included. Gives `low` when the range is empty.
    int between(int low, int high);
    /// From 0 up to, but not including, 1.
    float unit();
    float real(float low, float high) { return low + (high - low) * unit(); }

private:
    uint64_t state_;
};

}  // namespace quorrix
