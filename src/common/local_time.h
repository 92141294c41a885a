#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clock.h"

namespace qc {

// The fields of an instant in the local time zone (with its daylight-saving rules).
struct LocalDateTime {
    std::int64_t year = 1970;
    int month = 1; // 1..12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;

    friend bool operator==(const LocalDateTime &, const LocalDateTime &) = default;
};

LocalDateTime toLocal(Instant instant);

// The instant of a local date and time. A time that a daylight-saving change
// skips is moved forward by the size of the gap, as the C library does.
Instant fromLocal(const LocalDateTime &local);

// 00:00 local time on the given calendar day.
Instant localMidnight(std::int64_t year, int month, int day);

// The latest instant the date-time text can show: 9999-12-31 23:59:59.999999 local.
Instant latestRepresentable();
// The earliest: 0001-01-01 00:00:00 local.
Instant earliestRepresentable();

// Adds a span, clamped to [earliestRepresentable, latestRepresentable].
Instant addClamped(Instant from, Micros span);

int daysInMonth(std::int64_t year, int month);

// year * 100 + month of the local date of the instant (March 2024 is 202403).
std::int64_t monthKey(Instant instant);
// "2024-03-05": local year in plain decimal, month and day filled to two digits.
std::string dateKey(Instant instant);
std::string dateKey(std::int64_t year, int month, int day);

// Whole 24-hour spans from a to b, truncated toward zero.
std::int64_t wholeDaysBetween(Instant a, Instant b);

// Days are counted on the calendar, not in 24-hour spans, so that a
// daylight-saving change between two dates neither adds nor loses a day.

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t dayNumber(std::int64_t year, int month, int day);
// The date of a day number (the inverse of dayNumber).
void civilFromDayNumber(std::int64_t n, std::int64_t &year, int &month, int &day);
// The day number of the local date of the instant.
std::int64_t localDayNumber(Instant instant);
// Calendar days from the local date of a to the local date of b.
std::int64_t calendarDaysBetween(Instant a, Instant b);
// Whole days from a to b read on the local wall clock, truncated toward zero:
// 2020-01-01 00:00 to 2020-07-01 00:00 is 182 days in every zone, and a later
// time of day at b than at a adds nothing until the next day.
std::int64_t wholeLocalDaysBetween(Instant a, Instant b);
// Days of a period with both ends included: wholeLocalDaysBetween + 1.
std::int64_t inclusiveDays(Instant start, Instant end);
// The same local time of day `days` calendar days later (earlier when
// negative), clamped to [earliestRepresentable, latestRepresentable].
Instant addCalendarDaysClamped(Instant from, std::int64_t days);

// ISO-8601 extended local date-time without zone: 2020-01-01T00:00:00.000, with
// three more digits only when the microseconds are not zero.
std::string dateTimeText(Instant instant);
std::string dateTimeText(const LocalDateTime &local);
// Reads that text back (a time zone suffix Z or +hh:mm is honoured too).
std::optional<Instant> parseDateTimeText(std::string_view text);

#ifdef _WIN32
// Windows only, for tests: local time follows the rules of the zone of that
// key in the system's list ("W. Europe Standard Time") instead of the zone
// the system is set to; an empty key goes back to the system's zone. Returns
// false, and changes nothing, when the system does not know the key.
bool overrideTimeZone(const std::wstring &windowsZoneKey);
// The key set by overrideTimeZone, empty when the system's zone applies.
std::wstring timeZoneOverride();
#endif

} // namespace qc
