/*
 * Asks the Java helper for the present time, for values it works out from a passed time, and for
 * dates. Nothing is cached, so two reads in a row, such as hour and then minute, can fall on
 * either side of a change. A 0 can also mean that the helper or the method is missing or that Java
 * threw.
 */
#include "platform/calls/CalendarCalls.h"

#include "platform/calls/HelperCall.h"

namespace quorrix {

// The Java side's clock. These are asked so often that they write no log line.

std::int64_t SNSGameHelper_getCurrentTime() { return callHelper<std::int64_t>({"getCurrentTime", kUnlogged}); }
int SNSGameHelper_getTodayDate() { return callHelper<int>({"getTodayDate", kUnlogged}); }
int SNSGameHelper_getCurrentYear() { return callHelper<int>({"getCurrentYear", kUnlogged}); }
int SNSGameHelper_getCurrentMonth() { return callHelper<int>({"getCurrentMonth", kUnlogged}); }
// The Java method is named getTodayDay, not getCurrentDay.
int SNSGameHelper_getCurrentDay() { return callHelper<int>({"getTodayDay", kUnlogged}); }
int SNSGameHelper_getCurrentWeekDay() { return callHelper<int>({"getCurrentWeekDay", kUnlogged}); }
int SNSGameHelper_getCurrentHour() { return callHelper<int>({"getCurrentHour", kUnlogged}); }
int SNSGameHelper_getCurrentMinute() { return callHelper<int>({"getCurrentMinute", kUnlogged}); }
int SNSGameHelper_getCurrentSecond() { return callHelper<int>({"getCurrentSecond", kUnlogged}); }
int SNSGameHelper_getCurDayUseTime(int time) { return callHelper<int>({"getCurDayUseTime", kUnlogged}, time); }
// The int argument selects another overload of getTodayDay; the hour and minute below work the
// same way.
int SNSGameHelper_getCurrentDay2(int time) { return callHelper<int>({"getTodayDay", kUnlogged}, time); }
int SNSGameHelper_getCurrentHour2(int time) { return callHelper<int>({"getCurrentHour", kUnlogged}, time); }
int SNSGameHelper_getCurrentMinute2(int time) { return callHelper<int>({"getCurrentMinute", kUnlogged}, time); }

// Dates

std::int64_t SNSGameHelper_convertStringDateTo1970Sec(const char* date) {
    // A null date answers 0 without reaching Java.
    return callHelperUnlessNull<std::int64_t>("convertStringDateTo1970Sec", date);
}

bool SNSGameHelper_isInChristmas() { return callHelper<bool>("isInChristmas"); }
int SNSGameHelper_getChristmasEndTime() { return callHelper<int>("getChristmasEndTime"); }

}  // namespace quorrix
