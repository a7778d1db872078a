#pragma once

#include <cstdint>
#include <functional>

namespace quorrix {

/// The wall clock. Everything that needs the time of day asks here, so that a test can set it.
class Clock {
public:
    /// Gives seconds since 1970.
    using Source = std::function<double()>;

    static double now();
    static int64_t seconds() { return int64_t(now()); }
    static int64_t milliseconds() { return int64_t(now() * 1000); }

    /// Null goes back to the system's clock.
    static void replace(Source source);
};

}  // namespace quorrix
