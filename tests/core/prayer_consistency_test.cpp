#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "local_time.h"
#include "prayer_consistency.h"
#include "test_support.h"

using namespace qc;

namespace {

// The tests run with TZ=Europe/Berlin (summer time from 2024-03-31 02:00 to 2024-10-27 03:00).

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// A period of `days` days from a local midnight, measured in whole 24-hour spans.
PrayerConsistency periodOfDays(std::int64_t days, Instant start = localMidnight(2021, 1, 10))
{
    PrayerConsistency c;
    c.startDate = start;
    c.endDate = addCalendarDaysClamped(start, days - 1);
    return c;
}

PrayerConsistency year2020()
{
    PrayerConsistency c;
    c.startDate = localMidnight(2020, 1, 1);
    c.endDate = localMidnight(2020, 12, 31);
    return c;
}

TEST(PrayerConsistency, WeeksAndYearsOfAPeriod)
{
    struct Case {
        std::int64_t days;
        std::int64_t weeks;
        std::int64_t years;
    };
    const Case cases[] = {
        {1, 1, 0},     {2, 1, 0},     {6, 1, 0},     {7, 1, 0},     {8, 2, 0},     {13, 2, 0},
        {14, 2, 0},    {15, 3, 0},    {182, 26, 0},  {183, 27, 1},  {365, 53, 1},  {366, 53, 1},
        {548, 79, 2},  {730, 105, 2}, {0, 0, 0},     {-6, 0, 0},    {-7, -1, 0},   {-200, -28, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + " days");
        const PrayerConsistency p = periodOfDays(c.days);
        EXPECT_EQ(p.totalDays(), c.days);
        EXPECT_EQ(p.totalWeeks(), c.weeks);
        EXPECT_EQ(p.totalYears(), c.years);
    }
}

TEST(PrayerConsistency, DaysAreWholeLocalDaysOfThePeriodPlusOne)
{
    const Instant start = localMidnight(2023, 5, 10);
    struct Case {
        const char *what;
        Instant start;
        Instant end;
        std::int64_t days;
    };
    const Case cases[] = {
        {"same moment", start, start, 1},
        {"end later the same day", start, start + std::chrono::hours(23), 1},
        {"end 23 hours before the start", start, start - std::chrono::hours(23), 1},
        {"end one whole day before", start, start - kDay, 0},
        {"end five days before", start, start - 5 * kDay, -4},
        {"time of day short of a further day", start, localMidnight(2023, 5, 12) + std::chrono::hours(23), 3},
        {"the whole of 2020 in local midnights", localMidnight(2020, 1, 1), localMidnight(2020, 12, 31), 366},
        // 71 hours across the spring change, 73 across the autumn one: the
        // calendar's count either way.
        {"across the spring change", localMidnight(2024, 3, 30), localMidnight(2024, 4, 1), 3},
        {"across the autumn change", localMidnight(2024, 10, 26), localMidnight(2024, 10, 28), 3},
        {"default period on 14 December 2025", localMidnight(2020, 1, 1), fromLocal({2025, 12, 14, 10, 0, 0, 0}),
         2175},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PrayerConsistency p;
        p.startDate = c.start;
        p.endDate = c.end;
        EXPECT_EQ(p.totalDays(), c.days);
    }
}

// The first half of 2020 in London, across the spring change: 183 days of
// five prayers each, not 182.
TEST(PrayerConsistency, APeriodAcrossDaylightSavingKeepsEveryDay)
{
    if (!test::ScopedTimeZone::supported())
        GTEST_SKIP() << "the zone comes from the system";
    test::ScopedTimeZone zone("Europe/London");
    PrayerConsistency p;
    p.startDate = localMidnight(2020, 1, 1);
    p.endDate = localMidnight(2020, 7, 1);
    EXPECT_EQ(p.totalDays(), 183);
    EXPECT_EQ(p.totalWeeks(), 27);
    const PrayerCountMap expected{{"Fajr", 183}, {"Dhuhr", 183}, {"Asr", 183}, {"Maghrib", 183}, {"Isha", 183}};
    EXPECT_EQ(p.calculateAllMissedPrayers(), expected);
}

// The weekly answer takes w days off each week of the period (w x weeks), then
// the Friday prayer and the Ramadans; the result never goes below 0.
TEST(PrayerConsistency, DeductionsByPeriodAnswerFridayAndRamadan)
{
    struct Case {
        std::int64_t days; // from 2020-01-01 for 366 days, from 2021-01-10 otherwise
        std::int64_t perWeek;
        bool jumuah;
        bool ramadan; // the period's own year listed
        std::int64_t fajr;
        std::int64_t dhuhr;
    };
    const Case cases[] = {
        // 366 days, 53 weeks; Friday: 53 x 0.8 = 42.4 -> 42.
        {366, 0, false, false, 366, 366},
        {366, 3, false, false, 207, 207},   // 366 - 159
        {366, 7, false, false, 0, 0},       // 366 - 371, floored
        {366, 0, true, false, 366, 324},
        {366, 3, true, false, 207, 165},
        {366, 0, false, true, 336, 336},
        {366, 3, true, true, 177, 135},     // 366 - 159 - 42 - 30
        {366, 7, true, true, 0, 0},
        // 1 day, 1 week; Friday: 0.8 -> 1.
        {1, 0, false, false, 1, 1},
        {1, 0, true, false, 1, 0},
        {1, 3, false, false, 0, 0},
        {1, 7, true, false, 0, 0},
        {1, 0, false, true, 0, 0},
        // 7 days, 1 week.
        {7, 0, false, false, 7, 7},
        {7, 3, false, false, 4, 4},
        {7, 3, true, false, 4, 3},
        {7, 7, false, false, 0, 0},
        {7, 0, true, true, 0, 0},
        // 8 days, 2 weeks; Friday: 1.6 -> 2.
        {8, 0, false, false, 8, 8},
        {8, 0, true, false, 8, 6},
        {8, 3, false, false, 2, 2},
        {8, 3, true, false, 2, 0},
        {8, 7, false, false, 0, 0},
        {8, 3, false, true, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + " days, w=" + std::to_string(c.perWeek) + (c.jumuah ? ", Friday" : "")
                     + (c.ramadan ? ", Ramadan" : ""));
        PrayerConsistency p = c.days == 366 ? year2020() : periodOfDays(c.days);
        ASSERT_EQ(p.totalDays(), c.days);
        p.averageWeeklyPrayers = {{"Fajr", c.perWeek}, {"Dhuhr", c.perWeek}};
        p.attendedJumuah = c.jumuah;
        if (c.ramadan)
            p.consistentRamadanYears = {toLocal(p.startDate).year};
        EXPECT_EQ(p.calculateMissedPrayers("Fajr"), c.fajr);
        EXPECT_EQ(p.calculateMissedPrayers("Dhuhr"), c.dhuhr);
        // Before the floor at 0 the deductions are taken in full.
        const std::int64_t weeks = p.totalWeeks();
        EXPECT_EQ(p.deductedCount("Fajr"), c.days - c.perWeek * weeks - (c.ramadan ? 30 : 0));
    }
}

TEST(PrayerConsistency, DeductionsOfTheWholeOf2020)
{
    // 366 days, 53 weeks.
    struct Case {
        const char *name;
        std::int64_t perWeek;
        bool jumuah;
        std::vector<std::int64_t> ramadan;
        std::int64_t missed;
    };
    const Case cases[] = {
        {"Fajr", 0, false, {}, 366},
        {"Dhuhr", 0, false, {}, 366},
        {"Dhuhr", 0, true, {}, 324},            // 53 * 0.8 = 42.4 -> 42
        {"Asr", 0, true, {}, 366},              // the Friday prayer stands in for Dhuhr only
        {"Maghrib", 7, false, {}, 0},           // 7 * 53 = 371 > 366
        {"Isha", 3, false, {}, 207},            // 3 * 53 = 159
        {"Isha", 1, false, {}, 313},            // 53
        {"Fajr", 0, false, {2020}, 336},
        {"Dhuhr", 3, true, {2020}, 135},        // 366 - 159 - 42 - 30
        {"Asr", 0, false, {2019, 2021}, 366},   // outside the period
        {"Asr", 0, false, {2020, 2020}, 306},   // listed twice, taken twice
        {"Asr", 0, false, {2021, 2020, 1999}, 336},
        {"Isha", 6, true, {2020}, 18},          // 366 - 318 - 30; the Friday deduction is not for Isha
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " w=" + std::to_string(c.perWeek) + (c.jumuah ? " jumuah" : ""));
        PrayerConsistency p = year2020();
        p.averageWeeklyPrayers.set(c.name, c.perWeek);
        p.attendedJumuah = c.jumuah;
        p.consistentRamadanYears = c.ramadan;
        ASSERT_EQ(p.totalDays(), 366);
        ASSERT_EQ(p.totalWeeks(), 53);
        EXPECT_EQ(p.totalYears(), 1);
        EXPECT_EQ(p.calculateMissedPrayers(c.name), c.missed);
    }
}

