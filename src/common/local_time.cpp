/*
 * Converts between instants and local calendar fields, and builds date keys, day counts, clamped
 * date arithmetic and date-time text on top of that. toLocal and fromLocal split off the
 * microseconds and leave the zone to localFields and secondsOfLocal, which have one version for
 * Windows and one for the C library. Calendar arithmetic goes through day numbers counted from
 * 1970-01-01, so that it moves by dates and not by spans of 24 hours. On Windows the zone's rules
 * are cached under a mutex, and overrideTimeZone empties that cache when the zone changes.
 */
#include "local_time.h"

#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>

#ifdef _WIN32
#include <iterator>
#include <mutex>
#include <unordered_map>

#include <windows.h>
#endif

#include "numbers.h"

namespace qc {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerDay = 86'400'000'000;

// Rounds towards minus infinity where plain division rounds towards zero: -1 divided by 1000000
// gives -1, not 0. This keeps remainders non-negative for times before 1970. The divisor must not
// be zero.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

#ifdef _WIN32
// FILETIME counts 100 ns ticks from 1601-01-01 UTC.
constexpr std::int64_t kUnixEpochInFileTimeSeconds = 11'644'473'600;
// Seconds since 1970 that a FILETIME (and so a SYSTEMTIME) can hold.
constexpr std::int64_t kFirstFileTimeSecond = -kUnixEpochInFileTimeSeconds;
// The tick count is limited to what a signed 64-bit number holds, so that the arithmetic in
// fileTimeOf and secondsOfLocal cannot overflow.
constexpr std::int64_t kLastFileTimeSecond = INT64_MAX / 10'000'000 - kUnixEpochInFileTimeSeconds;

// Expects seconds between kFirstFileTimeSecond and kLastFileTimeSecond; both callers check this
// first. Outside that range the product could overflow or turn negative.
FILETIME fileTimeOf(std::int64_t seconds)
{
    const auto ticks = static_cast<std::uint64_t>((seconds + kUnixEpochInFileTimeSeconds) * 10'000'000);
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFF);
    ft.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return ft;
}

// The zone in use: the system's, or the one a test asked for by its key.
struct ZoneState {
    // Guards all the fields below, which belong together: the cached values are valid for the
    // current key alone.
    std::mutex mutex;
    std::wstring overrideKey;
    // Reading the rules goes to the registry, and dates are converted by the
    // thousand (a pace over a long history), so each year's rules are read
    // once per zone.
    std::unordered_map<WORD, TIME_ZONE_INFORMATION> years;
    // Empty until first asked for, and again after a change of zone.
    std::optional<std::int64_t> standardBias;
};

ZoneState &zoneState()
{
    // Created on first use, which the language makes thread-safe, so conversions work even during
    // the initialisation of other static objects.
    static ZoneState state;
    return state;
}

// The rules of the key's zone (or the system's, for an empty key) as they
// stand in the given year. (The *Ex conversions that take the dynamic zone
// directly are missing from Wine.)
bool readZoneOfYear(const std::wstring &key, WORD year, TIME_ZONE_INFORMATION &zone)
{
    if (key.empty())
        return GetTimeZoneInformationForYear(year, nullptr, &zone);
    DYNAMIC_TIME_ZONE_INFORMATION dynamic{};
    // The key must leave room for the terminating zero. The copy below does not write one; it
    // comes from the zero-initialised structure.
    if (key.size() >= std::size(dynamic.TimeZoneKeyName))
        return false;
    key.copy(dynamic.TimeZoneKeyName, key.size());
    return GetTimeZoneInformationForYear(year, &dynamic, &zone);
}

// Copies the rules out under the lock, so the caller can convert without holding it. Only a
// successful read is cached; a year that failed is read again next time.
bool zoneOfYear(WORD year, TIME_ZONE_INFORMATION &zone)
{
    ZoneState &state = zoneState();
    std::lock_guard lock(state.mutex);
    if (const auto it = state.years.find(year); it != state.years.end()) {
        zone = it->second;
        return true;
    }
    if (!readZoneOfYear(state.overrideKey, year, zone))
        return false;
    state.years.emplace(year, zone);
    return true;
}

