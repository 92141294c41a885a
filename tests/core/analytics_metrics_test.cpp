/*
 * Checks the figures derived from a recorded history: pace per recorded day, rate per calendar
 * day, trend, totals, monthly counts, time to finish and the daily pace needed for a target date.
 * Tests of daily figures wrap a DailyTotals map with historyOf and pass a fixed moment, so the
 * outcome does not depend on the real clock. Dates are local calendar dates, which makes the time
 * zone part of the input; one group therefore switches the zone before it converts its moment. The
 * other tables run in a plain loop, with SCOPED_TRACE naming the row that fails.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "analytics_metrics.h"
#include "local_time.h"
#include "test_support.h"

using namespace qc;

namespace {

// The tests run with TZ=Europe/Berlin: summer time starts 2024-03-31 02:00 and
// ends 2024-10-27 03:00. Every metric takes the present as an argument; these
// tests pass fixed moments.

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Converted once as the program starts, with the zone in force at that time. Noon keeps the moment
// well away from a change of date.
const Instant kNow = fromLocal({2024, 6, 15, 12, 0, 0, 0});

AnalyticsHistory historyOf(DailyTotals totals)
{
    AnalyticsHistory h;
    h.dailyTotals = std::move(totals);
    return h;
}

struct PaceCase {
    const char *what;
    DailyTotals totals;
    double last7;
    double last30;
    // The average over the week before the last one, seven to thirteen days ago. The trend is
    // last7 minus this value.
    double range;
    double trend;
    double average;
    std::int64_t total;
};

void PrintTo(const PaceCase &c, std::ostream *os)
{
    *os << c.what;
}

class PaceTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(PaceTest, PacesAreAveragesPerRecordedDay)
{
    const PaceCase &c = GetParam();
    const AnalyticsHistory h = historyOf(c.totals);
    EXPECT_DOUBLE_EQ(getPaceForLastDays(h, 7, kNow), c.last7);
    EXPECT_DOUBLE_EQ(getPaceForLastDays(h, 30, kNow), c.last30);
    EXPECT_DOUBLE_EQ(paceForDaysRange(h, kNow), c.range);
    EXPECT_DOUBLE_EQ(getPaceTrend(h, kNow), c.trend);
    EXPECT_DOUBLE_EQ(getAllTimeDailyAverage(h), c.average);
    EXPECT_EQ(getTotalAllTimePrayers(h), c.total);
}

// In "both weeks and beyond" the last week gives (2 + 4) / 2 = 3. The month adds 3 and 9 for 18 /
// 4 = 4.5, the week before gives (3 + 9) / 2 = 6, so the trend is -3. The date in May counts
// towards the average alone: 25 / 5 = 5. An empty window gives 0, not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Table, PaceTest,
    ::testing::Values(
        PaceCase{"ten today", {{"2024-06-15", 10}}, 10.0, 10.0, 0.0, 10.0, 10.0, 10},
        PaceCase{"3 today and 5 two days ago", {{"2024-06-15", 3}, {"2024-06-13", 5}}, 4.0, 4.0, 0.0, 4.0, 4.0, 8},
        PaceCase{"only 6 eight days ago", {{"2024-06-07", 6}}, 0.0, 6.0, 6.0, -6.0, 6.0, 6},
        PaceCase{"exactly seven days ago", {{"2024-06-08", 4}}, 0.0, 4.0, 4.0, -4.0, 4.0, 4},
        PaceCase{"six days ago is within the week", {{"2024-06-09", 4}}, 4.0, 4.0, 0.0, 4.0, 4.0, 4},
        PaceCase{"thirteen and fourteen days ago", {{"2024-06-02", 2}, {"2024-06-01", 9}}, 0.0, 5.5, 2.0, -2.0, 5.5,
                 11},
        PaceCase{"both weeks and beyond",
                 {{"2024-06-15", 2}, {"2024-06-14", 4}, {"2024-06-05", 3}, {"2024-06-03", 9}, {"2024-05-01", 7}},
                 3.0, 4.5, 6.0, -3.0, 5.0, 25},
        PaceCase{"thirty days ago is outside the month", {{"2024-05-16", 8}}, 0.0, 0.0, 0.0, 0.0, 8.0, 8},
        PaceCase{"twenty-nine days ago is inside it", {{"2024-05-17", 8}}, 0.0, 8.0, 0.0, 0.0, 8.0, 8},
        // Keys no offset can fall on count for the total and the average only.
        PaceCase{"tomorrow and other keys", {{"2024-06-16", 5}, {"whenever", 3}, {"2024-6-15", 1}, {"2024-06-15", 2}},
                 2.0, 2.0, 0.0, 2.0, 2.75, 11},
        // A recorded day with 0 counts as a day.
        PaceCase{"a recorded day of zero", {{"2024-06-15", 6}, {"2024-06-14", 0}}, 3.0, 3.0, 0.0, 3.0, 3.0, 6},
        PaceCase{"nothing recorded", {}, 0.0, 0.0, 0.0, 0.0, 0.0, 0}));

// The rate actually kept counts every date of the window, and since the first
// recorded date every calendar day from it to today: 40 prayers on 4 of the
// last 7 days is 10 a day made up but about 5.7 a day kept.
TEST(AnalyticsMetrics, TheRateKeptCountsEveryDay)
{
    struct Case {
        const char *what;
        DailyTotals totals;
        // Recorded dates inside the window, those with a total of 0 included.
        std::int64_t active7;
        std::int64_t completed7;
        double kept7;
        double kept30;
        double keptSinceFirst;
    };
    // The divisor since the first record runs from that date to today, both included. 9 to 15 June
    // is 7 days, so 40 / 7; 12 to 15 June is 4 days, so 4 / 4 = 1. 30 March to 15 June is 2 + 30 +
    // 31 + 15 = 78 days. A first date after today gives a divisor of 1, hence 5.0.
    const Case cases[] = {
        {"40 on 4 of the last 7 days",
         {{"2024-06-15", 10}, {"2024-06-13", 10}, {"2024-06-11", 12}, {"2024-06-09", 8}}, 4, 40, 40.0 / 7, 40.0 / 30,
         40.0 / 7},
        {"today only", {{"2024-06-15", 6}}, 1, 6, 6.0 / 7, 6.0 / 30, 6.0},
        // 32 calendar days from 15 May to 15 June, both included.
        {"a month ago and today", {{"2024-05-15", 30}, {"2024-06-15", 1}}, 1, 1, 1.0 / 7, 1.0 / 30, 31.0 / 32},
        // A recorded day of 0 is a day on which nothing was made up, but it
        // is where the record begins.
        {"a recorded zero", {{"2024-06-12", 0}, {"2024-06-15", 4}}, 2, 4, 4.0 / 7, 4.0 / 30, 1.0},
        // Across the spring change, 31 March: calendar days, not 24-hour spans.
        {"since before summer time", {{"2024-03-30", 78}}, 0, 0, 0.0, 0.0, 78.0 / 78},
        // A first date after today (the clock was set back) counts as today.
        {"a date after today", {{"2024-06-20", 5}}, 0, 0, 0.0, 0.0, 5.0},
        {"nothing recorded", {}, 0, 0, 0.0, 0.0, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const AnalyticsHistory h = historyOf(c.totals);
        const WindowTotals week = getTotalsForLastDays(h, 7, kNow);
        EXPECT_EQ(week.activeDays, c.active7);
        EXPECT_EQ(week.completed, c.completed7);
        EXPECT_DOUBLE_EQ(getKeptRateForLastDays(h, 7, kNow), c.kept7);
        EXPECT_DOUBLE_EQ(getKeptRateForLastDays(h, 30, kNow), c.kept30);
        EXPECT_DOUBLE_EQ(getKeptRateSinceFirst(h, kNow), c.keptSinceFirst);
    }
    // A window of no days has no divisor, so the rate is 0.
    EXPECT_EQ(getKeptRateForLastDays(historyOf({{"2024-06-15", 6}}), 0, kNow), 0.0);
}

TEST(AnalyticsMetrics, PaceOfTooFewDaysIsZero)
{
    const AnalyticsHistory h = historyOf({{"2024-06-15", 10}});
    // The smallest 64-bit value is here because subtracting even one day from it would overflow;
    // the window length has to be checked before any date arithmetic.
    for (const std::int64_t days : {std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE(days);
        EXPECT_EQ(getPaceForLastDays(h, days, kNow), 0.0);
    }
    EXPECT_EQ(getPaceForLastDays(h, 1, kNow), 10.0);
}

TEST(AnalyticsMetrics, HugeWindowsReachBackToTheFirstRecordedDay)
{
    // The three usable days give (2 + 4 + 6) / 3 = 4. The key with a five-digit year must stay
    // out, or the result would be 21 / 4 = 5.25. Listing 1950 between two days of 2024 shows that
    // the map need not be sorted by date.
    const AnalyticsHistory h = historyOf({{"2024-06-15", 2}, {"1950-01-01", 4}, {"2024-06-14", 6}, {"12345-01-01", 9}});
    struct Case {
        std::int64_t days;
        double pace;
    };
    // Going back kMax days from today would leave the range of dates and integers, so the window
    // has to stop at the first recorded day. The short windows check the near end: two days give
    // (2 + 6) / 2 = 4, one day gives 2.
    const Case cases[] = {
        {kMax, 4.0},
        {2'147'483'647, 4.0},
        {400 * 365, 4.0},
        {2, 4.0},
        {1, 2.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_DOUBLE_EQ(getPaceForLastDays(h, c.days, kNow), c.pace);
    }
}

// A window is so many calendar dates back from today, also when the zone's
// clocks change inside it and the present is within an hour of midnight.
struct WindowCase {
    const char *what;
    const char *zone;
    LocalDateTime now;
    DailyTotals totals;
    double last7;
    double trend;
};

void PrintTo(const WindowCase &c, std::ostream *os)
{
    *os << c.what;
}

class PaceWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(PaceWindowTest, CoversCalendarDatesAcrossDaylightSavingChanges)
{
    if (!test::ScopedTimeZone::supported())
        GTEST_SKIP() << "the zone comes from the system";
    const WindowCase &c = GetParam();
    // Must come before the calls to fromLocal below, which turn the row's local time into a moment
    // using the zone in force.
    test::ScopedTimeZone zone(c.zone);
    const AnalyticsHistory h = historyOf(c.totals);
    EXPECT_DOUBLE_EQ(getPaceForLastDays(h, 7, fromLocal(c.now)), c.last7);
    EXPECT_DOUBLE_EQ(getPaceTrend(h, fromLocal(c.now)), c.trend);
}

// Where the trend equals last7, the week before is empty. In the autumn row with 20 and 19
// October, the 20th is six dates before the 26th and gives 8, the 19th is seven before and gives
// 2, so the trend is 6. Rows are named by index because googletest does not accept the spaces and
// colons of the descriptions in a test name.
INSTANTIATE_TEST_SUITE_P(
    Table, PaceWindowTest,
    ::testing::Values(
        // London's clocks went forward on 2020-03-29; at 00:30 the next day, 24
        // hours back is still the 28th, yet the 29th is one of the seven dates.
        WindowCase{"london spring: the short day counts", "Europe/London", {2020, 3, 30, 0, 30}, {{"2020-03-29", 7}},
                   7.0, 7.0},
        WindowCase{"london spring: seventh date back", "Europe/London", {2020, 3, 30, 0, 30},
                   {{"2020-03-24", 4}, {"2020-03-30", 2}}, 3.0, 3.0},
        WindowCase{"london spring: eighth date back is the week before", "Europe/London", {2020, 3, 30, 0, 30},
                   {{"2020-03-23", 5}}, 0.0, -5.0},
        // London's clocks went back on 2020-10-25; at 23:30 the next day the
        // 25th is one date, counted once.
        WindowCase{"london autumn: the long day counts once", "Europe/London", {2020, 10, 26, 23, 30},
                   {{"2020-10-25", 6}, {"2020-10-26", 3}}, 4.5, 4.5},
        WindowCase{"london autumn: seventh date back", "Europe/London", {2020, 10, 26, 23, 30},
                   {{"2020-10-20", 8}, {"2020-10-19", 2}}, 8.0, 6.0},
        WindowCase{"berlin spring", "Europe/Berlin", {2024, 4, 1, 0, 30}, {{"2024-03-31", 7}}, 7.0, 7.0},
        WindowCase{"berlin spring: the date before", "Europe/Berlin", {2024, 4, 1, 0, 30},
                   {{"2024-03-30", 4}, {"2024-04-01", 2}}, 3.0, 3.0},
        WindowCase{"berlin spring at noon", "Europe/Berlin", {2024, 4, 1, 12, 0}, {{"2024-03-31", 7}}, 7.0, 7.0},
        WindowCase{"berlin autumn", "Europe/Berlin", {2024, 10, 28, 23, 30}, {{"2024-10-27", 6}, {"2024-10-28", 3}},
                   4.5, 4.5}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(AnalyticsMetrics, TotalsSaturate)
{
    const AnalyticsHistory h = historyOf({{"2024-06-15", kMax}, {"2024-06-14", 5}});
    // The sum stops at kMax before it is divided, so both averages below are kMax / 2 for two
    // recorded days.
    EXPECT_EQ(getTotalAllTimePrayers(h), kMax);
    EXPECT_DOUBLE_EQ(getAllTimeDailyAverage(h), static_cast<double>(kMax) / 2.0);
    EXPECT_DOUBLE_EQ(getPaceForLastDays(h, 7, kNow), static_cast<double>(kMax) / 2.0);
}

TEST(AnalyticsMetrics, PrayerCountForMonth)
{
    AnalyticsHistory h;
    h.monthlyCounts.at("Fajr").set(202406, 5);
    h.monthlyCounts.at("Fajr").set(202312, 12);
    // Tahajjud is not one of the five names; the lookup below still has to find its count.
    h.monthlyCounts.at("Tahajjud").set(202406, 3);
    struct Case {
        const char *name;
        std::int64_t year;
        int month;
        std::int64_t count;
    };
    // A name without an entry, a month without a count and month 13 all give 0. For the year kMax,
    // the key of year times 100 plus month would overflow, so that row has to be caught before the
    // multiplication.
    const Case cases[] = {
        {"Fajr", 2024, 6, 5},  {"Fajr", 2023, 12, 12}, {"Fajr", 2024, 5, 0},     {"Dhuhr", 2024, 6, 0},
        {"Witr", 2024, 6, 0},  {"Tahajjud", 2024, 6, 3}, {"Fajr", 2024, 13, 0}, {"Fajr", kMax, 12, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.year) + "/" + std::to_string(c.month));
        EXPECT_EQ(getPrayerCountForMonth(h, c.name, c.year, c.month), c.count);
    }
}

TEST(AnalyticsMetrics, CompletionEstimateInMonths)
{
    struct Case {
        std::int64_t remaining;
        double pace;
        double months;
    };
    // The result is remaining / pace / 30.44, so 500 at 2 a day is 8.21 months. A pace of zero,
    // below zero or NaN gives infinity, and this comes first: even with nothing remaining, a pace
    // of 0 does not give 0. Since NaN compares false with everything, a test for "pace <= 0" alone
    // would let it through.
    const Case cases[] = {
        {913, 1.0, 913.0 / 30.44},
        {500, 2.0, 500.0 / 2.0 / 30.44},
        {0, 2.0, 0.0},
        {913, 0.0, kInf},
        {913, -1.0, kInf},
        {0, 0.0, kInf},
        {913, std::nan(""), kInf},
        {kMax, 0.5, static_cast<double>(kMax) / 0.5 / 30.44},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.remaining) + " at " + std::to_string(c.pace));
        EXPECT_DOUBLE_EQ(getCompletionEstimateInMonths(c.remaining, c.pace), c.months);
    }
    EXPECT_NEAR(getCompletionEstimateInMonths(913, 1.0), 29.99, 0.005);
}

TEST(AnalyticsMetrics, SuggestedDailyPaceCountsWholeDaysLeft)
{
    using std::chrono::hours;
    struct Case {
        const char *what;
        std::int64_t remaining;
        Instant target;
        double pace;
    };
    // Part days are dropped before dividing: ten days and an hour count as 10, ten days less a
    // microsecond as 9, giving 100 / 9. Below one whole day the pace is infinity. 15,552,000
    // seconds are 180 days, so 900 / 180 = 5. Instant::min() minus a present after 1970 would
    // overflow, so a past target has to be recognised without that subtraction.
    const Case cases[] = {
        {"ten days and an hour", 100, kNow + 10 * kDay + hours(1), 10.0},
        {"ten days short of a microsecond", 100, kNow + 10 * kDay - Micros(1), 100.0 / 9.0},
        {"exactly one day", 100, kNow + kDay, 100.0},
        {"twelve hours", 100, kNow + hours(12), kInf},
        {"now", 100, kNow, kInf},
        {"a day in the past", 100, kNow - kDay, kInf},
        {"nothing left, thirty days", 0, kNow + 30 * kDay, 0.0},
        {"180 days", 900, kNow + std::chrono::seconds(15'552'000), 5.0},
        {"the far future", kMax, Instant::max(), static_cast<double>(kMax) /
                                                      static_cast<double>((Instant::max() - kNow) / kDay)},
        {"the far past", 100, Instant::min(), kInf},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(getSuggestedDailyPace(c.remaining, c.target, kNow), c.pace);
    }
}

} // namespace