TEST(PrayerConsistency, FridayDeductionByWeeks)
{
    const std::int64_t expected[] = {1, 2, 2, 3, 4};
    for (std::int64_t weeks = 1; weeks <= 5; ++weeks) {
        SCOPED_TRACE(std::to_string(weeks) + " weeks");
        PrayerConsistency p = periodOfDays(weeks * 7);
        ASSERT_EQ(p.totalWeeks(), weeks);
        p.attendedJumuah = true;
        EXPECT_EQ(p.calculateMissedPrayers("Dhuhr"), weeks * 7 - expected[weeks - 1]);
        EXPECT_EQ(p.calculateMissedPrayers("Fajr"), weeks * 7);
        p.attendedJumuah = false;
        EXPECT_EQ(p.calculateMissedPrayers("Dhuhr"), weeks * 7);
    }
}

TEST(PrayerConsistency, RamadanYearsAreTheLocalCalendarYearsOfThePeriod)
{
    struct Case {
        const char *what;
        Instant start;
        Instant end;
        std::vector<std::int64_t> ramadan;
        std::int64_t missed;
    };
    const Case cases[] = {
        {"ten days of 2022 with 2022", localMidnight(2022, 3, 1), localMidnight(2022, 3, 10), {2022}, 0},
        {"ten days of 2022 with 2021", localMidnight(2022, 3, 1), localMidnight(2022, 3, 10), {2021}, 10},
        // From 2020-12-25 to 2021-01-05: 12 days over two calendar years.
        {"both years of a New Year period", localMidnight(2020, 12, 25), localMidnight(2021, 1, 5), {2021}, 0},
        {"a year after the period", localMidnight(2020, 12, 25), localMidnight(2021, 1, 5), {2022}, 12},
        // 23:30 on New Year's Eve is still 2020 in local time, though 2021 has begun elsewhere.
        {"local year of the end", localMidnight(2020, 11, 1), fromLocal({2020, 12, 31, 23, 30, 0, 0}), {2021}, 61},
        {"end before start: years between are none", localMidnight(2021, 1, 1), localMidnight(2020, 1, 1), {2020},
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PrayerConsistency p;
        p.startDate = c.start;
        p.endDate = c.end;
        p.consistentRamadanYears = c.ramadan;
        for (const auto name : kPrayerNames)
            EXPECT_EQ(p.calculateMissedPrayers(std::string(name)), c.missed) << name;
    }
}

TEST(PrayerConsistency, AdjustmentComesAfterTheDeductionsAndBeforeTheClamp)
{
    struct Case {
        const char *what;
        std::int64_t days;
        std::vector<std::int64_t> ramadan; // years of 2021 only
        std::int64_t adjustment;
        std::int64_t missed;
    };
    const Case cases[] = {
        {"ten days and a Ramadan, lifted by 25", 10, {2021}, 25, 5},   // 10 - 30 + 25
        {"ten days and a Ramadan, lifted by 15", 10, {2021}, 15, 0},   // -5 is clamped
        {"ten days lowered by 4", 10, {}, -4, 6},
        {"ten days lowered below 0", 10, {}, -40, 0},
        {"end five days before the start", -4, {}, 0, 0},
        {"end five days before the start, lifted by 3", -4, {}, 3, 0},
        {"end five days before the start, lifted by 10", -4, {}, 10, 6},
        {"end a day before the start, lifted by 2", 0, {}, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PrayerConsistency p = periodOfDays(c.days, localMidnight(2021, 2, 1));
        p.consistentRamadanYears = c.ramadan;
        p.manualAdjustments.set("Asr", c.adjustment);
        EXPECT_EQ(p.calculateMissedPrayers("Asr"), c.missed);
        EXPECT_EQ(p.calculateMissedPrayers("Fajr"), std::max<std::int64_t>(0, c.days - 30 * std::ssize(c.ramadan)));
    }
}

// A count refined by hand is kept as the difference from what the answers
// give, so the count moves with a later change of the answers.
TEST(PrayerConsistency, AdjustmentToReachACountIsTheDifferenceFromTheDeductions)
{
    struct Case {
        const char *what;
        std::int64_t perWeek;
        std::vector<std::int64_t> ramadan;
        std::int64_t count;
        std::int64_t adjustment;
        std::int64_t laterPerWeek; // the answer changed afterwards
        std::int64_t laterCount;
    };
    const Case cases[] = {
        {"lowered", 0, {}, 300, -66, 3, 141},           // 366 -> 300; then 207 - 66
        {"raised", 3, {}, 250, 43, 0, 409},             // 207 -> 250; then 366 + 43
        {"the rules' own figure", 3, {}, 207, 0, 1, 313},
        {"set to 0", 0, {}, 0, -366, 0, 0},
        // Every day prayed: 366 - 371 = -5 before the floor, shown as 0.
        {"raised from a floored 0", 7, {}, 10, 15, 6, 63},  // 366 - 318 + 15
        {"floored by the answers again", 0, {}, 100, -266, 7, 0},
        {"with a Ramadan", 0, {2020}, 400, 64, 0, 400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PrayerConsistency p = year2020();
        p.averageWeeklyPrayers.set("Asr", c.perWeek);
        p.consistentRamadanYears = c.ramadan;
        const std::int64_t adjustment = p.adjustmentToReach("Asr", c.count);
        EXPECT_EQ(adjustment, c.adjustment);
        p.manualAdjustments.set("Asr", adjustment);
        EXPECT_EQ(p.calculateMissedPrayers("Asr"), c.count);
        EXPECT_EQ(p.calculateMissedPrayers("Fajr"), 366 - 30 * std::ssize(c.ramadan)); // the others untouched
        p.averageWeeklyPrayers.set("Asr", c.laterPerWeek);
        EXPECT_EQ(p.calculateMissedPrayers("Asr"), c.laterCount);
    }
}

TEST(PrayerConsistency, AllMissedPrayersAreTheFiveNamesInOrder)
{
    struct Case {
        const char *what;
        PrayerCountMap weekly;
        PrayerCountMap expected;
    };
    const Case cases[] = {
        {"no answers", {}, {{"Fajr", 366}, {"Dhuhr", 324}, {"Asr", 366}, {"Maghrib", 366}, {"Isha", 366}}},
        {"fewer, in another order, with a stranger",
         {{"Isha", 7}, {"Tahajjud", 7}, {"Fajr", 3}},
         {{"Fajr", 207}, {"Dhuhr", 324}, {"Asr", 366}, {"Maghrib", 366}, {"Isha", 0}}},
        {"every day",
         {{"Fajr", 7}, {"Dhuhr", 7}, {"Asr", 7}, {"Maghrib", 7}, {"Isha", 7}},
         {{"Fajr", 0}, {"Dhuhr", 0}, {"Asr", 0}, {"Maghrib", 0}, {"Isha", 0}}},
        {"six days a week",
         {{"Fajr", 6}, {"Dhuhr", 6}, {"Asr", 6}, {"Maghrib", 6}, {"Isha", 6}},
         {{"Fajr", 48}, {"Dhuhr", 6}, {"Asr", 48}, {"Maghrib", 48}, {"Isha", 48}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PrayerConsistency p = year2020();
        p.attendedJumuah = true;
        p.averageWeeklyPrayers = c.weekly;
        EXPECT_EQ(p.calculateAllMissedPrayers(), c.expected);
    }
}

TEST(PrayerConsistency, ExtremeValuesSaturateInsteadOfOverflowing)
{
    // From the first to the last moment the date-time text can show: millions of days.
    PrayerConsistency wide;
    wide.startDate = earliestRepresentable();
    wide.endDate = latestRepresentable();
    const std::int64_t days = wide.totalDays();
    ASSERT_GT(days, 3'000'000);

    struct Case {
        const char *what;
        PrayerConsistency record;
        std::int64_t perWeek;
        std::int64_t adjustment;
        std::vector<std::int64_t> ramadan;
        std::int64_t missed;
    };
    const Case cases[] = {
        {"huge weekly answer", wide, kMax, 0, {}, 0},
        // The product saturates at the lower limit, and so does taking it off.
        {"hugely negative weekly answer", wide, kMin, 0, {}, kMax},
        {"huge adjustment", wide, 0, kMax, {}, kMax},
        {"hugely negative adjustment", wide, 0, kMin, {}, 0},
        {"huge adjustment on a reversed period", periodOfDays(-100), 7, kMax, {}, kMax - 100 + 98},
        {"years at the limits", wide, 0, 0, {kMin, kMax, 5000}, days - 30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PrayerConsistency p = c.record;
        p.attendedJumuah = true;
        p.averageWeeklyPrayers.set("Fajr", c.perWeek);
        p.manualAdjustments.set("Fajr", c.adjustment);
        p.consistentRamadanYears = c.ramadan;
        EXPECT_EQ(p.calculateMissedPrayers("Fajr"), c.missed);
    }
}

} // namespace
