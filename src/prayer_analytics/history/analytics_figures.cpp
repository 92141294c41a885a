/*
 * Turns the history and the paces computed from it into the values the statistics screens show. No
 * function keeps state or reads the clock, so equal arguments give equal results. The month's
 * figures and the completion estimates draw on the metrics functions, and the estimates then pass
 * through durationOf; the rest is arithmetic and thresholds on numbers the caller already holds.
 */
#include "analytics_figures.h"

#include "analytics_metrics.h"
#include "local_time.h"
#include "numbers.h"
#include "prayers.h"

namespace qc {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames{"January", "February", "March",     "April",
                                                       "May",     "June",     "July",      "August",
                                                       "September", "October", "November", "December"};

constexpr double kSteadyBand = 0.5;
constexpr double kComfortableRatio = 1.2;
constexpr double kSteepRatio = 2.0;

} // namespace

YearMonth previousMonth(YearMonth at)
{
    if (at.month <= 1)
        return {saturatingSub(at.year, 1), 12};
    return {at.year, at.month - 1};
}

YearMonth nextMonth(YearMonth at)
{
    if (at.month >= 12)
        return {saturatingAdd(at.year, 1), 1};
    return {at.year, at.month + 1};
}

std::string_view monthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}

std::string_view shortMonthName(int month)
{
    // An out-of-range month gives an empty view, and substr from position 0 of an empty view is
    // valid, so no check is needed.
    return monthName(month).substr(0, 3);
}

MonthFigures monthFigures(const AnalyticsHistory &history, YearMonth month)
{
    MonthFigures figures;
    std::int64_t bestCount = 0;
    // The index ties counts[i] to kPrayerNames[i]; counts has five places, so a longer list of
    // names would write past its end.
    for (std::size_t i = 0; i < kPrayerNames.size(); ++i) {
        const std::string name(kPrayerNames[i]);
        const std::int64_t count = getPrayerCountForMonth(history, name, month.year, month.month);
        figures.counts[i] = count;
        figures.total = saturatingAdd(figures.total, count);
        // Strictly greater: an equal count later in the order does not win.
        if (count > bestCount) {
            bestCount = count;
            figures.bestPrayer = name;
        }
    }
    // A 31-day month has 155 possible prayers, so 31 completions give 20 percent.
    const std::int64_t possible = static_cast<std::int64_t>(daysInMonth(month.year, month.month)) * 5;
    if (possible >= 1)
        figures.completionPercent = static_cast<double>(figures.total) / static_cast<double>(possible) * 100.0;
    return figures;
}

GoalProgress goalProgress(std::int64_t totalGoal, std::int64_t totalRemaining)
{
    GoalProgress progress;
    // A goal of 200 with 150 remaining gives 50 completed, 25 percent; more remaining than the
    // goal makes both negative.
    progress.completed = saturatingSub(totalGoal, totalRemaining);
    if (totalGoal > 0)
        progress.percent = static_cast<double>(progress.completed) / static_cast<double>(totalGoal) * 100.0;
    return progress;
}

double perWeek(double pace)
{
    return pace * 7.0;
}

Trend trendOf(double trend)
{
    if (trend > kSteadyBand)
        return Trend::Rising;
    if (trend < -kSteadyBand)
        return Trend::Falling;
    return Trend::Steady;
}

Duration durationOf(double months)
{
    if (months >= 12.0)
        return {months / 12.0, true};
    return {months, false};
}

std::vector<EstimateRow> completionEstimates(std::int64_t remaining, const std::array<double, 3> &paces)
{
    // Must stay in the order in which callers fill paces, as the two are matched by index alone.
    constexpr std::array<PaceWindow, 3> kWindows{PaceWindow::LastWeek, PaceWindow::LastMonth, PaceWindow::AllTime};
    std::vector<EstimateRow> rows;
    for (std::size_t i = 0; i < paces.size(); ++i) {
        // Skipping these paces also keeps infinite estimates out of the rows.
        if (paces[i] > 0.0)
            rows.push_back({kWindows[i], durationOf(getCompletionEstimateInMonths(remaining, paces[i]))});
    }
    return rows;
}

Tone suggestionTone(double suggested, double pace7)
{
    // Division by zero is avoided here. With a pace of 5, a suggestion of 6 is green, 10 is orange
    // and 11 is red.
    if (pace7 == 0.0)
        return Tone::Blue;
    const double ratio = suggested / pace7;
    if (ratio <= kComfortableRatio)
        return Tone::Green;
    if (ratio <= kSteepRatio)
        return Tone::Orange;
    return Tone::Red;
}

} // namespace qc
