package com.zarvell.apphelper;

import java.time.LocalDateTime;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.format.DateTimeParseException;
import java.util.TimeZone;

/** The clock and the calendar, in the computer's time zone. A time is in seconds since 1970. */
public interface CalendarCalls {
    default long getCurrentTime() { return System.currentTimeMillis() / 1000; }
    default int getTodayDate() { return dateNumber(now()); }
    default int getCurrentYear() { return now().getYear(); }
    default int getCurrentMonth() { return now().getMonthValue(); }
    default int getTodayDay() { return now().getDayOfMonth(); }
    default int getCurrentHour() { return now().getHour(); }
    default int getCurrentMinute() { return now().getMinute(); }
    default int getCurrentSecond() { return now().getSecond(); }

    /** 1 on Sunday to 7 on Saturday. */
    default int getCurrentWeekDay() { return now().getDayOfWeek().getValue() % 7 + 1; }

    default int getCurDayUseTime(int time) { return dateNumber(at(time)); }
    default int getTodayDay(int time) { return at(time).getDayOfMonth(); }
    default int getCurrentHour(int time) { return at(time).getHour(); }
    default int getCurrentMinute(int time) { return at(time).getMinute(); }

    /** Reads "2026-12-24" or "2026-12-24 18:30:00"; any other text gives 0. */
    default long convertStringDateTo1970Sec(String date) {
        try {
            String withTime = date.contains(" ") ? date.replace(' ', 'T') : date + "T00:00";
            return LocalDateTime.parse(withTime).atZone(ZoneId.systemDefault()).toEpochSecond();
        } catch (DateTimeParseException e) {
            return 0;
        }
    }

    // Seasonal events are announced by a server, and there is none.

    default boolean isInChristmas() { return false; }
    default int getChristmasEndTime() { return 0; }

    private LocalDateTime now() { return at(getCurrentTime()); }

    /** Through {@code ZoneId} the launch would read the table of all time zones a second time. */
    private static LocalDateTime at(long time) {
        int offset = TimeZone.getDefault().getOffset(time * 1000) / 1000;
        return LocalDateTime.ofEpochSecond(time + offset, 0, ZoneOffset.UTC);
    }

    private static int dateNumber(LocalDateTime day) {
        return (day.getYear() - 2000) * 10000 + day.getMonthValue() * 100 + day.getDayOfMonth();
    }
}
