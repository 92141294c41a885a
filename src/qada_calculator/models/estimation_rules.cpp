/*
 * Turns a number of missed days, or a detailed record of a period, into an estimate: prayer
 * counts, a completion date and metadata on how they came about. Both calculations end in
 * estimateOf(), which takes its date from the same day count that completionOutlook() shows. The
 * other functions prepare input and summaries around them. Nothing is stored between calls, and
 * the current time is passed in by the caller.
 */
#include "estimation_rules.h"

#include <algorithm>

#include "local_time.h"
#include "numbers.h"

namespace qc {

namespace {

constexpr std::int64_t kPrayersPerDay = 5;
constexpr double kDaysPerMonthOfReview = 30.0;

QadaEstimate estimateOf(PrayerCountMap counts, std::int64_t pace, Instant now, std::string method,
                        nlohmann::ordered_json metadata)
{
    QadaEstimate estimate;
    estimate.prayerCounts = std::move(counts);
    // Must follow the move of the counts, since totalPrayers() is asked of the estimate itself.
    estimate.estimatedCompletionDate = completionDate(estimate.totalPrayers(), pace, now);
    estimate.dailyPace = pace;
    estimate.calculationMethod = std::move(method);
    estimate.metadata = std::move(metadata);
    return estimate;
}

Instant clampToRepresentable(Instant instant)
{
    return std::clamp(instant, earliestRepresentable(), latestRepresentable());
}

} // namespace

std::int64_t daysToFinish(std::int64_t total, std::int64_t pace)
{
    // Guards the division. A pace of zero or less counts as 0 days, so completionDate() starts
    // from now and adds nothing.
    if (pace < 1)
        return 0;
    // A partly used day counts in full: 100 prayers at 30 a day are 3.33 days, so 4.
    return ceilToInt(static_cast<double>(total) / static_cast<double>(pace));
}

Instant completionDate(std::int64_t total, std::int64_t pace, Instant now)
{
    return addCalendarDaysClamped(now, daysToFinish(total, pace));
}

QadaEstimate calculateQuickStart(std::int64_t days, std::int64_t pace, Instant now)
{
    nlohmann::ordered_json metadata = nlohmann::ordered_json::object();
    metadata["originalDaysOfInconsistency"] = days;
    metadata["calculatedAt"] = dateTimeText(now);
    return estimateOf(uniformPrayerCounts(days), pace, now, "quick_start", std::move(metadata));
}

QadaEstimate calculateAdvanced(const PrayerConsistency &consistency, std::int64_t pace, Instant now)
{
    nlohmann::ordered_json weekly = nlohmann::ordered_json::object();
    for (const auto &[name, value] : consistency.averageWeeklyPrayers)
        weekly[name] = value;

    // An ordered object keeps its members as they are added, so moving these lines changes the
    // order in the text written from it.
    nlohmann::ordered_json metadata = nlohmann::ordered_json::object();
    metadata["inconsistencyPeriod"] = dateTimeText(consistency.startDate) + " to " + dateTimeText(consistency.endDate);
    metadata["totalDays"] = consistency.totalDays();
    metadata["attendedJumuah"] = consistency.attendedJumuah;
    metadata["consistentRamadanYears"] = consistency.consistentRamadanYears;
    metadata["averageWeeklyPrayers"] = std::move(weekly);
    metadata["calculatedAt"] = dateTimeText(now);
    return estimateOf(consistency.calculateAllMissedPrayers(), pace, now, "advanced", std::move(metadata));
}

std::vector<std::int64_t> getYearsBetween(Instant start, Instant end)
{
    // The years are those of local time, so an instant close to New Year can belong to a different
    // year than in UTC.
    const std::int64_t first = toLocal(clampToRepresentable(start)).year;
    const std::int64_t last = toLocal(clampToRepresentable(end)).year;
    std::vector<std::int64_t> years;
    // Must come before the reserve: a negative difference would turn into a huge size. Otherwise
    // both ends are included, so 2020 to 2023 gives four years.
    if (first > last)
        return years;
    years.reserve(static_cast<std::size_t>(last - first + 1));
    for (std::int64_t year = first; year <= last; ++year)
        years.push_back(year);
    return years;
}

PrayerCountMap weeklyPrayersFromAnswers(const std::vector<double> &values)
{
    PrayerCountMap weekly;
    // Answers are matched to names by position. Surplus answers are ignored, and names without an
    // answer are not set.
    const std::size_t n = std::min(values.size(), kPrayerNames.size());
    for (std::size_t i = 0; i < n; ++i)
        weekly.set(std::string(kPrayerNames[i]), roundHalfAwayFromZero(values[i]));
    return weekly;
}

PeriodSummary summarizePeriod(Instant start, Instant end)
{
    // Borrows PrayerConsistency for its day count, so this summary and calculateAdvanced() agree
    // on a period's length. 1461 days give 4.0 years and 7305 prayers.
    PrayerConsistency period;
    period.startDate = start;
    period.endDate = end;
    PeriodSummary summary;
    summary.days = period.totalDays();
    summary.years = static_cast<double>(summary.days) / 365.25;
    summary.potentialMissed = saturatingMul(summary.days, kPrayersPerDay);
    return summary;
}

CompletionOutlook completionOutlook(std::int64_t total, std::int64_t pace)
{
    CompletionOutlook outlook;
    if (pace < 1)
        return outlook;
    outlook.days = daysToFinish(total, pace);
    // Uses the unrounded quotient, not outlook.days: 1000 prayers at 30 a day show 34 days but
    // 1.11 months.
    outlook.months = static_cast<double>(total) / static_cast<double>(pace) / kDaysPerMonthOfReview;
    return outlook;
}

} // namespace qc
