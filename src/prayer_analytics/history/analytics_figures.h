#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analytics_history.h"

namespace qc {

// What the statistics screens show, derived from the metrics
// (analytics_metrics.h). No text is built here beyond names: the screens
// format the numbers.

// ---- The monthly view ----

struct YearMonth {
    std::int64_t year = 1970;
    int month = 1; // 1..12

    friend auto operator<=>(const YearMonth &, const YearMonth &) = default;
};

// January steps back to December of the year before, and the other way round.
YearMonth previousMonth(YearMonth at);
YearMonth nextMonth(YearMonth at);

// "January" .. "December", and the first three letters of it; empty outside 1..12.
std::string_view monthName(int month);
std::string_view shortMonthName(int month);

struct MonthFigures {
    // Completions of each of kPrayerNames in the month, in that order.
    std::array<std::int64_t, 5> counts{};
    // The five counts together (saturating); other names do not count.
    std::int64_t total = 0;
    // total / (days of the month x 5) x 100, with no upper bound.
    double completionPercent = 0.0;
    // The prayer with the most completions, ties going to the earlier one in
    // the fixed order; "None" when no prayer has any.
    std::string bestPrayer = "None";
};

MonthFigures monthFigures(const AnalyticsHistory &history, YearMonth month);

// ---- The pace panel ----

// The meaning colours of the statistics screens.
enum class Tone { Blue, Green, Orange, Red };

struct GoalProgress {
    std::int64_t completed = 0; // goal - remaining, saturating
    double percent = 0.0;       // completed / goal x 100; 0 for a goal of 0 or less
};

GoalProgress goalProgress(std::int64_t totalGoal, std::int64_t totalRemaining);

// A daily pace as prayers per week, unrounded.
double perWeek(double pace);

enum class Trend { Rising, Steady, Falling };

// Steady from -0.5 to 0.5, both ends included.
Trend trendOf(double trend);

// A number of months as the panel shows it: from 12 months on, in years.
struct Duration {
    double value = 0.0;
    bool inYears = false;
};

Duration durationOf(double months);

// The three paces the panel compares, in its order: the last 7 days, the last
// 30 days, all time.
enum class PaceWindow { LastWeek, LastMonth, AllTime };

struct EstimateRow {
    PaceWindow window = PaceWindow::LastWeek;
    Duration duration;
};

// A row for each pace above 0, in the panel's order; empty when none is.
std::vector<EstimateRow> completionEstimates(std::int64_t remaining, const std::array<double, 3> &paces);

// How a suggested daily pace compares with the pace of the last 7 days: blue
// without a pace to compare with, green up to 1.2 times it, orange up to twice
// it, red beyond.
Tone suggestionTone(double suggested, double pace7);

} // namespace qc
