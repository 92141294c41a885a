#include <gtest/gtest.h>

#include "local_time.h"
#include "test_support.h"

using namespace qc;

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
    // a calendar date is skipped when stepping in spans near midnight.
    const Instant afterSpring = fromLocal({2024, 4, 1, 0, 30, 0, 0});
    EXPECT_EQ(dateKey(afterSpring - kDay), "2024-03-30");
    // In autumn the day has 25 hours: 24 hours before 2024-10-27 23:30 is still the 27th.
    const Instant autumn = fromLocal({2024, 10, 27, 23, 30, 0, 0});
    EXPECT_EQ(dateKey(autumn - kDay), "2024-10-27");

    // A period of local midnights across the spring change is an hour short.
    EXPECT_EQ(inclusiveDays(localMidnight(2024, 3, 30), localMidnight(2024, 4, 1)), 2);
    EXPECT_EQ(inclusiveDays(localMidnight(2024, 1, 1), localMidnight(2024, 1, 3)), 3);
    EXPECT_EQ(inclusiveDays(localMidnight(2020, 1, 1), localMidnight(2020, 12, 31)), 366);
}

TEST(LocalTime, ATimeThatDaylightSavingSkipsMovesForwardByTheGap)
{
    struct Case {
        LocalDateTime local;
        const char *reads;
    };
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
    EXPECT_EQ(fromLocal({2024, 3, 31, 2, 30, 0, 0}) - fromLocal({2024, 3, 31, 1, 30, 0, 0}), std::chrono::hours(1));
}

TEST(LocalTime, InclusiveDaysTruncateTowardZero)
{
    const Instant start = localMidnight(2023, 1, 1);
    EXPECT_EQ(inclusiveDays(start, start), 1);
    EXPECT_EQ(inclusiveDays(start, start + std::chrono::hours(23)), 1);
    EXPECT_EQ(inclusiveDays(start, start - std::chrono::hours(23)), 1);
    EXPECT_EQ(inclusiveDays(start, start - kDay), 0);
    EXPECT_EQ(inclusiveDays(start, localMidnight(2022, 12, 1)), -30);
    EXPECT_EQ(inclusiveDays(localMidnight(2020, 1, 1), fromLocal({2025, 12, 14, 10, 0, 0, 0})), 2175);
}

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
    EXPECT_EQ(parseDateTimeText("2024-03-05T13:07:09Z"), fromLocal({2024, 3, 5, 14, 7, 9, 0}));
    EXPECT_EQ(parseDateTimeText("2024-03-05T15:07:09+02:00"), fromLocal({2024, 3, 5, 14, 7, 9, 0}));
    for (const char *bad : {"", "Unknown", "2024-13-01", "2024-02-30", "2024-03-05T25:00", "2024-03-05T10",
                            "2024-03-05T10:00:00.", "2024-03-05X", "24-03-05", "2024-03-05T10:00:00+5"}) {
        EXPECT_EQ(parseDateTimeText(bad), std::nullopt) << bad;
    }
}

TEST(LocalTime, AddingDaysClampsToTheLastRepresentableMoment)
{
    const Instant start = fromLocal({2025, 12, 14, 10, 0, 0, 0});
    EXPECT_EQ(addDaysClamped(start, 365), start + 365 * kDay);
    EXPECT_EQ(addDaysClamped(start, 5'000'000), latestRepresentable());
    EXPECT_EQ(addDaysClamped(start, std::numeric_limits<std::int64_t>::max()), latestRepresentable());
    EXPECT_EQ(addDaysClamped(start, std::numeric_limits<std::int64_t>::min()), earliestRepresentable());
}

TEST(LocalTime, DaysInMonth)
{
    EXPECT_EQ(daysInMonth(2024, 2), 29);
    EXPECT_EQ(daysInMonth(2023, 2), 28);
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(daysInMonth(2024, 4), 30);
    EXPECT_EQ(daysInMonth(2024, 12), 31);
}

TEST(Clock, FixedClockCanBeAdvanced)
{
    test::FixedClock fixed({2025, 12, 14, 10, 0, 0, 0});
    const Instant first = clock::now();
    EXPECT_EQ(first, fromLocal({2025, 12, 14, 10, 0, 0, 0}));
    clock::advance(std::chrono::seconds(3));
    EXPECT_EQ(clock::now() - first, std::chrono::seconds(3));
}

} // namespace