// Outside the years that the system's rules cover, the zone's standard offset
// applies, without daylight saving: local = UTC - bias. The system's zone
// gives its present offset; a zone named by its key, the offset of its latest
// rules (those of the last year a SYSTEMTIME holds).
std::int64_t standardBiasSeconds()
{
    ZoneState &state = zoneState();
    std::lock_guard lock(state.mutex);
    if (!state.standardBias) {
        TIME_ZONE_INFORMATION zone{};
        const bool known = state.overrideKey.empty() ? GetTimeZoneInformation(&zone) != TIME_ZONE_ID_INVALID
                                                     : readZoneOfYear(state.overrideKey, 30827, zone);
        // The biases are in minutes and are subtracted from UTC: a bias of -60 becomes -3600
        // seconds, which puts local time one hour ahead. If the zone cannot be read, the offset is
        // zero.
        state.standardBias = known ? (static_cast<std::int64_t>(zone.Bias) + zone.StandardBias) * 60 : 0;
    }
    return *state.standardBias;
}

// Calendar fields of a count of seconds from 1970-01-01 00:00, no zone involved.
void calendarFields(std::int64_t seconds, LocalDateTime &out)
{
    using namespace std::chrono;
    // Rounding down keeps the rest between 0 and 86399. For -1 the day is -1 and the rest 86399,
    // which reads 1969-12-31 23:59:59.
    const std::int64_t days = floorDiv(seconds, 86400);
    const std::int64_t rest = seconds - days * 86400;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    out.year = static_cast<int>(date.year());
    out.month = static_cast<int>(static_cast<unsigned>(date.month()));
    out.day = static_cast<int>(static_cast<unsigned>(date.day()));
    out.hour = static_cast<int>(rest / 3600);
    out.minute = static_cast<int>(rest % 3600 / 60);
    out.second = static_cast<int>(rest % 60);
}

bool localFields(std::int64_t seconds, LocalDateTime &out)
{
    if (seconds >= kFirstFileTimeSecond && seconds <= kLastFileTimeSecond) {
        const FILETIME ft = fileTimeOf(seconds);
        SYSTEMTIME utc;
        SYSTEMTIME local;
        TIME_ZONE_INFORMATION zone;
        // If any of the three calls fails, control falls through to the standard offset below, so
        // this version returns true on every path.
        if (FileTimeToSystemTime(&ft, &utc) && zoneOfYear(utc.wYear, zone) &&
            SystemTimeToTzSpecificLocalTime(&zone, &utc, &local)) {
            out.year = local.wYear;
            out.month = local.wMonth;
            out.day = local.wDay;
            out.hour = local.wHour;
            out.minute = local.wMinute;
            out.second = local.wSecond;
            return true;
        }
    }
    calendarFields(seconds - standardBiasSeconds(), out);
    return true;
}

// The fields read as if they were UTC; out-of-range fields roll over.
std::int64_t naiveSeconds(const LocalDateTime &l)
{
    using namespace std::chrono;
    // The day is added as a number of seconds and not passed to the calendar type, so 32 January
    // becomes 1 February. The month gets no such treatment and has to lie between 1 and 12.
    const sys_days date = year_month_day(year(static_cast<int>(l.year)), month(static_cast<unsigned>(l.month)), day(1));
    return (duration_cast<seconds>(date.time_since_epoch()).count()) + (l.day - 1) * 86400LL + l.hour * 3600LL +
           l.minute * 60LL + l.second;
}

