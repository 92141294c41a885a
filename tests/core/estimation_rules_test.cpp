/*
 * Checks the estimation rules with tables of fixed inputs and worked results. Missed days become
 * counts per prayer, the counts add up to a total, the total and the daily pace give the days to
 * finish, and those days are added to the moment of calculation. The tests follow that chain for
 * the quick and the advanced estimate and then check the smaller helpers for years, weekly answers
 * and summaries. Local times depend on the zone in force, so expected dates hold only for the zone
 * a test runs in.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "estimation_rules.h"
#include "local_time.h"
#include "numbers.h"
#include "test_support.h"

using namespace qc;

namespace {

// The tests run with TZ=Europe/Berlin. Every rule takes the moment of
// calculation as an argument; these tests pass fixed moments.

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Converted once as the program starts, in the zone in force then. The London test therefore makes
// its own moments instead of using this one. It lies in winter time, which some expected dates
// below rely on.
const Instant kNow = fromLocal({2025, 12, 14, 10, 0, 0, 0});

// One row of the quick start table. The total is five prayers for each day, and the days to finish
// are the total divided by the pace, rounded up: 10 days at 3 a day are 50 prayers, 16.67 days, so
// 17.
struct QuickCase {
    std::int64_t days;
    std::int64_t pace;
    std::int64_t total;
    std::int64_t daysToFinish;
    // The local date-time of completion: so many calendar days on, at the same time of day.
    const char *completes;
};

// GoogleTest finds this through the namespace of QuickCase, so it has to stay beside it. Without
// it a failing row would be printed as raw bytes.
void PrintTo(const QuickCase &c, std::ostream *os)
{
    *os << c.days << " days at " << c.pace << " a day";
}

// Holds no state; it only hands each row of the table to the test.
class QuickStartTest : public ::testing::TestWithParam<QuickCase> {};

TEST_P(QuickStartTest, CountsEveryPrayerOfEveryDay)
{
    const QuickCase c = GetParam();
    const QadaEstimate e = calculateQuickStart(c.days, c.pace, kNow);
    EXPECT_EQ(e.prayerCounts, uniformPrayerCounts(c.days));
    EXPECT_EQ(e.totalPrayers(), c.total);
    EXPECT_EQ(e.dailyPace, c.pace);
    EXPECT_EQ(e.calculationMethod, "quick_start");
    EXPECT_EQ(e.estimatedDaysToComplete(), c.daysToFinish);
    EXPECT_EQ(dateTimeText(e.estimatedCompletionDate), c.completes);
    // Compared as text, so the order of the keys and the form of the time count as well as the
    // values.
    EXPECT_EQ(e.metadata.dump(), R"({"originalDaysOfInconsistency":)" + std::to_string(c.days) +
                                     R"(,"calculatedAt":"2025-12-14T10:00:00.000"})");
}

// The rows cover an exact division, results rounded up, a total smaller than one day's pace (5 at
// 20 still takes 1 day) and no missed days, which completes at the moment of calculation.
INSTANTIATE_TEST_SUITE_P(Table, QuickStartTest,
                         ::testing::Values(QuickCase{365, 5, 1825, 365, "2026-12-14T10:00:00.000"},
                                           // 182.75 rounded up; summer time by then, same time of day
                                           QuickCase{731, 20, 3655, 183, "2026-06-15T10:00:00.000"},
                                           QuickCase{1, 20, 5, 1, "2025-12-15T10:00:00.000"},
                                           QuickCase{10, 3, 50, 17, "2025-12-31T10:00:00.000"},
                                           QuickCase{2, 1, 10, 10, "2025-12-24T10:00:00.000"},
                                           QuickCase{0, 5, 0, 0, "2025-12-14T10:00:00.000"}));

// Completion is reckoned in calendar days, yet here it equals 365 times 24 hours: both ends are in
// winter time, so the hour lost in spring is regained in autumn.
TEST(EstimationRules, AYearAtFiveADayEndsExactly365TimesTwentyFourHoursLater)
{
    EXPECT_EQ(calculateQuickStart(365, 5, kNow).estimatedCompletionDate - kNow, 365 * kDay);
}

// Completion dates and periods in London, whose clocks change twice a year.
TEST(EstimationRules, DaysAreCalendarDaysAcrossDaylightSavingChanges)
{
    if (!test::ScopedTimeZone::supported())
        GTEST_SKIP() << "the zone comes from the system";
    // Has to come before the conversions below, since each of them reads the zone in force when it
    // runs.
    test::ScopedTimeZone zone("Europe/London");
    struct Case {
        const char *what;
        LocalDateTime now;
        std::int64_t days;
        std::int64_t pace;
        const char *completes;
    };
    // At 5 a day the days to finish equal the days missed, which keeps the rows readable. Adding
    // 24-hour days would show 11:00 instead of 10:00 in the first row and 23:30 on 30 October in
    // the second.
    const Case cases[] = {
        {"over the spring change", {2020, 1, 1, 10, 0}, 182, 5, "2020-07-01T10:00:00.000"},
        {"over the autumn change", {2020, 10, 1, 0, 30}, 30, 5, "2020-10-31T00:30:00.000"},
        {"over both", {2020, 1, 1, 23, 30}, 366, 5, "2021-01-01T23:30:00.000"},
        {"onto the spring change", {2020, 3, 28, 1, 30}, 1, 5, "2020-03-29T02:30:00.000"}, // 01:30 is skipped
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QadaEstimate e = calculateQuickStart(c.days, c.pace, fromLocal(c.now));
        EXPECT_EQ(e.estimatedDaysToComplete(), c.days);
        EXPECT_EQ(dateTimeText(e.estimatedCompletionDate), c.completes);
    }

    // The two midnights are one hour short of 182 full days apart because of the spring change.
    // Counting calendar days with both ends included gives 183, and 183 x 5 = 915 prayers;
    // dividing the elapsed hours by 24 would lose a day.
    PrayerConsistency half;
    half.startDate = localMidnight(2020, 1, 1);
    half.endDate = localMidnight(2020, 7, 1);
    const QadaEstimate e = calculateAdvanced(half, 5, fromLocal({2020, 7, 2, 9, 0}));
    EXPECT_EQ(e.metadata["totalDays"], 183);
    EXPECT_EQ(e.totalPrayers(), 915);
    EXPECT_EQ(dateTimeText(e.estimatedCompletionDate), "2021-01-01T09:00:00.000");
}

TEST(EstimationRules, CompletionDateIsClampedToTheLastShowableMoment)
{
    struct Case {
        const char *what;
        std::int64_t days;
        std::int64_t pace;
        std::int64_t total;
    };
    // Five times the largest count does not fit 64 bits, so the total stays at kMax. Three million
    // days are over 8,000 years, enough to pass the year 9999 with ordinary numbers.
    const Case cases[] = {
        {"five trillion days at 5 a day", 5'000'000'000'000, 5, 25'000'000'000'000},
        {"five trillion days at 20 a day", 5'000'000'000'000, 20, 25'000'000'000'000},
        {"the largest count at 1 a day", kMax, 1, kMax},
        {"the largest count at 20 a day", kMax, 20, kMax},
        {"three million days, past the year 9999", 3'000'000, 5, 15'000'000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QadaEstimate e = calculateQuickStart(c.days, c.pace, kNow);
        // Only the date is clamped. The last prayer's count and the metadata keep the days exactly
        // as given.
        EXPECT_EQ(e.prayerCounts.entryAt(4).second, c.days);
        EXPECT_EQ(e.totalPrayers(), c.total);
        EXPECT_EQ(e.estimatedCompletionDate, latestRepresentable());
        EXPECT_EQ(toLocal(e.estimatedCompletionDate), (LocalDateTime{9999, 12, 31, 23, 59, 59, 999999}));
        EXPECT_EQ(e.toJson()["estimatedCompletionDate"], "9999-12-31T23:59:59.999999");
        EXPECT_EQ(e.metadata["originalDaysOfInconsistency"], c.days);
    }
}

TEST(EstimationRules, PaceBelowOneLeavesTheCompletionAtTheMomentOfCalculation)
{
    PrayerConsistency year;
    year.startDate = localMidnight(2020, 1, 1);
    year.endDate = localMidnight(2020, 12, 31);
    // The smallest 64-bit value has no positive counterpart, so a rule that negated the pace would
    // overflow on it.
    for (const std::int64_t pace : {std::int64_t{0}, std::int64_t{-3}, std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE("pace " + std::to_string(pace));
        const QadaEstimate quick = calculateQuickStart(365, pace, kNow);
        const QadaEstimate advanced = calculateAdvanced(year, pace, kNow);
        for (const QadaEstimate *e : {&quick, &advanced}) {
            EXPECT_EQ(e->estimatedCompletionDate, kNow);
            EXPECT_EQ(e->estimatedDaysToComplete(), 0);
            EXPECT_EQ(e->dailyPace, pace);
        }
        // The counts do not depend on the pace: 365 x 5 for the quick estimate, and 366 x 5 for
        // the leap year 2020.
        EXPECT_EQ(quick.totalPrayers(), 1825);
        EXPECT_EQ(advanced.totalPrayers(), 1830);
        EXPECT_EQ(daysToFinish(1825, pace), 0);
    }
}

// The free function and the estimate's own method must give the same days, or two places showing
// the same plan would differ.
TEST(EstimationRules, DaysToFinishAgreeWithTheEstimate)
{
    struct Case {
        std::int64_t total;
        std::int64_t pace;
        std::int64_t days;
    };
    const Case cases[] = {{1825, 5, 365}, {50, 3, 17}, {3655, 20, 183}, {5, 20, 1}, {0, 7, 0},
                          {1, 15, 1},     {15, 2, 8},  {kMax, 1, kMax}, {kMax, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " at " + std::to_string(c.pace));
        EXPECT_EQ(daysToFinish(c.total, c.pace), c.days);
        QadaEstimate e;
        // The whole total sits on one prayer, as only the sum matters to the days.
        e.prayerCounts.set("Fajr", c.total);
        e.dailyPace = c.pace;
        EXPECT_EQ(e.estimatedDaysToComplete(), c.days);
        // The expected date uses the clamping addition because kMax days run far past the last
        // date that can be shown.
        EXPECT_EQ(completionDate(c.total, c.pace, kNow), addCalendarDaysClamped(kNow, c.days));
    }
}

TEST(EstimationRules, AdvancedEstimateCarriesTheAnswersInItsMetadata)
{
    PrayerConsistency c;
    c.startDate = localMidnight(2020, 1, 1);
    c.endDate = localMidnight(2020, 12, 31);
    c.attendedJumuah = true;
    // The prayers with 0 a week lose only the 30 days of Ramadan: 366 - 30 = 336.
    c.averageWeeklyPrayers = {{"Fajr", 0}, {"Dhuhr", 3}, {"Asr", 0}, {"Maghrib", 7}, {"Isha", 0}};
    // One year is repeated and one lies outside the period. The metadata below repeats the list as
    // entered, while the calculation counts 2020 once.
    c.consistentRamadanYears = {2020, 2019, 2020};

    // The odd microseconds show that the time of day is carried through. Times are written with
    // six decimals here, and with three where the microseconds are a whole number of milliseconds.
    const Instant now = fromLocal({2025, 12, 14, 10, 0, 0, 250125});
    const QadaEstimate e = calculateAdvanced(c, 5, now);

    // 366 days, 53 weeks; 2020's Ramadan, listed twice, counts once, and 2019's
    // lies outside. Dhuhr: 366 - 3 x 53 - 42 - 17 (30 days at 4/7); Maghrib,
    // prayed every day, is floored at 0.
    const PrayerCountMap expected{{"Fajr", 336}, {"Dhuhr", 148}, {"Asr", 336}, {"Maghrib", 0}, {"Isha", 336}};
    EXPECT_EQ(e.prayerCounts, expected);
    // The estimate must take its counts from the record's own calculation rather than from a
    // second version of the rule.
    EXPECT_EQ(e.prayerCounts, c.calculateAllMissedPrayers());
    EXPECT_EQ(e.totalPrayers(), 1156);
    EXPECT_EQ(e.dailyPace, 5);
    EXPECT_EQ(e.calculationMethod, "advanced");
    EXPECT_EQ(dateTimeText(e.estimatedCompletionDate), "2026-08-03T10:00:00.250125"); // 231.2 rounded up
    EXPECT_EQ(e.metadata.dump(),
              R"({"inconsistencyPeriod":"2020-01-01T00:00:00.000 to 2020-12-31T00:00:00.000","totalDays":366,)"
              R"("attendedJumuah":true,"consistentRamadanYears":[2020,2019,2020],)"
              R"("averageWeeklyPrayers":{"Fajr":0,"Dhuhr":3,"Asr":0,"Maghrib":7,"Isha":0},)"
              R"("calculatedAt":"2025-12-14T10:00:00.250125"})");
}

TEST(EstimationRules, AdvancedEstimatesOfSeveralPeriods)
{
    struct Case {
        const char *what;
        Instant start;
        Instant end;
        std::vector<std::int64_t> ramadan;
        std::int64_t pace;
        std::int64_t total;
        std::int64_t days;
        const char *period;
    };
    // All ten days of the first row fall in Ramadan 2024, so nothing is left to make up. A
    // reversed period also gives 0, not a negative total. The last row is 2175 days x 5 = 10875
    // prayers, and at 15 a day that takes 725 days.
    const Case cases[] = {
        {"ten days cleared by a Ramadan", localMidnight(2024, 3, 15), localMidnight(2024, 3, 24), {2024}, 5, 0, 0,
         "2024-03-15T00:00:00.000 to 2024-03-24T00:00:00.000"},
        {"end before the start", localMidnight(2023, 1, 1), localMidnight(2022, 12, 1), {}, 5, 0, 0,
         "2023-01-01T00:00:00.000 to 2022-12-01T00:00:00.000"},
        {"three days at 2 a day", localMidnight(2024, 1, 1), localMidnight(2024, 1, 3), {}, 2, 15, 8,
         "2024-01-01T00:00:00.000 to 2024-01-03T00:00:00.000"},
        {"a default end with its time of day", localMidnight(2020, 1, 1), fromLocal({2025, 12, 14, 10, 0, 0, 0}),
         {}, 15, 10875, 725, "2020-01-01T00:00:00.000 to 2025-12-14T10:00:00.000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PrayerConsistency record;
        record.startDate = c.start;
        record.endDate = c.end;
        record.consistentRamadanYears = c.ramadan;
        const QadaEstimate e = calculateAdvanced(record, c.pace, kNow);
        EXPECT_EQ(e.totalPrayers(), c.total);
        EXPECT_EQ(e.estimatedDaysToComplete(), c.days);
        // Plain 24-hour days work here because every row completes in winter time, like kNow. A
        // row ending in summer would be an hour off and would need a calendar addition.
        EXPECT_EQ(e.estimatedCompletionDate, kNow + c.days * kDay);
        // The text gives the dates in the order they were entered, even when the end comes first.
        EXPECT_EQ(e.metadata["inconsistencyPeriod"], c.period);
        EXPECT_EQ(e.metadata["totalDays"], record.totalDays());
    }
}

TEST(EstimationRules, EstimatesInARowAreIndependentRecords)
{
    const QadaEstimate first = calculateQuickStart(365, 5, kNow);
    // Copied before the second calculation, so anything the two estimates shared would show up as
    // a difference afterwards.
    const QadaEstimate firstCopy = first;
    const QadaEstimate second = calculateQuickStart(731, 20, kNow + std::chrono::minutes(5));
    EXPECT_EQ(first.toJson(), firstCopy.toJson());
    EXPECT_EQ(first.totalPrayers(), 1825);
    EXPECT_EQ(second.totalPrayers(), 3655);
    EXPECT_EQ(second.metadata["calculatedAt"], "2025-12-14T10:05:00.000");
    EXPECT_EQ(dateTimeText(second.estimatedCompletionDate), "2026-06-15T10:05:00.000");
}

TEST(EstimationRules, YearsBetweenTwoMoments)
{
    using Years = std::vector<std::int64_t>;
    struct Case {
        const char *what;
        Instant start;
        Instant end;
        Years years;
    };
    // Only the calendar years are compared. A reversed period inside 2021 therefore still gives
    // 2021, while one that goes back into 2020 gives an empty list.
    const Case cases[] = {
        {"same year", localMidnight(2020, 3, 1), localMidnight(2020, 11, 30), {2020}},
        {"same moment", localMidnight(2020, 3, 1), localMidnight(2020, 3, 1), {2020}},
        {"over New Year", localMidnight(2020, 12, 31), localMidnight(2021, 1, 1), {2020, 2021}},
        {"the default period", localMidnight(2020, 1, 1), fromLocal({2025, 12, 14, 10, 0, 0, 0}),
         {2020, 2021, 2022, 2023, 2024, 2025}},
        // Local years: 00:30 on New Year's Day is still the old year in UTC.
        {"local New Year", localMidnight(2020, 6, 1), fromLocal({2021, 1, 1, 0, 30, 0, 0}), {2020, 2021}},
        {"reversed", localMidnight(2021, 1, 1), localMidnight(2020, 12, 31), {}},
        {"reversed within a year", localMidnight(2021, 5, 1), localMidnight(2021, 2, 1), {2021}},
        {"far beyond the showable range", Instant::min(), Instant::max(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Years years = getYearsBetween(c.start, c.end);
        // The last row is recognised by its start. Its years are cut to 1 through 9999, too many
        // to list, so the size and both ends are checked and the empty list in the table is not
        // used.
        if (c.start == Instant::min()) {
            ASSERT_EQ(years.size(), 9999u);
            EXPECT_EQ(years.front(), 1);
            EXPECT_EQ(years.back(), 9999);
        } else {
            EXPECT_EQ(years, c.years);
        }
    }
}

TEST(EstimationRules, WeeklyAnswersAreRoundedHalfAwayFromZero)
{
    struct Case {
        std::vector<double> answers;
        PrayerCountMap weekly;
    };
    // Answers belong to prayers by position. 2.5 and 6.5 become 3 and 7, where rounding halves to
    // even would give 2 and 6. A short list names only the prayers it reaches, an empty one gives
    // an empty map, and a sixth answer is dropped.
    const Case cases[] = {
        {{0.0, 2.5, 3.49, 7.0, 6.5}, {{"Fajr", 0}, {"Dhuhr", 3}, {"Asr", 3}, {"Maghrib", 7}, {"Isha", 7}}},
        {{1.0}, {{"Fajr", 1}}},
        {{}, {}},
        {{1, 2, 3, 4, 5, 6}, {{"Fajr", 1}, {"Dhuhr", 2}, {"Asr", 3}, {"Maghrib", 4}, {"Isha", 5}}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(weeklyPrayersFromAnswers(cases[i].answers), cases[i].weekly);
    }
}

TEST(EstimationRules, PeriodSummaryOfTheFirstStep)
{
    struct Case {
        const char *what;
        Instant start;
        Instant end;
        std::int64_t days;
        const char *years;
        std::int64_t potential;
    };
    // Both end days count, so one date twice is 1 day. Reversed dates stay negative here: -31 + 1
    // = -30 days and -150 prayers, although calculateAdvanced() gives 0 for the same dates. 2175
    // days are about 5.95 years, shown as 6.0.
    const Case cases[] = {
        {"default dates on 14 December 2025", localMidnight(2020, 1, 1), fromLocal({2025, 12, 14, 10, 0, 0, 0}),
         2175, "6.0", 10875},
        {"the whole of 2020", localMidnight(2020, 1, 1), localMidnight(2020, 12, 31), 366, "1.0", 1830},
        {"start after the end", localMidnight(2023, 1, 1), localMidnight(2022, 12, 1), -30, "-0.1", -150},
        {"one day", localMidnight(2024, 2, 29), localMidnight(2024, 2, 29), 1, "0.0", 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const PeriodSummary s = summarizePeriod(c.start, c.end);
        EXPECT_EQ(s.days, c.days);
        EXPECT_EQ(formatOneDecimal(s.years), c.years);
        EXPECT_EQ(s.potentialMissed, c.potential);
    }
}

TEST(EstimationRules, CompletionOutlookOfTheReview)
{
    struct Case {
        std::int64_t total;
        std::int64_t pace;
        std::int64_t days;
        const char *months;
    };
    // A month is 30 days: 1830 at 5 a day is 366 days, or 12.2 months. One prayer at 15 a day
    // takes a full day but shows 0.0 months. A pace of 0 gives 0 for both, with no division by
    // zero.
    const Case cases[] = {
        {1830, 5, 366, "12.2"}, {15, 2, 8, "0.3"}, // 7.5 days up to 8; 0.25 months shows 0.3
        {0, 5, 0, "0.0"},       {1, 15, 1, "0.0"}, {900, 1, 900, "30.0"}, {10, 0, 0, "0.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " at " + std::to_string(c.pace));
        const CompletionOutlook o = completionOutlook(c.total, c.pace);
        EXPECT_EQ(o.days, c.days);
        // 0.25 lies exactly between two tenths. Formatting that rounds such ties to even would
        // print 0.2, so the expected 0.3 also fixes how formatOneDecimal() rounds.
        EXPECT_EQ(formatOneDecimal(o.months), c.months);
    }
}

} // namespace
