package com.zarvell.apphelper;

import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.ZoneId;
import java.time.format.DateTimeParseException;

/** The clock and the calendar, in the computer's time zone. A time is in seconds since 1970. */
public interface CalendarCalls {
    default long getCurrentTime() { return Instant.now().getEpochSecond(); }
    default int getTodayDate() { return dateNumber(LocalDateTime.now()); }
    default int getCurrentYear() { return LocalDateTime.now().getYear(); }
    default int getCurrentMonth() { return LocalDateTime.now().getMonthValue(); }
    default int getTodayDay() { return LocalDateTime.now().getDayOfMonth(); }
    default int getCurrentHour() { return LocalDateTime.now().getHour(); }
    default int getCurrentMinute() { return LocalDateTime.now().getMinute(); }
    default int getCurrentSecond() { return LocalDateTime.now().getSecond(); }

    /** 1 on Sunday to 7 on Saturday. */
    default int getCurrentWeekDay() { return LocalDate.now().getDayOfWeek().getValue() % 7 + 1; }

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

    private static LocalDateTime at(int time) {
        return LocalDateTime.ofInstant(Instant.ofEpochSecond(time), ZoneId.systemDefault());
    }

    private static int dateNumber(LocalDateTime day) {
        return (day.getYear() - 2000) * 10000 + day.getMonthValue() * 100 + day.getDayOfMonth();
    }
}
