/*
 * Checks the conversion between local calendar time and instants, and the day counting, keys and
 * texts built on it. Most tests turn a LocalDateTime into an Instant with fromLocal, apply one
 * function and compare a key, count or text. Plain tests use the zone the process runs in, while
 * the parameterized ones set a zone per row and are skipped where that is unsupported. Many rows
 * sit next to a clock change, where stepping by 24 hours and stepping by calendar days give
 * different dates.
 */
#include <gtest/gtest.h>

#include "local_time.h"
#include "test_support.h"

using namespace qc;
using qc::test::dateKeyDaysBefore;

namespace {

// The tests run with TZ=Europe/Berlin: summer time starts 2024-03-31 02:00
// (clocks jump to 03:00) and ends 2024-10-27 03:00 (back to 02:00).

TEST(LocalTime, DateAndMonthKeysTurnAtLocalMidnight)
{
    struct Case {
        LocalDateTime local;
        const char *dateKey;
        std::int64_t monthKey;
    };
    // The month key is year * 100 + month, so 2024 and 3 give 202403. The date key pads month and
    // day but not the year, as the row for 987 shows. The neighbouring rows around midnight catch
    // a key computed from UTC instead of local time.
    const Case cases[] = {
        {{2024, 3, 5, 12, 0, 0, 0}, "2024-03-05", 202403},
        {{2024, 1, 31, 23, 59, 0, 0}, "2024-01-31", 202401},
        {{2024, 2, 1, 0, 0, 0, 0}, "2024-02-01", 202402},
        {{2023, 12, 31, 23, 59, 59, 999999}, "2023-12-31", 202312},
        {{2024, 1, 1, 0, 0, 0, 0}, "2024-01-01", 202401},
        {{2024, 3, 31, 1, 59, 0, 0}, "2024-03-31", 202403},
        {{2024, 3, 31, 3, 0, 0, 0}, "2024-03-31", 202403},
        {{2024, 10, 27, 23, 30, 0, 0}, "2024-10-27", 202410},
        {{987, 6, 7, 8, 0, 0, 0}, "987-06-07", 98706},
    };
    for (const auto &c : cases) {
        const Instant instant = fromLocal(c.local);
        EXPECT_EQ(dateKey(instant), c.dateKey);
        EXPECT_EQ(monthKey(instant), c.monthKey);
    }
}

TEST(LocalTime, TwentyFourHourSpansAcrossDaylightSavingChanges)
{
    // 24 hours before 2024-04-01 00:30 (summer time) is 2024-03-30 23:30 (winter time):
    // a calendar date is skipped when stepping in spans near midnight, which is
    // why days are counted on the calendar instead.
    const Instant afterSpring = fromLocal({2024, 4, 1, 0, 30, 0, 0});
    EXPECT_EQ(dateKey(afterSpring - kDay), "2024-03-30");
    EXPECT_EQ(dateKeyDaysBefore(afterSpring, 1), "2024-03-31");
    // In autumn the day has 25 hours: 24 hours before 2024-10-27 23:30 is still the 27th.
    const Instant autumn = fromLocal({2024, 10, 27, 23, 30, 0, 0});
    EXPECT_EQ(dateKey(autumn - kDay), "2024-10-27");
    // The span above lands on 00:30 of the same day, because the night's extra hour uses up part
    // of the 24. The calendar step goes to the 26th regardless.
    EXPECT_EQ(dateKeyDaysBefore(autumn, 1), "2024-10-26");
}

TEST(LocalTime, DayNumbersOfTheProlepticCalendar)
{
    struct Case {
        std::int64_t year;
        int month;
        int day;
        std::int64_t number;
    };
    // Day 0 is 1970-01-01 and earlier dates are negative. For 2000-03-01, 30 years of 365 days
    // plus 7 leap days make 10957, and 31 + 29 days of January and February bring it to 11017, so
    // 2000 must count as a leap year.
    const Case cases[] = {{1970, 1, 1, 0},        {1969, 12, 31, -1},      {2000, 3, 1, 11017},
                          {2020, 7, 1, 18444},     {1, 1, 1, -719162},      {9999, 12, 31, 2932896}};
    for (const auto &c : cases) {
        SCOPED_TRACE(dateKey(c.year, c.month, c.day));
        EXPECT_EQ(dayNumber(c.year, c.month, c.day), c.number);
        // The date key of the day before the next day is the date itself.
        EXPECT_EQ(dateKeyDaysBefore(localMidnight(c.year, c.month, c.day) + std::chrono::hours(12), 0),
                  dateKey(c.year, c.month, c.day));
    }
}

// Periods in zones with daylight saving: the count is the calendar's, whatever
// the zone's rules do to the hours in between.
struct ZoneDaysCase {
    const char *zone;
    LocalDateTime start;
    LocalDateTime end;
    // Difference of the two local dates, whatever the time of day; negative when the end lies on
    // an earlier date.
    std::int64_t calendarDays;
    // Whole days from start to end, with the time of day taken into account and cut toward zero,
    // plus one. From noon on the 1st to 11:00 on the 3rd is one whole day, hence 2, though the
    // dates differ by 2.
    std::int64_t inclusive;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. It prints the local fields without making an Instant, since the row's zone need not be set
// when a parameter is printed.
void PrintTo(const ZoneDaysCase &c, std::ostream *os)
{
    *os << c.zone << " " << dateTimeText(c.start) << " to " << dateTimeText(c.end);
}

class CalendarDaysTest : public ::testing::TestWithParam<ZoneDaysCase> {};

TEST_P(CalendarDaysTest, CountsCalendarDaysBetweenLocalDates)
{
    if (!test::ScopedTimeZone::supported())
        GTEST_SKIP() << "the zone comes from the system";
    const ZoneDaysCase &c = GetParam();
    // Has to come before the calls to fromLocal and live until the last check: the same local
    // fields name another instant in another zone, and the counts read the dates back in the
    // current one.
    test::ScopedTimeZone zone(c.zone);
    const Instant start = fromLocal(c.start);
    const Instant end = fromLocal(c.end);
    EXPECT_EQ(calendarDaysBetween(start, end), c.calendarDays);
    EXPECT_EQ(inclusiveDays(start, end), c.inclusive);
}

// The rows across a spring change hold an hour less than their dates suggest: 00:30 on 29 March to
// 00:30 on 30 March 2020 is 23 hours in London, yet must count as one day. Test names are built
// from the row index because zone names contain a slash, which GoogleTest does not allow there; a
// row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, CalendarDaysTest,
    ::testing::Values(
        ZoneDaysCase{"Europe/London", {2020, 1, 1}, {2020, 7, 1}, 182, 183},
        ZoneDaysCase{"Europe/London", {2020, 3, 28}, {2020, 3, 30}, 2, 3},  // spring change on the 29th
        ZoneDaysCase{"Europe/London", {2020, 10, 24}, {2020, 10, 26}, 2, 3}, // autumn change on the 25th
        ZoneDaysCase{"Europe/London", {2020, 3, 29, 0, 30}, {2020, 3, 30, 0, 30}, 1, 2},
        ZoneDaysCase{"Europe/London", {2020, 1, 1}, {2020, 12, 31}, 365, 366},
        ZoneDaysCase{"Europe/London", {2020, 1, 1}, {2020, 1, 2, 23, 0}, 1, 2},   // later time of day adds nothing
        ZoneDaysCase{"Europe/London", {2020, 1, 1, 12, 0}, {2020, 1, 3, 11, 0}, 2, 2},
        ZoneDaysCase{"Europe/London", {2020, 1, 2}, {2020, 1, 1, 1, 0}, -1, 1},     // less than a day before
        ZoneDaysCase{"Europe/London", {2020, 1, 10}, {2020, 1, 5}, -5, -4},
        ZoneDaysCase{"Europe/Berlin", {2024, 3, 30}, {2024, 4, 1}, 2, 3},
        ZoneDaysCase{"Europe/Berlin", {2024, 10, 26}, {2024, 10, 28}, 2, 3},
        ZoneDaysCase{"Europe/Berlin", {2020, 1, 1}, {2025, 12, 14, 10, 0}, 2174, 2175},
        ZoneDaysCase{"America/New_York", {2021, 3, 13, 23, 0}, {2021, 3, 14, 23, 0}, 1, 2}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

struct AddDaysCase {
    const char *zone;
    LocalDateTime from;
    std::int64_t days;
    // The expected local date and time as text, read in the row's zone.
    const char *reads;
};

void PrintTo(const AddDaysCase &c, std::ostream *os)
{
    *os << c.zone << " " << dateTimeText(c.from) << " + " << c.days;
}

class AddCalendarDaysTest : public ::testing::TestWithParam<AddDaysCase> {};

TEST_P(AddCalendarDaysTest, KeepsTheLocalTimeOfDay)
{
    if (!test::ScopedTimeZone::supported())
        GTEST_SKIP() << "the zone comes from the system";
    const AddDaysCase &c = GetParam();
    test::ScopedTimeZone zone(c.zone);
    // Both conversions happen in the row's zone: fromLocal on the way in and dateTimeText on the
    // way out.
    EXPECT_EQ(dateTimeText(addCalendarDaysClamped(fromLocal(c.from), c.days)), c.reads);
}

// Adding 24-hour spans would fail here. In London, 23:30 on 28 March 2020 plus 24 hours reads
// 00:30 on the 30th, and 00:30 on the 30th minus 48 hours reads 23:30 on the 27th. The expected
// results keep the time of day and land on the 29th and the 28th.
INSTANTIATE_TEST_SUITE_P(
    Table, AddCalendarDaysTest,
    ::testing::Values(AddDaysCase{"Europe/London", {2020, 1, 1, 10, 0}, 182, "2020-07-01T10:00:00.000"},
                      AddDaysCase{"Europe/London", {2020, 3, 28, 23, 30}, 1, "2020-03-29T23:30:00.000"},
                      AddDaysCase{"Europe/London", {2020, 3, 30, 0, 30}, -2, "2020-03-28T00:30:00.000"},
                      AddDaysCase{"Europe/Berlin", {2025, 12, 14, 10, 0}, 183, "2026-06-15T10:00:00.000"},
                      AddDaysCase{"Europe/Berlin", {2025, 12, 14, 10, 0}, 0, "2025-12-14T10:00:00.000"},
                      // 02:30 does not exist on the day of the spring change.
                      AddDaysCase{"Europe/Berlin", {2024, 3, 30, 2, 30}, 1, "2024-03-31T03:30:00.000"},
                      AddDaysCase{"Europe/Berlin", {2024, 2, 28, 8, 0}, 2, "2024-03-01T08:00:00.000"}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

struct DaysBeforeCase {
    const char *zone;
    LocalDateTime now;
    // Counts backwards, so a negative number steps to later dates.
    std::int64_t days;
    const char *dateKey;
};

class DateKeyDaysBeforeTest : public ::testing::TestWithParam<DaysBeforeCase> {};

TEST_P(DateKeyDaysBeforeTest, StepsCalendarDates)
{
    if (!test::ScopedTimeZone::supported())
        GTEST_SKIP() << "the zone comes from the system";
    const DaysBeforeCase &c = GetParam();
    test::ScopedTimeZone zone(c.zone);
    EXPECT_EQ(dateKeyDaysBefore(fromLocal(c.now), c.days), c.dateKey);
}

// From 23:30 on 26 October 2020 in London, 48 hours back is 00:30 on the 25th, as the clocks went
// back that morning; two calendar days back must give the 24th. The Berlin rows cross a year's end
// and a leap day.
INSTANTIATE_TEST_SUITE_P(Table, DateKeyDaysBeforeTest,
                         ::testing::Values(DaysBeforeCase{"Europe/London", {2020, 3, 30, 0, 30}, 0, "2020-03-30"},
                                           DaysBeforeCase{"Europe/London", {2020, 3, 30, 0, 30}, 1, "2020-03-29"},
                                           DaysBeforeCase{"Europe/London", {2020, 3, 30, 0, 30}, 2, "2020-03-28"},
                                           DaysBeforeCase{"Europe/London", {2020, 10, 26, 23, 30}, 1, "2020-10-25"},
                                           DaysBeforeCase{"Europe/London", {2020, 10, 26, 23, 30}, 2, "2020-10-24"},
                                           DaysBeforeCase{"Europe/Berlin", {2024, 1, 1, 12, 0}, 1, "2023-12-31"},
                                           DaysBeforeCase{"Europe/Berlin", {2024, 3, 1, 0, 0}, 1, "2024-02-29"},
                                           DaysBeforeCase{"Europe/Berlin", {2024, 3, 1, 0, 0}, -1, "2024-03-02"}),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(LocalTime, ATimeThatDaylightSavingSkipsMovesForwardByTheGap)
{
    struct Case {
        LocalDateTime local;
        const char *reads;
    };
    // Times from 02:00 up to 03:00 do not exist on 31 March 2024, so 02:30 becomes 03:30. In
    // October 02:30 happens twice, but both instants read the same, so the comparison by text
    // accepts either.
    const Case cases[] = {
        {{2024, 3, 31, 1, 59, 59, 0}, "2024-03-31T01:59:59.000"},
        {{2024, 3, 31, 2, 0, 0, 0}, "2024-03-31T03:00:00.000"},
        {{2024, 3, 31, 2, 30, 0, 0}, "2024-03-31T03:30:00.000"},
        {{2024, 3, 31, 3, 0, 0, 0}, "2024-03-31T03:00:00.000"},
        {{2024, 10, 27, 2, 30, 0, 0}, "2024-10-27T02:30:00.000"}, // twice that day: either is right
        {{2024, 10, 27, 3, 0, 0, 0}, "2024-10-27T03:00:00.000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dateTimeText(fromLocal(c.local)), c.reads) << dateTimeText(c.local);
    // Compares instants rather than texts: the skipped 02:30 lies one real hour after 01:30, as if
    // the clocks had not yet jumped.
    EXPECT_EQ(fromLocal({2024, 3, 31, 2, 30, 0, 0}) - fromLocal({2024, 3, 31, 1, 30, 0, 0}), std::chrono::hours(1));
}

// The count is the whole days between, cut toward zero, plus one. An end 23 hours early therefore
// still gives 0 + 1 = 1, a full day early gives -1 + 1 = 0, and 31 days early gives -30. Rounding
// down instead would turn the 23-hour case into 0.
TEST(LocalTime, InclusiveDaysTruncateTowardZero)
{
    const Instant start = localMidnight(2023, 1, 1);
    EXPECT_EQ(inclusiveDays(start, start), 1);
    EXPECT_EQ(inclusiveDays(start, start + std::chrono::hours(23)), 1);
    EXPECT_EQ(inclusiveDays(start, start - std::chrono::hours(23)), 1);
    EXPECT_EQ(inclusiveDays(start, start - kDay), 0);
    EXPECT_EQ(inclusiveDays(start, localMidnight(2022, 12, 1)), -30);
    EXPECT_EQ(inclusiveDays(localMidnight(2024, 1, 1), localMidnight(2024, 1, 3)), 3);
    EXPECT_EQ(inclusiveDays(localMidnight(2020, 1, 1), localMidnight(2020, 12, 31)), 366);
    EXPECT_EQ(inclusiveDays(localMidnight(2020, 1, 1), fromLocal({2025, 12, 14, 10, 0, 0, 0})), 2175);
}

// The fraction has three digits when the microseconds are a multiple of 1000 and six otherwise:
// 1000 gives .001 and 1 gives .000001. A year above 9999 gets a sign and six digits.
TEST(LocalTime, DateTimeTextShowsMicrosecondsOnlyWhenPresent)
{
    EXPECT_EQ(dateTimeText(LocalDateTime{2020, 1, 1, 0, 0, 0, 0}), "2020-01-01T00:00:00.000");
    EXPECT_EQ(dateTimeText(LocalDateTime{2020, 1, 1, 9, 30, 5, 250125}), "2020-01-01T09:30:05.250125");
    EXPECT_EQ(dateTimeText(LocalDateTime{2026, 3, 5, 14, 7, 9, 1000}), "2026-03-05T14:07:09.001");
    EXPECT_EQ(dateTimeText(LocalDateTime{2026, 3, 5, 14, 7, 9, 1}), "2026-03-05T14:07:09.000001");
    EXPECT_EQ(dateTimeText(LocalDateTime{12345, 1, 1, 0, 0, 0, 0}), "+012345-01-01T00:00:00.000");
    EXPECT_EQ(dateTimeText(latestRepresentable()), "9999-12-31T23:59:59.999999");
}

TEST(LocalTime, DateTimeTextReadsBack)
{
    const Instant instant = fromLocal({2020, 1, 1, 9, 30, 5, 250125});
    EXPECT_EQ(parseDateTimeText(dateTimeText(instant)), instant);
    EXPECT_EQ(parseDateTimeText("2024-03-05"), localMidnight(2024, 3, 5));
    EXPECT_EQ(parseDateTimeText("2024-03-05 14:07"), fromLocal({2024, 3, 5, 14, 7, 0, 0}));
    // A text with a zone is converted to local time, one without is taken as local. Berlin is an
    // hour ahead of UTC in early March, so 13:07:09Z is 14:07:09 there, and 15:07:09+02:00 is the
    // same instant.
    EXPECT_EQ(parseDateTimeText("2024-03-05T13:07:09Z"), fromLocal({2024, 3, 5, 14, 7, 9, 0}));
    EXPECT_EQ(parseDateTimeText("2024-03-05T15:07:09+02:00"), fromLocal({2024, 3, 5, 14, 7, 9, 0}));
    // Besides text that is no date at all, these cover days and months that do not exist, an hour
    // without minutes, a point without digits, a trailing letter, a two-digit year and an
    // incomplete offset.
    for (const char *bad : {"", "Unknown", "2024-13-01", "2024-02-30", "2024-03-05T25:00", "2024-03-05T10",
                            "2024-03-05T10:00:00.", "2024-03-05X", "24-03-05", "2024-03-05T10:00:00+5"}) {
        EXPECT_EQ(parseDateTimeText(bad), std::nullopt) << bad;
    }
}

TEST(LocalTime, AddingDaysClampsToTheLastRepresentableMoment)
{
    const Instant start = fromLocal({2025, 12, 14, 10, 0, 0, 0});
    // Equal to 365 spans of 24 hours only because both ends lie in winter time.
    EXPECT_EQ(addCalendarDaysClamped(start, 365), start + 365 * kDay);
    // Five million days are over 13,000 years, past either end of the range.
    EXPECT_EQ(addCalendarDaysClamped(start, 5'000'000), latestRepresentable());
    EXPECT_EQ(addCalendarDaysClamped(start, -5'000'000), earliestRepresentable());
    // The extreme counts would overflow if simply added to a day number, so the range has to be
    // checked without relying on that sum.
    EXPECT_EQ(addCalendarDaysClamped(start, std::numeric_limits<std::int64_t>::max()), latestRepresentable());
    EXPECT_EQ(addCalendarDaysClamped(start, std::numeric_limits<std::int64_t>::min()), earliestRepresentable());
    EXPECT_EQ(addCalendarDaysClamped(latestRepresentable(), 0), latestRepresentable());
}

TEST(LocalTime, DaysInMonth)
{
    EXPECT_EQ(daysInMonth(2024, 2), 29);
    EXPECT_EQ(daysInMonth(2023, 2), 28);
    // Century years are leap years only when divisible by 400: 1900 is not, 2000 is.
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(daysInMonth(2024, 4), 30);
    EXPECT_EQ(daysInMonth(2024, 12), 31);
}

TEST(Clock, FixedClockCanBeAdvanced)
{
    // From here clock::now() gives the set moment exactly and moves on through clock::advance,
    // which is why the checks can ask for equality without a tolerance.
    test::FixedClock fixed({2025, 12, 14, 10, 0, 0, 0});
    const Instant first = clock::now();
    EXPECT_EQ(first, fromLocal({2025, 12, 14, 10, 0, 0, 0}));
    clock::advance(std::chrono::seconds(3));
    EXPECT_EQ(clock::now() - first, std::chrono::seconds(3));
}

} // namespace