// Converts with the rules of the local year, then converts the result back to see whether the time
// asked for exists. The difference corrects times inside a daylight-saving gap.
std::int64_t secondsOfLocal(const LocalDateTime &l)
{
    const std::int64_t naive = naiveSeconds(l);
    if (naive >= kFirstFileTimeSecond && naive <= kLastFileTimeSecond) {
        const FILETIME ft = fileTimeOf(naive);
        SYSTEMTIME localSt;
        SYSTEMTIME utc;
        TIME_ZONE_INFORMATION zone;
        FILETIME out;
        if (FileTimeToSystemTime(&ft, &localSt) && zoneOfYear(localSt.wYear, zone) &&
            TzSpecificLocalTimeToSystemTime(&zone, &localSt, &utc) && SystemTimeToFileTime(&utc, &out)) {
            const auto outTicks =
                static_cast<std::int64_t>((static_cast<std::uint64_t>(out.dwHighDateTime) << 32) | out.dwLowDateTime);
            const std::int64_t seconds = outTicks / 10'000'000 - kUnixEpochInFileTimeSeconds;
            // A time that the change to daylight saving skips reads with the
            // new offset here, which lands before the gap; the C library's
            // rule moves it forward by the size of the gap instead.
            LocalDateTime back;
            localFields(seconds, back);
            // For 02:30 in a gap from 02:00 to 03:00 the first result reads back as 01:30, which
            // is 3600 seconds short. Adding them gives the instant that reads 03:30. For an
            // ordinary time the difference is zero.
            const std::int64_t shortBy = naive - naiveSeconds(back);
            return shortBy > 0 ? seconds + shortBy : seconds;
        }
    }
    return naive + standardBiasSeconds();
}
#else
bool localFields(std::int64_t seconds, LocalDateTime &out)
{
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // Fails when the year does not fit into the structure; the output is then left unchanged.
    if (!localtime_r(&t, &tm))
        return false;
    out.year = static_cast<std::int64_t>(tm.tm_year) + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec;
    return true;
}

