#pragma once

#include <cstdint>
#include <string>

#include "analytics_history.h"
#include "clock.h"

namespace qc {

// The figures of the statistics screens, computed from the history on every call.
// Those that depend on the date take the present instant as an argument; the
// caller reads the clock once per figure.
//
// Day offset j is the local date j calendar days before today, so that a
// daylight-saving change in the window neither repeats nor skips a date. The pace over a range of
// offsets is the sum of the daily totals of those offsets whose date is a
// recorded day, divided by the number of such offsets, or 0.0 when there is none:
// an average per recorded day, not per calendar day.

// Completions of one prayer in one month; 0 for an unknown name or month.
std::int64_t getPrayerCountForMonth(const AnalyticsHistory &history, const std::string &name, std::int64_t year,
                                    int month);

// Sum of the daily totals, saturating.
std::int64_t getTotalAllTimePrayers(const AnalyticsHistory &history);

// The total divided by the number of recorded days; 0.0 without any.
double getAllTimeDailyAverage(const AnalyticsHistory &history);

// The pace over offsets 0 to days - 1; 0.0 when days is below 1.
double getPaceForLastDays(const AnalyticsHistory &history, std::int64_t days, Instant now);

// What the last `days` dates (offsets 0 to days - 1) hold: the prayers made
// up and on how many of those dates; nothing when days is below 1.
struct WindowTotals {
    std::int64_t completed = 0;
    std::int64_t activeDays = 0;
};
WindowTotals getTotalsForLastDays(const AnalyticsHistory &history, std::int64_t days, Instant now);

// The rate actually kept: the prayers made up in the last `days` dates
// divided by all of them, days without any included; 0.0 when days is below 1.
double getKeptRateForLastDays(const AnalyticsHistory &history, std::int64_t days, Instant now);

// The rate kept since the first recorded date: the total divided by the
// calendar days from that date to today, both included (at least 1); 0.0
// without any recorded date.
double getKeptRateSinceFirst(const AnalyticsHistory &history, Instant now);

// The pace over offsets 7 to 13, the week before the last seven dates.
double paceForDaysRange(const AnalyticsHistory &history, Instant now);

// The pace of the last 7 days minus the pace of the week before.
double getPaceTrend(const AnalyticsHistory &history, Instant now);

// remaining / pace / 30.44 months; positive infinity when the pace is not above 0.
double getCompletionEstimateInMonths(std::int64_t remaining, double pace);

// remaining divided by the whole days from now to target (truncated toward zero);
// positive infinity when that is 0 or less.
double getSuggestedDailyPace(std::int64_t remaining, Instant target, Instant now);

} // namespace qc
