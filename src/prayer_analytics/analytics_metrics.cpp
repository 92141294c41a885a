#include "analytics_metrics.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "local_time.h"
#include "numbers.h"

namespace qc {

namespace {

constexpr double kDaysPerMonth = 30.44;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct CalendarDay {
    std::int64_t year;
    int month;
    int day;
    auto operator<=>(const CalendarDay &) const = default;
};

// The date of a date key in the form dateKey() writes, within the years 1 to
// 9999; anything else is no date an offset can fall on.
std::optional<CalendarDay> dayOfKey(std::string_view key)
{
    const std::size_t firstDash = key.find('-');
    const std::size_t secondDash = firstDash == std::string_view::npos ? firstDash : key.find('-', firstDash + 1);
    if (secondDash == std::string_view::npos)
        return std::nullopt;
    const auto year = parseDigits(key.substr(0, firstDash));
    const auto month = parseDigits(key.substr(firstDash + 1, secondDash - firstDash - 1));
    const auto day = parseDigits(key.substr(secondDash + 1));
    if (!year || !month || !day || *year < 1 || *year > 9999 || *month < 1 || *month > 12 || *day < 1 ||
        *day > daysInMonth(*year, static_cast<int>(*month)))
        return std::nullopt;
    const CalendarDay date{*year, static_cast<int>(*month), static_cast<int>(*day)};
    if (dateKey(date.year, date.month, date.day) != key)
        return std::nullopt;
    return date;
}

// The largest offset whose date can still be a recorded day: offsets further
// back fall before the earliest recorded date. Bounds the walk for huge ranges.
std::optional<std::int64_t> lastUsefulOffset(const DailyTotals &totals, Instant now)
{
    std::optional<CalendarDay> earliest;
    for (const auto &[key, count] : totals) {
        const auto date = dayOfKey(key);
        if (date && (!earliest || *date < *earliest))
            earliest = date;
    }
    if (!earliest)
        return std::nullopt;
    const LocalDateTime today = toLocal(now);
    const std::int64_t back = dayNumber(today.year, today.month, today.day) -
                              dayNumber(earliest->year, earliest->month, earliest->day);
    return std::max<std::int64_t>(back, 0);
}

double paceOverOffsets(const AnalyticsHistory &history, std::int64_t first, std::int64_t last, Instant now)
{
    if (history.dailyTotals.empty())
        return 0.0;
    // A range longer than the history is cut at its earliest date, so that even a
    // range of billions of days takes only as many steps as the history spans.
    if (saturatingSub(last, first) >= static_cast<std::int64_t>(history.dailyTotals.size())) {
        const auto bound = lastUsefulOffset(history.dailyTotals, now);
        if (!bound)
            return 0.0;
        last = std::min(last, *bound);
    }

    std::int64_t sum = 0;
    std::int64_t recorded = 0;
    for (std::int64_t offset = first; offset <= last; ++offset) {
        if (const std::int64_t *count = history.dailyTotals.find(dateKeyDaysBefore(now, offset))) {
            sum = saturatingAdd(sum, *count);
            ++recorded;
        }
    }
    return recorded == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(recorded);
}

} // namespace

std::int64_t getPrayerCountForMonth(const AnalyticsHistory &history, const std::string &name, std::int64_t year,
                                    int month)
{
    const MonthCounts *counts = history.monthlyCounts.find(name);
    if (!counts)
        return 0;
    const std::int64_t key = saturatingAdd(saturatingMul(year, 100), month);
    return counts->valueOr(key, 0);
}

std::int64_t getTotalAllTimePrayers(const AnalyticsHistory &history)
{
    std::int64_t total = 0;
    for (const auto &[date, count] : history.dailyTotals)
        total = saturatingAdd(total, count);
    return total;
}

double getAllTimeDailyAverage(const AnalyticsHistory &history)
{
    if (history.dailyTotals.empty())
        return 0.0;
    return static_cast<double>(getTotalAllTimePrayers(history)) / static_cast<double>(history.dailyTotals.size());
}

double getPaceForLastDays(const AnalyticsHistory &history, std::int64_t days, Instant now)
{
    if (days < 1)
        return 0.0;
    return paceOverOffsets(history, 0, days - 1, now);
}

double paceForDaysRange(const AnalyticsHistory &history, Instant now)
{
    return paceOverOffsets(history, 7, 13, now);
}

double getPaceTrend(const AnalyticsHistory &history, Instant now)
{
    return getPaceForLastDays(history, 7, now) - paceForDaysRange(history, now);
}

double getCompletionEstimateInMonths(std::int64_t remaining, double pace)
{
    if (!(pace > 0.0))
        return kInfinity;
    return static_cast<double>(remaining) / pace / kDaysPerMonth;
}

double getSuggestedDailyPace(std::int64_t remaining, Instant target, Instant now)
{
    // The target is an instant (the panel's reading plus whole 24-hour spans),
    // so here days are spans, not calendar days.
    const std::int64_t daysLeft = wholeDaysBetween(now, target);
    if (daysLeft <= 0)
        return kInfinity;
    return static_cast<double>(remaining) / static_cast<double>(daysLeft);
}

} // namespace qc