std::int64_t secondsOfLocal(const LocalDateTime &l)
{
    std::tm tm{};
    // The C structure counts years from 1900 and months from zero, the reverse of the shifts in
    // localFields.
    tm.tm_year = static_cast<int>(l.year - 1900);
    tm.tm_mon = l.month - 1;
    tm.tm_mday = l.day;
    tm.tm_hour = l.hour;
    tm.tm_min = l.minute;
    tm.tm_sec = l.second;
    // A negative value lets mktime work out whether daylight saving applies. A fixed 0 or 1 could
    // shift the result by an hour for part of the year.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}
#endif

void appendPadded(std::string &out, std::int64_t value, int width)
{
    char buf[32];
    // Pads with zeros but does not cut: 7 at width 2 gives 07, while 123 stays 123. A minus sign
    // would take up one place of the width.
    std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
    out += buf;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads exactly n digits at pos.
std::optional<int> digitsAt(std::string_view s, std::size_t &pos, int n)
{
    // The position moves only on success, so a failed read consumes nothing. Callers ask for at
    // most four digits, which an int holds easily.
    if (pos + static_cast<std::size_t>(n) > s.size())
        return std::nullopt;
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const char c = s[pos + static_cast<std::size_t>(i)];
        if (!isDigit(c))
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    pos += static_cast<std::size_t>(n);
    return v;
}

} // namespace

LocalDateTime toLocal(Instant instant)
{
    const std::int64_t micros = instant.time_since_epoch().count();
    // Rounding down keeps the microseconds between 0 and 999999 before 1970 too: -1 microsecond
    // becomes second -1 with 999999 microseconds.
    const std::int64_t seconds = floorDiv(micros, kMicrosPerSecond);
    LocalDateTime local;
    localFields(seconds, local);
    local.microsecond = static_cast<int>(micros - seconds * kMicrosPerSecond);
    return local;
}

Instant fromLocal(const LocalDateTime &local)
{
    const std::int64_t seconds = secondsOfLocal(local);
    return Instant(Micros(seconds * kMicrosPerSecond + local.microsecond));
}

Instant localMidnight(std::int64_t year, int month, int day)
{
    return fromLocal(LocalDateTime{year, month, day, 0, 0, 0, 0});
}

Instant latestRepresentable()
{
    // Worked out once, in the zone in force at the first call; a later change of zone does not
    // move this bound. The same holds for earliestRepresentable.
    static const Instant latest = fromLocal(LocalDateTime{9999, 12, 31, 23, 59, 59, 999'999});
    return latest;
}

Instant earliestRepresentable()
{
    static const Instant earliest = fromLocal(LocalDateTime{1, 1, 1, 0, 0, 0, 0});
    return earliest;
}

Instant addClamped(Instant from, Micros span)
{
    // The sum saturates before it is compared, so a huge span ends at the nearer bound and does
    // not wrap round to the other side. With a span of zero the function simply clamps its
    // argument.
    const std::int64_t sum = saturatingAdd(from.time_since_epoch().count(), span.count());
    const std::int64_t lo = earliestRepresentable().time_since_epoch().count();
    const std::int64_t hi = latestRepresentable().time_since_epoch().count();
    return Instant(Micros(sum < lo ? lo : (sum > hi ? hi : sum)));
}

int daysInMonth(std::int64_t year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Also keeps the table index below within bounds.
    if (month < 1 || month > 12)
        return 0;
    // Full centuries are leap years only when divisible by 400: 2000 has 29 days in February, 1900
    // has 28.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::int64_t monthKey(Instant instant)
{
    const LocalDateTime l = toLocal(instant);
    // March 2025 becomes 202503, so keys sort in order of time.
    return l.year * 100 + l.month;
}

std::string dateKey(std::int64_t year, int month, int day)
{
    // The year is not padded, unlike month and day, so comparing keys as text follows the calendar
    // only among years with the same number of digits.
    std::string out = std::to_string(year);
    out += '-';
    appendPadded(out, month, 2);
    out += '-';
    appendPadded(out, day, 2);
    return out;
}

std::string dateKey(Instant instant)
{
    const LocalDateTime l = toLocal(instant);
    return dateKey(l.year, l.month, l.day);
}

std::int64_t wholeDaysBetween(Instant a, Instant b)
{
    // Counts spans of exactly 24 hours and drops the remainder towards zero: 36 hours give 1, and
    // -36 hours give -1. Daylight saving plays no part here, unlike in wholeLocalDaysBetween.
    return saturatingSub(b.time_since_epoch().count(), a.time_since_epoch().count()) / kMicrosPerDay;
}

// The civil-from-days algorithm of H. Hinnant.
void civilFromDayNumber(std::int64_t n, std::int64_t &year, int &month, int &day)
{
    // Moves day zero to 1 March of year 0. Years that begin in March have the leap day at their
    // end, so it does not disturb the month lengths before it. The calendar repeats every 146097
    // days, which is 400 years.
    n += 719468;
    const std::int64_t era = floorDiv(n, 146097);
    const std::int64_t doe = n - era * 146097;
    // The corrections take the leap days out, so that dividing by 365 gives the year within the
    // era. Day 0 becomes 719468, which is era 4 with 135080 days left, and so year 369 of that
    // era.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and five months from March on hold 153 days. Continuing with
    // day 0, the day of the year is 306, which gives month 10, that is January, and day 1.
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close a March-based year, so they belong to the next calendar year: 369
    // + 1600 + 1 is 1970.
    year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}

namespace {

std::int64_t dayNumberOf(const LocalDateTime &l)
{
    return dayNumber(l.year, l.month, l.day);
}

std::int64_t microsOfDay(const LocalDateTime &l)
{
    // This is what the clock shows, not the time passed since midnight; the two differ on days
    // when the clock is changed.
    return ((l.hour * 60LL + l.minute) * 60LL + l.second) * kMicrosPerSecond + l.microsecond;
}

} // namespace

// The inverse of civilFromDayNumber, with the same March-based years. For 2000-03-01 the era is 5
// and the rest is zero, so the result is 5 * 146097 - 719468 = 11017.
std::int64_t dayNumber(std::int64_t year, int month, int day)
{
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = month > 2 ? month - 3 : month + 9;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t localDayNumber(Instant instant)
{
    return dayNumberOf(toLocal(instant));
}

// Compares dates and ignores the time of day: from 23:59 to 00:01 the next morning is one day,
// where wholeLocalDaysBetween gives 0.
std::int64_t calendarDaysBetween(Instant a, Instant b)
{
    return dayNumberOf(toLocal(b)) - dayNumberOf(toLocal(a));
}

// A day is complete when the local clock reaches the same time again, however many hours that
// took. From Monday 18:00 to Wednesday 09:00 the dates differ by 2, but the time of day falls
// short, so the result is 1.
std::int64_t wholeLocalDaysBetween(Instant a, Instant b)
{
    const LocalDateTime la = toLocal(a);
    const LocalDateTime lb = toLocal(b);
    const std::int64_t days = dayNumberOf(lb) - dayNumberOf(la);
    const std::int64_t timeOfDay = microsOfDay(lb) - microsOfDay(la);
    // The time-of-day part lies within one day either way, so it can only take
    // a partial day off the count.
    if (days > 0 && timeOfDay < 0)
        return days - 1;
    // The mirror case for a later start: from Wednesday 09:00 back to Monday 18:00 gives -2 + 1 =
    // -1, so swapping the arguments only changes the sign.
    if (days < 0 && timeOfDay > 0)
        return days + 1;
    return days;
}

std::int64_t inclusiveDays(Instant start, Instant end)
{
    // Counts the first day as well, so equal instants give 1. An end one whole day before the
    // start gives 0.
    return saturatingAdd(wholeLocalDaysBetween(start, end), 1);
}

Instant addCalendarDaysClamped(Instant from, std::int64_t days)
{
    // Zero days skips the trip through local fields. In the hour that repeats when daylight saving
    // ends, one local time stands for two instants, and converting back could pick the other one.
    if (days == 0)
        return addClamped(from, Micros(0));
    static const std::int64_t firstDay = dayNumber(1, 1, 1);
    static const std::int64_t lastDay = dayNumber(9999, 12, 31);
    LocalDateTime local = toLocal(addClamped(from, Micros(0)));
    // Saturates, so that an extreme number of days still compares correctly with the first and
    // last day below.
    const std::int64_t target = saturatingAdd(dayNumberOf(local), days);
    if (target > lastDay)
        return latestRepresentable();
    if (target < firstDay)
        return earliestRepresentable();
    // Only the date is replaced. 09:00 stays 09:00 across a clock change, so adding one day may
    // span 23 or 25 hours.
    civilFromDayNumber(target, local.year, local.month, local.day);
    return addClamped(fromLocal(local), Micros(0));
}

std::string dateTimeText(const LocalDateTime &l)
{
    std::string out;
    // Years outside four digits get a sign and six digits: 12345 is written +012345 and -5 is
    // written -000005. The sign is added by hand, so that the padding applies to the digits alone.
    if (l.year >= 0 && l.year <= 9999) {
        appendPadded(out, l.year, 4);
    } else {
        out += l.year < 0 ? '-' : '+';
        appendPadded(out, l.year < 0 ? -l.year : l.year, 6);
    }
    out += '-';
    appendPadded(out, l.month, 2);
    out += '-';
    appendPadded(out, l.day, 2);
    out += 'T';
    appendPadded(out, l.hour, 2);
    out += ':';
    appendPadded(out, l.minute, 2);
    out += ':';
    appendPadded(out, l.second, 2);
    out += '.';
    appendPadded(out, l.microsecond / 1000, 3);
    // The last three digits appear only when they are not all zero: 1000 microseconds give .001,
    // and 1500 give .001500.
    if (l.microsecond % 1000 != 0)
        appendPadded(out, l.microsecond % 1000, 3);
    return out;
}

std::string dateTimeText(Instant instant)
{
    return dateTimeText(toLocal(instant));
}

// Reads a date, an optional time with optional seconds and fraction, and an optional zone. Without
// a zone the fields are local time, and a date alone means local midnight; with one, the system's
// zone is not consulted. The year must have exactly four digits, and text left over at the end
// makes the whole input invalid.
std::optional<Instant> parseDateTimeText(std::string_view s)
{
    std::size_t pos = 0;
    LocalDateTime l;
    const auto year = digitsAt(s, pos, 4);
    // The end of the text is tested before the character is read, and the increment steps over the
    // separator.
    if (!year || pos >= s.size() || s[pos++] != '-')
        return std::nullopt;
    const auto month = digitsAt(s, pos, 2);
    if (!month || pos >= s.size() || s[pos++] != '-')
        return std::nullopt;
    const auto day = digitsAt(s, pos, 2);
    if (!day)
        return std::nullopt;
    l.year = *year;
    l.month = *month;
    l.day = *day;
    // Checked before any conversion, which would otherwise roll 2023-02-29 over into March without
    // complaint.
    if (l.month < 1 || l.month > 12 || l.day < 1 || l.day > daysInMonth(l.year, l.month))
        return std::nullopt;

    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        ++pos;
        const auto hour = digitsAt(s, pos, 2);
        if (!hour || pos >= s.size() || s[pos++] != ':')
            return std::nullopt;
        const auto minute = digitsAt(s, pos, 2);
        if (!minute)
            return std::nullopt;
        l.hour = *hour;
        l.minute = *minute;
        if (pos < s.size() && s[pos] == ':') {
            ++pos;
            const auto second = digitsAt(s, pos, 2);
            if (!second)
                return std::nullopt;
            l.second = *second;
            if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
                ++pos;
                int scale = 100'000;
                std::size_t digits = 0;
                while (pos < s.size() && isDigit(s[pos])) {
                    // Each digit counts a tenth of the one before, so .5 gives 500000. After six
                    // digits the scale is zero: further digits are accepted but add nothing, and
                    // .1234567 gives 123456.
                    l.microsecond += (s[pos] - '0') * scale;
                    scale /= 10;
                    ++pos;
                    ++digits;
                }
                if (digits == 0)
                    return std::nullopt;
            }
        }
        // Second 60 is refused as well, so a leap second does not parse.
        if (l.hour > 23 || l.minute > 59 || l.second > 59)
            return std::nullopt;
    }

    if (pos == s.size())
        return fromLocal(l);

    // A zone designator makes the text an absolute instant.
    std::int64_t offsetSeconds = 0;
    if (s[pos] == 'Z' || s[pos] == 'z') {
        ++pos;
    } else if (s[pos] == '+' || s[pos] == '-') {
        const int sign = s[pos] == '-' ? -1 : 1;
        ++pos;
        const auto oh = digitsAt(s, pos, 2);
        if (!oh)
            return std::nullopt;
        // The colon is optional but the minutes are not: +03:30 and +0330 both give 12600 seconds,
        // while +03 alone is refused.
        if (pos < s.size() && s[pos] == ':')
            ++pos;
        const auto om = digitsAt(s, pos, 2);
        if (!om || *oh > 23 || *om > 59)
            return std::nullopt;
        offsetSeconds = sign * (*oh * 3600LL + *om * 60LL);
    } else {
        return std::nullopt;
    }
    if (pos != s.size())
        return std::nullopt;
    using namespace std::chrono;
    const sys_days date{year_month_day(std::chrono::year(static_cast<int>(l.year)),
                                      std::chrono::month(static_cast<unsigned>(l.month)),
                                      std::chrono::day(static_cast<unsigned>(l.day)))};
    // The offset is subtracted because clocks east of Greenwich run ahead: 12:00+03:00 is 09:00
    // UTC.
    const std::int64_t seconds = duration_cast<std::chrono::seconds>(date.time_since_epoch()).count() + l.hour * 3600LL +
                                 l.minute * 60LL + l.second - offsetSeconds;
    return Instant(Micros(seconds * kMicrosPerSecond + l.microsecond));
}

#ifdef _WIN32
bool overrideTimeZone(const std::wstring &windowsZoneKey)
{
    // The key has to name a zone the system knows, or every conversion
    // would quietly fall back to UTC.
    TIME_ZONE_INFORMATION probe{};
    // Done before the lock is taken. On failure the function returns with the zone in use
    // unchanged.
    if (!windowsZoneKey.empty() && !readZoneOfYear(windowsZoneKey, 2000, probe))
        return false;
    ZoneState &state = zoneState();
    std::lock_guard lock(state.mutex);
    if (state.overrideKey != windowsZoneKey) {
        state.overrideKey = windowsZoneKey;
        // The cached rules and offset belong to the old zone. They are dropped under the same lock
        // that changes the key, so no thread can pair the new key with old rules. Setting the same
        // key again keeps the cache.
        state.years.clear();
        state.standardBias.reset();
    }
    return true;
}

std::wstring timeZoneOverride()
{
    ZoneState &state = zoneState();
    std::lock_guard lock(state.mutex);
    // The copy is made while the lock is still held, so a change on another thread cannot disturb
    // it.
    return state.overrideKey;
}
#endif

} // namespace qc
