#pragma once

#include <compare>

namespace quorrix {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

struct dateStruct {
    int year = 0;  ///< In full, such as 2026.
    int month = 0;
    int day = 0;

    friend constexpr auto operator<=>(const dateStruct&, const dateStruct&) = default;
};

/// The platform's clock, and arithmetic on dates. The save holds a day as a dateInt,
/// (year - 2000) * 10000 + month * 100 + day, which sorts in calendar order.
class Calendar {
public:
    /// Seconds since 1970.
    static int getCurrentTime();
    static double getCurrentTimeMilliSecond();
    /// Today as a dateInt.
    static int getCurDate();
    static int getCurHour();
    static int getCurMinute();
    static int getCurSecond();
    static dateStruct today();
    static int secondsSinceMidnight();
    /// Seconds until `time`, at least 0.
    static int getRemainTime(int time);
    /// Seconds until the clock next shows that full hour.
    static int getLeftTimeBy24Hour(int hour);

    /// Whether `year` is a leap year.
    static bool isPrime(int year);
    static dateStruct decodeDate(int dateInt);
    /// Days between two dates in either order. They are not validated: month 0 counts as January.
    static int dateDiff(dateStruct a, dateStruct b);
    static int getDiffDayNum(int dateIntA, int dateIntB);
    /// Whether a Monday has begun since that day.
    static bool isNewWeekSince(int dateInt);
};

}  // namespace quorrix
