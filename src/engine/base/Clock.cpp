/*
 * Tells the time from a replaceable source, or from the system clock while that source is empty,
 * as it is at the start.
 */
#include "engine/base/Clock.h"

#include <chrono>

#include "engine/base/Immortal.h"

namespace quorrix {
namespace {

Clock::Source& replacement() {
    static Immortal<Clock::Source> source;
    return *source;
}

}  // namespace

double Clock::now() {
    if (replacement()) return replacement()();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::replace(Source source) { replacement() = std::move(source); }

}  // namespace quorrix
