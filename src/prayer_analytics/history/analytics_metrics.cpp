/*
 * Computes counts, paces, rates and estimates from the history without changing it. The windowed
 * figures all go through totalsOverOffsets, which walks back from today's local date and adds up
 * the recorded days it meets. Paces divide that sum by the recorded days, kept rates by calendar
 * days. Sums saturate instead of overflowing, and divisors are checked or at least 1.
 */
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

WindowTotals totalsOverOffsets(const AnalyticsHistory &history, std::int64_t first, std::int64_t last, Instant now)
{
    if (history.dailyTotals.empty())
        return {};
    // Taken once, so that every offset of the walk counts from the same date.
    const std::int64_t today = localDayNumber(now);
    // A range longer than the history is cut at its earliest date, so that even a
    // range of billions of days takes only as many steps as the history spans.
    if (saturatingSub(last, first) >= static_cast<std::int64_t>(history.dailyTotals.size())) {
        // Offsets further back than the earliest recorded date find nothing.
        const auto earliest = history.dailyTotals.earliestDay();
        if (!earliest)
            return {};
        // With the earliest date 10 days back, last becomes at most 10. An earliest date after
        // today gives 0, and if last falls below first the loop does not run.
        last = std::min(last, std::max<std::int64_t>(today - *earliest, 0));
    }

    WindowTotals totals;
    for (std::int64_t offset = first; offset <= last; ++offset) {
        // A date counts as active because it has an entry, even one holding 0; dates without an
        // entry add to neither figure.
        if (const std::int64_t *count = history.dailyTotals.find(saturatingSub(today, offset))) {
            totals.completed = saturatingAdd(totals.completed, *count);
            ++totals.activeDays;
        }
    }
    return totals;
}

double paceOverOffsets(const AnalyticsHistory &history, std::int64_t first, std::int64_t last, Instant now)
{
    // Twelve completions on 4 recorded days of a week give 3.0, however many days of that week
    // were left out.
    const WindowTotals totals = totalsOverOffsets(history, first, last, now);
    return totals.activeDays == 0 ? 0.0
                                  : static_cast<double>(totals.completed) / static_cast<double>(totals.activeDays);
}

} // namespace

std::int64_t getPrayerCountForMonth(const AnalyticsHistory &history, const std::string &name, std::int64_t year,
                                    int month)
{
    const MonthCounts *counts = history.monthlyCounts.find(name);
    if (!counts)
        return 0;
    // Saturating steps keep an extreme year from overflowing; its key then simply has to be looked
    // up like any other.
    const std::int64_t key = saturatingAdd(saturatingMul(year, 100), month);
    return counts->valueOr(key, 0);
}

std::int64_t getTotalAllTimePrayers(const AnalyticsHistory &history)
{
    std::int64_t total = 0;
    for (const auto &entry : history.dailyTotals.entries())
        total = saturatingAdd(total, entry.count);
    return total;
}

double getAllTimeDailyAverage(const AnalyticsHistory &history)
{
    // Without this check an empty history would divide 0 by 0 and give NaN.
    if (history.dailyTotals.empty())
        return 0.0;
    return static_cast<double>(getTotalAllTimePrayers(history)) / static_cast<double>(history.dailyTotals.size());
}

double getPaceForLastDays(const AnalyticsHistory &history, std::int64_t days, Instant now)
{
    if (days < 1)
        return 0.0;
    // Offsets start at 0 for today, so 7 days end at offset 6.
    return paceOverOffsets(history, 0, days - 1, now);
}

WindowTotals getTotalsForLastDays(const AnalyticsHistory &history, std::int64_t days, Instant now)
{
    if (days < 1)
        return {};
    return totalsOverOffsets(history, 0, days - 1, now);
}

double getKeptRateForLastDays(const AnalyticsHistory &history, std::int64_t days, Instant now)
{
    if (days < 1)
        return 0.0;
    // Twelve completions in the last 7 dates give about 1.71 here, even if only 4 of those dates
    // were recorded.
    return static_cast<double>(getTotalsForLastDays(history, days, now).completed) / static_cast<double>(days);
}

double getKeptRateSinceFirst(const AnalyticsHistory &history, Instant now)
{
    const auto earliest = history.dailyTotals.earliestDay();
    if (!earliest)
        return 0.0;
    // A first date after today (a clock set back) counts as today.
    const std::int64_t days = std::max<std::int64_t>(saturatingSub(localDayNumber(now), *earliest), 0) + 1;
    // A first date three days ago makes 4 days, so 8 completions give 2.0.
    return static_cast<double>(getTotalAllTimePrayers(history)) / static_cast<double>(days);
}

double paceForDaysRange(const AnalyticsHistory &history, Instant now)
{
    return paceOverOffsets(history, 7, 13, now);
}

double getPaceTrend(const AnalyticsHistory &history, Instant now)
{
    // The windows, offsets 0 to 6 and 7 to 13, share no date. A week without records counts as
    // pace 0.0, so a pace of 3 after an empty week gives a trend of 3.
    return getPaceForLastDays(history, 7, now) - paceForDaysRange(history, now);
}

double getCompletionEstimateInMonths(std::int64_t remaining, double pace)
{
    // Written as a negated comparison so that a NaN pace is caught too.
    if (!(pace > 0.0))
        return kInfinity;
    return static_cast<double>(remaining) / pace / kDaysPerMonth;
}

double getSuggestedDailyPace(std::int64_t remaining, Instant target, Instant now)
{
    // The target is an instant (the panel's reading plus whole 24-hour spans),
    // so here days are spans, not calendar days.
    const std::int64_t daysLeft = wholeDaysBetween(now, target);
    // A target less than one whole day ahead also ends here, which keeps the division below from
    // meeting 0.
    if (daysLeft <= 0)
        return kInfinity;
    return static_cast<double>(remaining) / static_cast<double>(daysLeft);
}

} // namespace qc
