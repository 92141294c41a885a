// Local time on Windows comes from the rules of a zone in the system's list,
// read year by year; tests pick the zone by its key instead of the system's.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "local_time.h"
#include "test_support.h"

using namespace qc;

namespace {

std::string localText(const char *utc)
{
    const auto instant = parseDateTimeText(utc);
    EXPECT_TRUE(instant.has_value()) << utc;
    return instant ? dateTimeText(*instant) : std::string();
}

// Leaves the process in the system's zone whatever a test did.
class TimeZoneOverride : public ::testing::Test {
protected:
    void TearDown() override { overrideTimeZone(L""); }
};

// Each zone the core's tests name is in the system's list.
TEST_F(TimeZoneOverride, TheZonesOfTheTestsAreKnown)
{
    for (const char *zone : {"Europe/Berlin", "Europe/London", "America/New_York"}) {
        SCOPED_TRACE(zone);
        const wchar_t *key = test::ScopedTimeZone::windowsKeyOf(zone);
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(overrideTimeZone(key));
        EXPECT_EQ(timeZoneOverride(), key);
    }
}

// One after another in the same years, so that rules kept from the zone
// before would show.
TEST_F(TimeZoneOverride, EachZoneReadsItsOwnRulesYearByYear)
{
    struct Case {
        const wchar_t *key;
        const char *utc;
        const char *local;
        bool twice = false; // the hour the clocks go back shows this local time twice
    };
    const Case cases[] = {
        {L"GMT Standard Time", "2024-07-01T12:00:00Z", "2024-07-01T13:00:00.000"},
        {L"W. Europe Standard Time", "2024-07-01T12:00:00Z", "2024-07-01T14:00:00.000"},
        {L"Eastern Standard Time", "2024-07-01T12:00:00Z", "2024-07-01T08:00:00.000"},
        {L"GMT Standard Time", "2024-01-15T12:00:00Z", "2024-01-15T12:00:00.000"},
        {L"W. Europe Standard Time", "2024-01-15T12:00:00Z", "2024-01-15T13:00:00.000"},
        // Summer time starts at 01:00 UTC on the last Sunday of March in both.
        {L"W. Europe Standard Time", "2024-03-31T00:59:59Z", "2024-03-31T01:59:59.000"},
        {L"W. Europe Standard Time", "2024-03-31T01:00:00Z", "2024-03-31T03:00:00.000"},
        {L"GMT Standard Time", "2020-03-29T01:00:00Z", "2020-03-29T02:00:00.000"},
        {L"GMT Standard Time", "2020-10-25T00:59:59Z", "2020-10-25T01:59:59.000", true},
        {L"GMT Standard Time", "2020-10-25T01:00:00Z", "2020-10-25T01:00:00.000", true},
        // Until 2007 summer time in New York began on the first Sunday of
        // April: the rules of the year, not today's.
        {L"Eastern Standard Time", "2006-03-20T12:00:00Z", "2006-03-20T07:00:00.000"},
        {L"Eastern Standard Time", "2021-03-20T12:00:00Z", "2021-03-20T08:00:00.000"},
        // Before the years a SYSTEMTIME holds, the standard offset alone.
        {L"W. Europe Standard Time", "1500-06-01T12:00:00Z", "1500-06-01T13:00:00.000"},
        {L"Eastern Standard Time", "1500-06-01T12:00:00Z", "1500-06-01T07:00:00.000"},
        {L"GMT Standard Time", "1500-06-01T12:00:00Z", "1500-06-01T12:00:00.000"},
    };
    for (const auto &c : cases) {
        const std::wstring key = c.key;
        SCOPED_TRACE(std::string(key.begin(), key.end()) + " " + c.utc);
        ASSERT_TRUE(overrideTimeZone(key));
        EXPECT_EQ(localText(c.utc), c.local);
        if (c.twice)
            continue;
        // And back: the local text names the same instant.
        const auto back = parseDateTimeText(c.local);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, *parseDateTimeText(c.utc));
    }
}

TEST_F(TimeZoneOverride, AnUnknownKeyChangesNothing)
{
    ASSERT_TRUE(overrideTimeZone(L"Eastern Standard Time"));
    const std::string before = localText("2024-07-01T12:00:00Z");
    EXPECT_FALSE(overrideTimeZone(L"Atlantis Standard Time"));
    EXPECT_FALSE(overrideTimeZone(std::wstring(200, L'x')));
    EXPECT_EQ(timeZoneOverride(), L"Eastern Standard Time");
    EXPECT_EQ(localText("2024-07-01T12:00:00Z"), before);
    EXPECT_EQ(before, "2024-07-01T08:00:00.000");
}

TEST_F(TimeZoneOverride, AnEmptyKeyGoesBackToTheSystemsZone)
{
    constexpr char kUtc[] = "2024-07-01T12:00:00Z";
    const std::string system = localText(kUtc);
    // Two zones twelve hours apart: at least one differs from the system's.
    std::wstring other;
    for (const wchar_t *key : {L"Tokyo Standard Time", L"Hawaiian Standard Time"}) {
        ASSERT_TRUE(overrideTimeZone(key));
        if (localText(kUtc) != system) {
            other = key;
            break;
        }
    }
    ASSERT_FALSE(other.empty());
    ASSERT_TRUE(overrideTimeZone(L""));
    EXPECT_EQ(timeZoneOverride(), L"");
    EXPECT_EQ(localText(kUtc), system);
}

// The helper of the core's tests sets the zone for its scope and puts back
// the one before, also when scopes nest.
TEST_F(TimeZoneOverride, ScopedZonesNest)
{
    {
        test::ScopedTimeZone outer("Europe/London");
        EXPECT_EQ(localText("2024-07-01T12:00:00Z"), "2024-07-01T13:00:00.000");
        {
            test::ScopedTimeZone inner("America/New_York");
            EXPECT_EQ(localText("2024-07-01T12:00:00Z"), "2024-07-01T08:00:00.000");
        }
        EXPECT_EQ(timeZoneOverride(), L"GMT Standard Time");
        EXPECT_EQ(localText("2024-07-01T12:00:00Z"), "2024-07-01T13:00:00.000");
    }
    EXPECT_EQ(timeZoneOverride(), L"");
}

} // namespace
