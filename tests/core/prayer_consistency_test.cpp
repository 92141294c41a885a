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
// the Friday prayer and the Ramadans; the result never goes below 0. Ramadan
// 2020 (24 April to 23 May) lies inside the whole of 2020; the short periods
// from 2021-01-10 hold no Ramadan day.
TEST(PrayerConsistency, DeductionsByPeriodAnswerFridayAndRamadan)
{
    struct Case {
        std::int64_t days; // from 2020-01-01 for 366 days, from 2021-01-10 otherwise
        std::int64_t perWeek;
        bool jumuah;
        bool ramadan; // the year of the period's start listed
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
        {366, 3, true, true, 190, 148},     // 366 - 159 - 42 - 17 (30 days at 4/7)
        {366, 7, true, true, 0, 0},
        // 1 day, 1 week; Friday: 0.8 -> 1.
        {1, 0, false, false, 1, 1},
        {1, 0, true, false, 1, 0},
        {1, 3, false, false, 0, 0},
        {1, 7, true, false, 0, 0},
        {1, 0, false, true, 1, 1},
        // 7 days, 1 week.
        {7, 0, false, false, 7, 7},
        {7, 3, false, false, 4, 4},
        {7, 3, true, false, 4, 3},
        {7, 7, false, false, 0, 0},
        {7, 0, true, true, 7, 6},
        // 8 days, 2 weeks; Friday: 1.6 -> 2.
        {8, 0, false, false, 8, 8},
        {8, 0, true, false, 8, 6},
        {8, 3, false, false, 2, 2},
        {8, 3, true, false, 2, 0},
        {8, 7, false, false, 0, 0},
        {8, 3, false, true, 2, 2},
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
        if (!c.ramadan || c.days != 366) {
            EXPECT_EQ(p.deductedCount("Fajr"), c.days - c.perWeek * weeks);
        }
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
        {"Dhuhr", 3, true, {2020}, 148},        // 366 - 159 - 42 - 17 (30 x 4 / 7 = 17.1)
        {"Asr", 0, false, {2019, 2021}, 366},   // outside the period
        {"Asr", 0, false, {2020, 2020}, 336},   // listed twice, its days taken once
        {"Asr", 0, false, {2021, 2020, 1999}, 336},
        {"Isha", 6, true, {2020}, 44},          // 366 - 318 - 4 (30 / 7 = 4.3); no Friday deduction for Isha
        {"Isha", 5, false, {2020}, 92},         // 366 - 265 - 9 (30 x 2 / 7 = 8.6)
        {"Fajr", 7, false, {2020}, 0},          // 366 - 371: prayed every day, Ramadan takes nothing more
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

// A listed year takes off the days of its Ramadan that lie inside the period,
// by the arithmetic calendar: 2024 from 11 March to 9 April, 2022 from 3 April,
// 2020 until 23 May; 1997 holds two (from 10 January, and from 31 December
// into 1998).
TEST(PrayerConsistency, RamadanTakesOffItsDaysInsideThePeriod)
{
    struct Case {
        const char *what;
        Instant start;
        Instant end;
        std::vector<std::int64_t> ramadan;
        std::int64_t days;   // of the period
        std::int64_t missed; // of every prayer, answered 0 days a week
    };
    const Case cases[] = {
        {"ten days inside Ramadan 2024", localMidnight(2024, 3, 15), localMidnight(2024, 3, 24), {2024}, 10, 0},
        {"ten days of 2022 before its Ramadan", localMidnight(2022, 3, 1), localMidnight(2022, 3, 10), {2022}, 10, 10},
        {"across the first day", localMidnight(2024, 3, 1), localMidnight(2024, 3, 20), {2024}, 20, 10},
        {"across the last day", localMidnight(2024, 4, 5), localMidnight(2024, 4, 14), {2024}, 10, 5},
        {"a Ramadan ended before the period", localMidnight(2020, 12, 18), localMidnight(2021, 1, 5), {2020}, 19, 19},
        {"a year after the period", localMidnight(2020, 12, 25), localMidnight(2021, 1, 5), {2022}, 12, 12},
        {"two Ramadans begin in 1997", localMidnight(1997, 1, 1), localMidnight(1997, 12, 31), {1997}, 365, 334},
        {"the year a Ramadan began reaches into the next", localMidnight(1998, 1, 1), localMidnight(1998, 1, 10),
         {1997}, 10, 0},
        {"and the next year's own Ramadan is later", localMidnight(1998, 1, 1), localMidnight(1998, 1, 10), {1998},
         10, 10},
        {"end before start: no days", localMidnight(2021, 1, 1), localMidnight(2020, 1, 1), {2020}, -365, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PrayerConsistency p;
        p.startDate = c.start;
        p.endDate = c.end;
        p.consistentRamadanYears = c.ramadan;
        ASSERT_EQ(p.totalDays(), c.days);
        for (const auto name : kPrayerNames)
            EXPECT_EQ(p.calculateMissedPrayers(std::string(name)), c.missed) << name;
    }
}

// The years offered are those whose Ramadan has a day inside the period,
// whatever the calendar years of its ends.
TEST(PrayerConsistency, TheYearsOfferedAreThoseWhoseRamadanHasDaysInThePeriod)
{
    using Years = std::vector<std::int64_t>;
    struct Case {
        const char *what;
        Instant start;
        Instant end;
        Years years;
    };
    const Case cases[] = {
        {"six years from 18 December 2020", localMidnight(2020, 12, 18), localMidnight(2026, 12, 18),
         {2021, 2022, 2023, 2024, 2025, 2026}},
        {"the ten first days of 1998", localMidnight(1998, 1, 1), localMidnight(1998, 1, 10), {1997}},
        {"1997 once, for both its Ramadans", localMidnight(1997, 1, 1), localMidnight(1997, 12, 31), {1997}},
        {"a month between two Ramadans", localMidnight(2024, 5, 1), localMidnight(2024, 5, 31), {}},
        {"the last day of Ramadan 2024 alone", localMidnight(2024, 4, 9), localMidnight(2024, 4, 9), {2024}},
        {"end before start", localMidnight(2021, 1, 1), localMidnight(2020, 1, 1), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PrayerConsistency p;
        p.startDate = c.start;
        p.endDate = c.end;
        EXPECT_EQ(p.ramadanYearsWithin(), c.years);
    }
}

// The Ramadan days are counted once: what the weekly answer already took off
// as prayed is not taken off again. Two whole Ramadans, 2021 and 2022.
TEST(PrayerConsistency, RamadanDaysAreTakenOnlyAtTheShareTheWeekLeft)
{
    PrayerConsistency p;
    p.startDate = localMidnight(2021, 1, 1);
    p.endDate = localMidnight(2022, 12, 31);
    p.consistentRamadanYears = {2022, 2021};
    ASSERT_EQ(p.ramadanDaysWithin(), 60);
    ASSERT_EQ(p.totalDays(), 730);
    ASSERT_EQ(p.totalWeeks(), 105);
    const std::pair<std::int64_t, std::int64_t> perWeekAndMissed[] = {
        {0, 670},          // 730 - 60
        {3, 730 - 315 - 34}, // 3 x 105 prayed; 60 x 4 / 7 = 34.3
        {5, 730 - 525 - 17}, // 5 x 105 prayed; 60 x 2 / 7 = 17.1
        {7, 0},            // 730 - 105
    };
    for (const auto &[perWeek, missed] : perWeekAndMissed) {
        SCOPED_TRACE("w=" + std::to_string(perWeek));
        p.averageWeeklyPrayers.set("Maghrib", perWeek);
        EXPECT_EQ(p.calculateMissedPrayers("Maghrib"), missed);
    }
}

TEST(PrayerConsistency, AdjustmentComesAfterTheDeductionsAndBeforeTheClamp)
{
    struct Case {
        const char *what;
        std::int64_t days;
        std::int64_t perWeek; // of Asr
        std::int64_t adjustment;
        std::int64_t missed;
    };
    const Case cases[] = {
        {"ten days prayed every day, lifted by 25", 10, 7, 25, 21}, // 10 - 14 + 25
        {"ten days prayed every day, lifted by 3", 10, 7, 3, 0},    // -1 is clamped
        {"ten days lowered by 4", 10, 0, -4, 6},
        {"ten days lowered below 0", 10, 0, -40, 0},
        {"end five days before the start", -4, 0, 0, 0},
        {"end five days before the start, lifted by 3", -4, 0, 3, 0},
        {"end five days before the start, lifted by 10", -4, 0, 10, 6},
        {"end a day before the start, lifted by 2", 0, 0, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PrayerConsistency p = periodOfDays(c.days, localMidnight(2021, 2, 1));
        p.averageWeeklyPrayers.set("Asr", c.perWeek);
        p.manualAdjustments.set("Asr", c.adjustment);
        EXPECT_EQ(p.calculateMissedPrayers("Asr"), c.missed);
        EXPECT_EQ(p.calculateMissedPrayers("Fajr"), std::max<std::int64_t>(0, c.days));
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
