#pragma once

#include <cstdint>

namespace quorrix {

// Now, on the Java side's clock

/// Whole seconds since 1970.
std::int64_t SNSFunction_getCurrentTime();
/// (year - 2000) * 10000 + month * 100 + day.
int SNSFunction_getTodayDate();
/// 1 to 7.
int SNSFunction_getCurrentWeekDay();
int SNSFunction_getCurrentYear();
int SNSFunction_getCurrentMonth();
int SNSFunction_getCurrentDay();
int SNSFunction_getCurrentHour();
int SNSFunction_getCurrentMinute();
int SNSFunction_getCurrentSecond();
/// The time at which the current day began.
int SNSFunction_getTodayZeroTime();

// Other times

int SNSFunction_getCurDayUseTime(int time);
int SNSFunction_getCurHourUseTime(int time);
int SNSFunction_getCurMinUseTime(int time);
int SNSFunction_getLastExitTime();
void SNSFunction_setLastExitTime();
int SNSFunction_getLastRateTime();
void SNSFunction_setLastRateTime();
bool SNSFunction_isInChristmas();
int SNSFunction_getChristmasEndTime();

}  // namespace quorrix
