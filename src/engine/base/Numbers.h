#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace quorrix {

/// Converts to an integer, dropping any fraction; what lies beyond the range gives the nearest end, and NaN gives 0.
template <std::integral To, class From>
constexpr To saturate(From value) {
    constexpr To kLow = std::numeric_limits<To>::min();
    constexpr To kHigh = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (value != value) return 0;
        return value <= From(kLow) ? kLow : value >= From(kHigh) ? kHigh : To(value);
    } else {
        return std::cmp_less(value, kLow) ? kLow : std::cmp_greater(value, kHigh) ? kHigh : To(value);
    }
}

constexpr int saturatingAdd(int a, int b) { return saturate<int>(int64_t{a} + b); }
constexpr int saturatingSub(int a, int b) { return saturate<int>(int64_t{a} - b); }
constexpr int saturatingMul(int a, int b) { return saturate<int>(int64_t{a} * b); }

}  // namespace quorrix
