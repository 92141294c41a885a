// Ramadan by the arithmetic Islamic calendar: months alternate 30 and 29 days
// from Muharram, and 11 years of every 30 add a day to the last month.

#include "islamic_calendar.h"

#include <algorithm>

#include "local_time.h"

namespace qc {

namespace {

// The day number of 1 Muharram 1 AH (civil epoch): Julian day 1948440, and
// 1970-01-01 is Julian day 2440588.
constexpr std::int64_t kEpochDay = 1948440 - 2440588;
constexpr int kRamadan = 9;
constexpr std::int64_t kRamadanDays = 30;

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The day number of the first day of month `month` of Hijri year `year`.
std::int64_t monthStart(std::int64_t year, int month)
{
    // ceil(29.5 (month - 1)): the days of the months before it.
    const std::int64_t monthsBefore = (59 * (month - 1) + 1) / 2;
    return kEpochDay + monthsBefore + (year - 1) * 354 + floorDiv(3 + 11 * year, 30);
}

} // namespace

DaySpan DaySpan::within(const DaySpan &other) const
{
    return {std::max(first, other.first), std::min(last, other.last)};
}

std::vector<DaySpan> ramadansBeginningIn(std::int64_t year)
{
    std::vector<DaySpan> spans;
    if (year < 1 || year > 9999) // the years a date of this application can have
        return spans;
    // A Hijri year is 354 or 355 days: the one that begins in this year's
    // neighbourhood is near (year - 622) x 365.2425 / 354.367 + 1.
    const std::int64_t near = floorDiv((year - 622) * 1030690, 1000000) + 1;
    for (std::int64_t hijri = std::max<std::int64_t>(1, near - 2); hijri <= near + 2; ++hijri) {
        const std::int64_t first = monthStart(hijri, kRamadan);
        std::int64_t beganIn = 0;
        int month = 0, day = 0;
        civilFromDayNumber(first, beganIn, month, day);
        if (beganIn == year)
            spans.push_back({first, first + kRamadanDays - 1});
    }
    return spans;
}

} // namespace qc
