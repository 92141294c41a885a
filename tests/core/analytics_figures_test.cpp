/*
 * Checks the calculations behind a monthly view and a pace panel, from the best prayer and the
 * completion percentage to trend, duration and colour tone. Most groups pair a case struct with a
 * fixture that holds no state and a table, so one test body runs once per row. Tests that need a
 * history build it with historyWith; the rest pass plain values. Many results are compared after
 * formatOneDecimal, so the expected text fixes the rounding as well as the arithmetic.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics_figures.h"
#include "numbers.h"

using namespace qc;

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Puts one month under each given name: {"Fajr", 10} with key 202403 becomes Fajr with 202403:10.
// Names outside the five are accepted, which the rows with Witr rely on. Daily totals stay empty,
// so the result suits figures drawn from monthly counts.
AnalyticsHistory historyWith(std::int64_t monthKey, const std::vector<std::pair<std::string, std::int64_t>> &counts)
{
    AnalyticsHistory history;
    for (const auto &[name, count] : counts) {
        MonthCounts months;
        months.set(monthKey, count);
        history.monthlyCounts.set(name, months);
    }
    return history;
}

// ---- The monthly view ----

struct BestCase {
    const char *what;
    std::vector<std::pair<std::string, std::int64_t>> counts;
    const char *best;
};

// googletest finds this by argument-dependent lookup and uses it to describe a failing row;
// without it the struct would be printed as raw bytes.
void PrintTo(const BestCase &c, std::ostream *os)
{
    *os << c.what;
}

class BestPrayerTest : public ::testing::TestWithParam<BestCase> {};

TEST_P(BestPrayerTest, TiesGoToTheEarlierPrayer)
{
    const BestCase &c = GetParam();
    EXPECT_EQ(monthFigures(historyWith(202403, c.counts), {2024, 3}).bestPrayer, c.best);
}

// In the second row Fajr has 2 while Maghrib and Isha both have 3, so Maghrib wins as the earlier
// of the two highest, not as the first name present. A count must be at least 1 to win, hence
// "None" for 0 and -4.
INSTANTIATE_TEST_SUITE_P(
    Table, BestPrayerTest,
    ::testing::Values(BestCase{"Fajr and Asr tie", {{"Fajr", 10}, {"Dhuhr", 4}, {"Asr", 10}, {"Isha", 9}}, "Fajr"},
                      BestCase{"a later prayer ahead", {{"Fajr", 2}, {"Maghrib", 3}, {"Isha", 3}}, "Maghrib"},
                      BestCase{"Isha alone", {{"Isha", 1}}, "Isha"},
                      BestCase{"nothing", {}, "None"},
                      BestCase{"only counts below 1", {{"Fajr", 0}, {"Asr", -4}}, "None"},
                      // A name outside the five is neither best nor counted.
                      BestCase{"another name", {{"Witr", 50}, {"Asr", 1}}, "Asr"}));

struct MonthCase {
    const char *what;
    YearMonth month;
    std::int64_t fajr;
    std::int64_t total;
    const char *percent;
};

void PrintTo(const MonthCase &c, std::ostream *os)
{
    *os << c.what;
}

class MonthCompletionTest : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthCompletionTest, DividesByFivePrayersOnEveryDayOfTheMonth)
{
    const MonthCase &c = GetParam();
    // Months are keyed as year times 100 plus month: {2024, 2} gives 202402. A key that did not
    // match the month asked for would make the figures empty.
    const std::int64_t key = c.month.year * 100 + c.month.month;
    const MonthFigures figures = monthFigures(historyWith(key, {{"Fajr", c.fajr}}), c.month);
    EXPECT_EQ(figures.total, c.total);
    EXPECT_EQ(formatOneDecimal(figures.completionPercent), c.percent);
    EXPECT_EQ(figures.counts[0], c.fajr);
}

// The divisor is five times the days of the month: 29 of 145 and 28 of 140 both give 20.0. 300 of
// 150 gives 200.0, as the percentage is not capped, and 1 of 155 is 0.645.., shown as 0.6.
INSTANTIATE_TEST_SUITE_P(Table, MonthCompletionTest,
                         ::testing::Values(MonthCase{"leap February", {2024, 2}, 29, 29, "20.0"},
                                           MonthCase{"common February", {2023, 2}, 28, 28, "20.0"},
                                           MonthCase{"30 days, no bound", {2024, 4}, 300, 300, "200.0"},
                                           MonthCase{"31 days, one prayer", {2024, 3}, 1, 1, "0.6"},
                                           MonthCase{"empty", {2024, 3}, 0, 0, "0.0"}));

TEST(MonthFigures, TheTotalSaturatesAndCountsOnlyTheFive)
{
    // kMax plus 5 does not fit in 64 bits, so the sum has to stop at kMax instead of overflowing.
    // Witr has no place in the five-element array.
    const AnalyticsHistory history = historyWith(202401, {{"Fajr", kMax}, {"Dhuhr", 5}, {"Witr", 7}});
    const MonthFigures figures = monthFigures(history, {2024, 1});
    EXPECT_EQ(figures.total, kMax);
    EXPECT_EQ(figures.counts, (std::array<std::int64_t, 5>{kMax, 5, 0, 0, 0}));
    // Another month of the same history is empty.
    EXPECT_EQ(monthFigures(history, {2024, 2}).total, 0);
    EXPECT_EQ(monthFigures(history, {2024, 2}).bestPrayer, "None");
}

TEST(MonthSteps, CrossTheTurnOfTheYear)
{
    EXPECT_EQ(previousMonth({2024, 1}), (YearMonth{2023, 12}));
    EXPECT_EQ(nextMonth({2023, 12}), (YearMonth{2024, 1}));
    EXPECT_EQ(previousMonth({2024, 3}), (YearMonth{2024, 2}));
    EXPECT_EQ(nextMonth({2024, 3}), (YearMonth{2024, 4}));
    EXPECT_EQ(previousMonth({2020, 1}), (YearMonth{2019, 12}));
}

TEST(MonthNames, FullAndShort)
{
    EXPECT_EQ(monthName(1), "January");
    EXPECT_EQ(monthName(9), "September");
    EXPECT_EQ(monthName(12), "December");
    EXPECT_EQ(shortMonthName(3), "Mar");
    EXPECT_EQ(shortMonthName(9), "Sep");
    EXPECT_EQ(monthName(0), "");
    EXPECT_EQ(shortMonthName(13), "");
}

// ---- The pace panel ----

struct ProgressCase {
    const char *what;
    std::int64_t goal;
    std::int64_t remaining;
    std::int64_t completed;
    const char *percent;
};

void PrintTo(const ProgressCase &c, std::ostream *os)
{
    *os << c.what;
}

class GoalProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(GoalProgressTest, CompletedOfTheGoal)
{
    const ProgressCase &c = GetParam();
    // completed is the goal minus what remains; percent relates it to the goal and stays 0 unless
    // the goal is above zero.
    const GoalProgress progress = goalProgress(c.goal, c.remaining);
    EXPECT_EQ(progress.completed, c.completed);
    EXPECT_EQ(formatOneDecimal(progress.percent), c.percent);
}

// 1 of 400 is exactly 0.25 and must round up to 0.3, where rounding half to even would give 0.2. A
// goal of -5 keeps its difference of -5 but shows 0.0, not -5 / -5 = 100. kMax minus kMin would
// overflow, so it stops at kMax and comes out at 100.0.
INSTANTIATE_TEST_SUITE_P(Table, GoalProgressTest,
                         ::testing::Values(ProgressCase{"no goal", 0, 0, 0, "0.0"},
                                           ProgressCase{"120 of 620", 620, 500, 120, "19.4"},
                                           ProgressCase{"1 of 400, a half", 400, 399, 1, "0.3"},
                                           ProgressCase{"all done", 120, 0, 120, "100.0"},
                                           ProgressCase{"negative goal", -5, 0, -5, "0.0"},
                                           ProgressCase{"difference saturates", kMax, kMin, kMax, "100.0"}));

TEST(PerWeek, MultipliesBeforeRounding)
{
    EXPECT_EQ(formatOneDecimal(perWeek(2.5)), "17.5");
    EXPECT_EQ(formatOneDecimal(perWeek(0.0)), "0.0");
    // 1/3 a day is 2.333.. a week, not 0.3 x 7.
    EXPECT_EQ(formatOneDecimal(perWeek(1.0 / 3.0)), "2.3");
}

struct TrendCase {
    double trend;
    Trend kind;
};

class TrendTest : public ::testing::TestWithParam<TrendCase> {};

TEST_P(TrendTest, SteadyWithinHalfAPrayerBothEndsIncluded)
{
    EXPECT_EQ(trendOf(GetParam().trend), GetParam().kind);
}

// The two long literals are the doubles next to 0.5 and -0.5 on the side away from zero, so a
// comparison that allowed a tolerance would fail these rows.
INSTANTIATE_TEST_SUITE_P(Table, TrendTest,
                         ::testing::Values(TrendCase{0.0, Trend::Steady}, TrendCase{0.5, Trend::Steady},
                                           TrendCase{-0.5, Trend::Steady}, TrendCase{0.6, Trend::Rising},
                                           TrendCase{0.5000000000000001, Trend::Rising},
                                           TrendCase{-0.5000000000000001, Trend::Falling},
                                           TrendCase{-1.25, Trend::Falling}, TrendCase{-6.0, Trend::Falling}));

struct DurationCase {
    const char *what;
    std::int64_t remaining;
    double pace;
    const char *value;
    bool inYears;
};

void PrintTo(const DurationCase &c, std::ostream *os)
{
    *os << c.what;
}

class DurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationTest, MonthsUpToAYearThenYears)
{
    const DurationCase &c = GetParam();
    // The second and third pace are zero and give no row, so the one row that comes back belongs
    // to c.pace.
    const auto rows = completionEstimates(c.remaining, {c.pace, 0.0, 0.0});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(formatOneDecimal(rows[0].duration.value), c.value);
    EXPECT_EQ(rows[0].duration.inYears, c.inYears);
}

// 500 at 2 a day is 250 days, or 250 / 30.44 = 8.2 months. At 1 a day it is 16.4 months, which is
// past twelve and so shown as 16.4 / 12 = 1.4 years.
INSTANTIATE_TEST_SUITE_P(Table, DurationTest,
                         ::testing::Values(DurationCase{"500 at 2 a day", 500, 2.0, "8.2", false},
                                           DurationCase{"500 at 1 a day", 500, 1.0, "1.4", true},
                                           DurationCase{"nothing left", 0, 3.0, "0.0", false}));

TEST(Duration, YearsFromTwelveMonthsOn)
{
    EXPECT_FALSE(durationOf(11.99).inYears);
    EXPECT_DOUBLE_EQ(durationOf(11.99).value, 11.99);
    EXPECT_TRUE(durationOf(12.0).inYears);
    EXPECT_DOUBLE_EQ(durationOf(12.0).value, 1.0);
    EXPECT_DOUBLE_EQ(durationOf(30.0).value, 2.5);
}

TEST(CompletionEstimates, ARowForEachPaceAboveZeroInOrder)
{
    const auto all = completionEstimates(500, {2.0, 1.0, 4.0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].window, PaceWindow::LastWeek);
    EXPECT_EQ(all[1].window, PaceWindow::LastMonth);
    EXPECT_EQ(all[2].window, PaceWindow::AllTime);

    // The middle pace of 0 drops its row and the others close up, so a reader of the rows must go
    // by window, not by index.
    const auto withoutMonth = completionEstimates(500, {2.0, 0.0, 4.0});
    ASSERT_EQ(withoutMonth.size(), 2u);
    EXPECT_EQ(withoutMonth[0].window, PaceWindow::LastWeek);
    EXPECT_EQ(withoutMonth[1].window, PaceWindow::AllTime);

    EXPECT_TRUE(completionEstimates(500, {0.0, 0.0, 0.0}).empty());
    EXPECT_TRUE(completionEstimates(500, {-1.0, 0.0, 0.0}).empty());
}

struct ToneCase {
    const char *what;
    double suggested;
    double pace7;
    Tone tone;
};

void PrintTo(const ToneCase &c, std::ostream *os)
{
    *os << c.what;
}

class SuggestionToneTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(SuggestionToneTest, ComparesWithTheLastSevenDays)
{
    EXPECT_EQ(suggestionTone(GetParam().suggested, GetParam().pace7), GetParam().tone);
}

// The ratio of suggested to present pace picks the tone, and both limits belong to the milder
// side: 6 / 5 = 1.2 is still Green, 4 / 2 = 2 still Orange, 5 / 2 = 2.5 is Red. With a pace of 0
// there is no ratio, so the tone is Blue.
INSTANTIATE_TEST_SUITE_P(Table, SuggestionToneTest,
                         ::testing::Values(ToneCase{"no pace", 3.0, 0.0, Tone::Blue},
                                           ToneCase{"no pace, nothing suggested", 0.0, 0.0, Tone::Blue},
                                           ToneCase{"equal", 2.0, 2.0, Tone::Green},
                                           ToneCase{"below", 1.0, 4.0, Tone::Green},
                                           ToneCase{"exactly 1.2 times", 6.0, 5.0, Tone::Green},
                                           ToneCase{"one and a half times", 3.0, 2.0, Tone::Orange},
                                           ToneCase{"exactly twice", 4.0, 2.0, Tone::Orange},
                                           ToneCase{"two and a half times", 5.0, 2.0, Tone::Red}));

} // namespace
