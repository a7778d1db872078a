#pragma once

#include <cstdint>

namespace quorrix {

// The Java side's clock. These are asked so often that they write no log line.

/// Whole seconds since 1970.
std::int64_t SNSGameHelper_getCurrentTime();
/// (year - 2000) * 10000 + month * 100 + day.
int SNSGameHelper_getTodayDate();
int SNSGameHelper_getCurrentYear();
int SNSGameHelper_getCurrentMonth();
int SNSGameHelper_getCurrentDay();
int SNSGameHelper_getCurrentWeekDay();
int SNSGameHelper_getCurrentHour();
int SNSGameHelper_getCurrentMinute();
int SNSGameHelper_getCurrentSecond();
int SNSGameHelper_getCurDayUseTime(int time);
int SNSGameHelper_getCurrentDay2(int time);
int SNSGameHelper_getCurrentHour2(int time);
int SNSGameHelper_getCurrentMinute2(int time);

// Dates

std::int64_t SNSGameHelper_convertStringDateTo1970Sec(const char* date);
bool SNSGameHelper_isInChristmas();
int SNSGameHelper_getChristmasEndTime();

}  // namespace quorrix
