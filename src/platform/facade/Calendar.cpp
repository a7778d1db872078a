/*
 * Answers date and time questions by forwarding them to the Java side. The current year, month,
 * day, hour, minute and second pass through a one-second cache, while the full time, the date and
 * the weekday are asked afresh on each call. The start of the day is worked out here, by taking
 * the cached clock parts off the fresh time.
 */
#include "platform/facade/Calendar.h"

#include <optional>

#include "data/store/Calendar.h"
#include "engine/base/Clock.h"
#include "platform/calls/CalendarCalls.h"
#include "platform/calls/StorageCalls.h"

namespace quorrix {
namespace {

/// Asks the Java side at most once within one second of the wall clock, whichever way that clock moves.
template <int (*ask)()>
int oncePerSecond() {
    // Every `ask` function gets its own pair of statics, so the hour kept here can't be returned
    // for the minute. An empty `askedAt` is unequal to every number, which makes the first call
    // ask.
    static std::optional<std::int64_t> askedAt;
    static int value = 0;
    if (const std::int64_t now = Clock::seconds(); askedAt != now) {
        askedAt = now;
        value = ask();
    }
    return value;
}

}  // namespace

// Now, on the Java side's clock

std::int64_t SNSFunction_getCurrentTime() { return SNSGameHelper_getCurrentTime(); }
int SNSFunction_getTodayDate() { return SNSGameHelper_getTodayDate(); }
int SNSFunction_getCurrentWeekDay() { return SNSGameHelper_getCurrentWeekDay(); }
int SNSFunction_getCurrentYear() { return oncePerSecond<SNSGameHelper_getCurrentYear>(); }
int SNSFunction_getCurrentMonth() { return oncePerSecond<SNSGameHelper_getCurrentMonth>(); }
int SNSFunction_getCurrentDay() { return oncePerSecond<SNSGameHelper_getCurrentDay>(); }
int SNSFunction_getCurrentHour() { return oncePerSecond<SNSGameHelper_getCurrentHour>(); }
int SNSFunction_getCurrentMinute() { return oncePerSecond<SNSGameHelper_getCurrentMinute>(); }
int SNSFunction_getCurrentSecond() { return oncePerSecond<SNSGameHelper_getCurrentSecond>(); }

// Takes the part of the day already gone off the current time: at 14:30:05 that is 14 hours, 30
// minutes and 5 seconds, or 52205 seconds.
int SNSFunction_getTodayZeroTime() {
    const std::int64_t now = SNSGameHelper_getCurrentTime();
    const std::int64_t hours = SNSFunction_getCurrentHour();
    const std::int64_t minutes = SNSFunction_getCurrentMinute();
    return static_cast<int>(now - hours * kSecondsPerHour - minutes * kSecondsPerMinute -
                            SNSFunction_getCurrentSecond());
}

// Other times

int SNSFunction_getCurDayUseTime(int time) { return SNSGameHelper_getCurDayUseTime(time); }
int SNSFunction_getCurHourUseTime(int time) { return SNSGameHelper_getCurrentHour2(time); }
int SNSFunction_getCurMinUseTime(int time) { return SNSGameHelper_getCurrentMinute2(time); }
int SNSFunction_getLastExitTime() { return SNSGameHelper_getLastExitTime(); }
void SNSFunction_setLastExitTime() {}
int SNSFunction_getLastRateTime() { return SNSGameHelper_getLastRateTime(); }
void SNSFunction_setLastRateTime() { SNSGameHelper_setlastRateTime(); }
bool SNSFunction_isInChristmas() { return SNSGameHelper_isInChristmas(); }
int SNSFunction_getChristmasEndTime() { return SNSGameHelper_getChristmasEndTime(); }

}  // namespace quorrix
