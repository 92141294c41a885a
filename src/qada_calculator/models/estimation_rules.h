#pragma once

#include <cstdint>
#include <vector>

#include "clock.h"
#include "prayer_consistency.h"
#include "prayers.h"
#include "qada_estimate.h"

namespace qc {

// The calculator's rules as plain functions of their inputs and of the moment of
// calculation. QadaCalculatorService reads the clock once and calls these.

// Days to make up `total` prayers at `pace` a day: the real quotient rounded up,
// the same figure as QadaEstimate::estimatedDaysToComplete. A pace below 1 has no
// days to finish and gives 0.
std::int64_t daysToFinish(std::int64_t total, std::int64_t pace);

// now + daysToFinish whole 24-hour spans, clamped to the latest moment the
// date-time text can show (9999-12-31T23:59:59.999999 local); `now` itself for a
// total of 0 or a pace below 1.
Instant completionDate(std::int64_t total, std::int64_t pace, Instant now);

// Every prayer missed on each of `days` days. Counts and total saturate at the
// 64-bit limit.
QadaEstimate calculateQuickStart(std::int64_t days, std::int64_t pace, Instant now);

// The counts of the questionnaire's answers, with the answers in the metadata.
QadaEstimate calculateAdvanced(const PrayerConsistency &consistency, std::int64_t pace, Instant now);

// The local calendar years from the year of start to the year of end, both
// included, ascending; empty when the start's year is later. Instants outside the
// years 1 to 9999 are taken at the nearest end of that range.
std::vector<std::int64_t> getYearsBetween(Instant start, Instant end);

// The questionnaire's answers for the weekly step: each value, rounded to the
// nearest whole number (halves away from zero), under the prayer name of its
// position. Values past the fifth are ignored.
PrayerCountMap weeklyPrayersFromAnswers(const std::vector<double> &values);

// What the first step of the questionnaire shows about its period.
struct PeriodSummary {
    std::int64_t days = 0;            // totalDays of the period
    double years = 0.0;               // days / 365.25, not rounded
    std::int64_t potentialMissed = 0; // days * 5, saturating
};
PeriodSummary summarizePeriod(Instant start, Instant end);

// "Estimated completion: N days (M months)" of the review.
struct CompletionOutlook {
    std::int64_t days = 0; // daysToFinish(total, pace)
    double months = 0.0;   // total / pace / 30, from the quotient before rounding; 0 below a pace of 1
};
CompletionOutlook completionOutlook(std::int64_t total, std::int64_t pace);

} // namespace qc
