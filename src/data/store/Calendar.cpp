/*
 * Wraps the platform's clock and does the date arithmetic on top of it. Differences between days
 * go through a running day number, so month lengths and leap years are handled in one place. A
 * stored dateInt is first decoded into year, month and day, then turned into that number.
 */
#include "data/store/Calendar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Numbers.h"
#include "platform/OBJCHelper.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kFirstYear = 2000;
/// The platform numbers the weekdays from Sunday, which is 1.
constexpr int kSunday = 1;
constexpr int kMonday = 2;

// Rounds down where plain division rounds towards zero: -1 / 4 gives -1 here, not 0. This keeps
// the leap day counts right for years before 1.
std::int64_t floorDivide(std::int64_t value, int divisor) { return value / divisor - (value % divisor < 0); }

std::int64_t daysBeforeYear(int year) {
    const std::int64_t years = std::int64_t{year} - 1;
    return years * 365 + floorDivide(years, 4) - floorDivide(years, 100) + floorDivide(years, 400);
}

// Counts from the start of year 1, so 1 January of year 1 is day 1. Only the difference between
// two results matters.
std::int64_t dayNumber(dateStruct date) {
    const int february = Calendar::isPrime(date.year) ? 29 : 28;
    const std::array monthLengths{31, february, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int64_t days = daysBeforeYear(date.year) + date.day;
    // Adds the full months before this one. The second condition keeps a month above 12 from
    // reading past the table.
    for (int month = 1; month < date.month && month <= std::ssize(monthLengths); ++month)
        days += monthLengths[month - 1];
    return days;
}

}  // namespace

int Calendar::getCurrentTime() { return saturate<int>(OBJCHelper::helper()->getCurrentTime()); }
double Calendar::getCurrentTimeMilliSecond() { return OBJCHelper::helper()->getCurrentMillisecond(); }
int Calendar::getCurDate() { return SNSFunction_getTodayDate(); }
int Calendar::getCurHour() { return SNSFunction_getCurrentHour(); }
int Calendar::getCurMinute() { return SNSFunction_getCurrentMinute(); }
int Calendar::getCurSecond() { return SNSFunction_getCurrentSecond(); }

dateStruct Calendar::today() {
    return {SNSFunction_getCurrentYear(), SNSFunction_getCurrentMonth(), SNSFunction_getCurrentDay()};
}

int Calendar::secondsSinceMidnight() {
    return getCurHour() * kSecondsPerHour + getCurMinute() * kSecondsPerMinute + getCurSecond();
}

int Calendar::getRemainTime(int time) { return std::max(saturatingSub(time, getCurrentTime()), 0); }

// At 10:30, hour 12 gives 43200 - 37800 = 5400 seconds. Hour 9 gives -5400, and the added day
// makes it 81000. The current hour counts as past, so it too waits for tomorrow.
int Calendar::getLeftTimeBy24Hour(int hour) {
    const int left = saturatingSub(saturatingMul(hour, kSecondsPerHour), secondsSinceMidnight());
    return getCurHour() < hour ? left : saturatingAdd(left, kSecondsPerDay);
}

bool Calendar::isPrime(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

// 260315 becomes 15 March 2026, and 0 becomes year 2000 with month and day 0.
dateStruct Calendar::decodeDate(int dateInt) {
    return {dateInt / 10000 + kFirstYear, dateInt % 10000 / 100, dateInt % 100};
}

// The subtraction runs in 64 bits and is narrowed only at the end, so extreme years cannot
// overflow.
int Calendar::dateDiff(dateStruct a, dateStruct b) { return saturate<int>(std::abs(dayNumber(a) - dayNumber(b))); }

int Calendar::getDiffDayNum(int dateIntA, int dateIntB) { return dateDiff(decodeDate(dateIntA), decodeDate(dateIntB)); }

bool Calendar::isNewWeekSince(int dateInt) {
    const int days = getDiffDayNum(dateInt, getCurDate());
    // Seven days always include a Monday. Returning here also leaves at most 6 days, so adding one
    // week below is enough to bring the weekday back into range.
    if (days >= kDaysPerWeek) return true;
    // Steps back from today's weekday. On a Wednesday (4), 3 days ago gives 1, a Sunday, whose
    // Monday came 1 day later: true. 2 days ago gives 2, a Monday, whose next one is 7 days later:
    // false.
    const int daysBack = SNSFunction_getCurrentWeekDay() - days;
    const int weekdayThen = daysBack <= 0 ? daysBack + kDaysPerWeek : daysBack % kDaysPerWeek;
    const int daysToMonday = weekdayThen == kSunday ? 1 : kMonday + kDaysPerWeek - weekdayThen;
    return days >= daysToMonday;
}

}  // namespace quorrix
