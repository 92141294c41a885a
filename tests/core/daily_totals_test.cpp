#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "daily_totals.h"
#include "local_time.h"

using namespace qc;

namespace qc {
// Failures print the text form rather than bytes.
void PrintTo(const DailyTotals &totals, std::ostream *os)
{
    *os << '"' << dailyTotalsText(totals) << '"';
}
} // namespace qc

namespace {

// Whatever a file holds is written back exactly: dates in any order, keys that
// only look like dates, and keys that are no dates at all.
TEST(DailyTotals, TextRoundTripsExactly)
{
    const char *texts[] = {
        "2023-12-30:1,2023-12-31:2,2024-01-01:3,2024-01-31:4,2024-02-01:5,2024-02-28:6,2024-02-29:7,2024-03-01:8",
        "2024-03-02:1,2024-03-01:2,2019-07-04:3",
        "a:1,2024-01-01:2,b:-3,2024-01-02:4",
        // Not as dateKey() writes a date: each stays text.
        "2024-1-05:1,02024-01-05:2,+2024-01-05:3,2023-02-29:4,2024-13-01:5,2024-00-10:6,-0-01-01:7,2024-01-5x:8",
        // Years as dateKey() writes them, however odd.
        "5-01-01:1,0-02-29:2,-5-03-01:3,123456789-12-31:4",
        "2024-01-01:9223372036854775807,2024-01-02:-9223372036854775808",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        const auto parsed = parseDailyTotalsText(text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(dailyTotalsText(*parsed), text);
    }
}

TEST(DailyTotals, TellsDatesFromOtherKeys)
{
    EXPECT_EQ(DailyTotals::dayOfKey("1970-01-01"), 0);
    EXPECT_EQ(DailyTotals::dayOfKey("2024-02-29"), dayNumber(2024, 2, 29));
    EXPECT_EQ(DailyTotals::dayOfKey("-5-03-01"), dayNumber(-5, 3, 1));
    for (const char *key : {"", "2024-02-30", "2024-1-01", "02024-01-01", "-0-01-01", "2024-01-01 ", "1234567890-01-01",
                            "2024-01--1", "x-01-01"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(DailyTotals::dayOfKey(key), std::nullopt);
    }
}

TEST(DailyTotals, FindsByDayOrKeyAfterChanges)
{
    DailyTotals totals{{"2024-03-05", 5}, {"odd", 1}, {"2024-03-01", 2}, {"other", 7}, {"2024-03-09", 3}};
    EXPECT_EQ(totals.earliestDay(), dayNumber(2024, 3, 1));

    // Removing from the middle: later entries keep their order and are still found.
    EXPECT_TRUE(totals.erase("2024-03-05"));
    EXPECT_TRUE(totals.erase("odd"));
    EXPECT_FALSE(totals.erase("odd"));
    EXPECT_EQ(dailyTotalsText(totals), "2024-03-01:2,other:7,2024-03-09:3");
    ASSERT_TRUE(totals.find(dayNumber(2024, 3, 9)));
    EXPECT_EQ(*totals.find(dayNumber(2024, 3, 9)), 3);
    ASSERT_TRUE(totals.find("other"));
    EXPECT_EQ(*totals.find("other"), 7);
    EXPECT_EQ(totals.find(dayNumber(2024, 3, 5)), nullptr);

    // An earlier day than any is appended at the end yet found first.
    totals.at(dayNumber(2024, 2, 1)) += 4;
    totals.set("other", 8);
    totals.at("new") += 1;
    EXPECT_EQ(dailyTotalsText(totals), "2024-03-01:2,other:8,2024-03-09:3,2024-02-01:4,new:1");
    EXPECT_EQ(totals.earliestDay(), dayNumber(2024, 2, 1));
    EXPECT_EQ(*totals.find("2024-02-01"), 4);

    EXPECT_TRUE(totals.erase(dayNumber(2024, 3, 1)));
    EXPECT_EQ(totals.earliestDay(), dayNumber(2024, 2, 1));
    EXPECT_EQ(*totals.find(dayNumber(2024, 3, 9)), 3);
    EXPECT_EQ(*totals.find("new"), 1);
}

// Reading a text gives what setting its parts one by one gives: the same
// keys read as dates, the same left as text, in the same order. The texts run
// day after day with breaks of every kind a date key can have.
TEST(DailyTotals, ReadsATextAsSettingEachPartInTurn)
{
    // The next date's digits after a key of the same length but another
    // year or month, or a key that is no date.
    const char *texts[] = {
        "2023-03-05:1,2024-03-06:2",       "2023-03-05:1,2023-04-06:2",         "1999-01-01:1,0999-01-02:2",
        "-1-01-01:1,-1-01-02:2",           "0-02-28:1,0-02-29:2",               "1-02-28:1,1-02-29:2",
        "-0-01-01:1,-0-01-02:2",           "999999999-12-30:1,999999999-12-31:2", "2024-01-01:1,x024-01-02:2",
        "2024-01-09:1,2024-01-10:2",       "2024-01-01:1,2024-01-0x:2,2024-01-02:3",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        DailyTotals expected;
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::string_view part = rest.substr(0, rest.find(','));
            rest.remove_prefix(std::min(rest.size(), part.size() + 1));
            const std::size_t colon = part.rfind(':');
            expected.set(part.substr(0, colon), std::stoll(std::string(part.substr(colon + 1))));
        }
        const auto parsed = parseDailyTotalsText(text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, expected);
    }

    std::mt19937 random(1215);
    for (int round = 0; round < 200; ++round) {
        std::int64_t year = static_cast<std::int64_t>(random() % 3) == 0 ? 999 : 2023;
        int month = 1 + static_cast<int>(random() % 12);
        int date = 1 + static_cast<int>(random() % 28);
        std::string text;
        DailyTotals expected;
        for (int part = 0; part < 120; ++part) {
            std::string key;
            switch (random() % 16) {
            case 0: // a day that no month has, or no such month
                key = std::to_string(year) + (random() % 2 ? "-02-30" : "-13-01");
                break;
            case 1: // a key written otherwise
                key = "odd" + std::to_string(random() % 4);
                break;
            case 2: // the same day again
                break;
            case 4: { // the next date's digits in the next year or the next month
                const bool nextYear = random() % 2;
                char buffer[48];
                std::snprintf(buffer, sizeof buffer, "%lld-%02d-%02d",
                              static_cast<long long>(nextYear ? year + 1 : year), nextYear ? month : month % 12 + 1,
                              std::min(date + 1, 28));
                key = buffer;
                break;
            }
            case 3: // a jump
                date = 1 + static_cast<int>(random() % 28);
                [[fallthrough]];
            default: // the next date of the month, which may be past its end
                if (random() % 4 == 0 && date < 31)
                    ++date;
                else if (random() % 64 == 0)
                    date = 1, month = month % 12 + 1, year += month == 1;
                else if (++date > daysInMonth(year, month) + static_cast<int>(random() % 2))
                    date = 1, month = month % 12 + 1, year += month == 1;
                break;
            }
            if (key.empty()) {
                char buffer[48];
                std::snprintf(buffer, sizeof buffer, "%lld-%02d-%02d", static_cast<long long>(year), month, date);
                key = buffer;
            }
            const auto count = static_cast<std::int64_t>(random() % 9);
            text += (text.empty() ? "" : ",") + key + ":" + std::to_string(count);
            expected.set(key, count);
        }
        SCOPED_TRACE(text);
        const auto parsed = parseDailyTotalsText(text);
        ASSERT_TRUE(parsed);
        ASSERT_EQ(*parsed, expected);
        ASSERT_EQ(parsed->earliestDay(), expected.earliestDay());
    }
}

TEST(DailyTotals, EqualWhenTheTextsAre)
{
    EXPECT_EQ((DailyTotals{{"a", 1}, {"2024-01-01", 2}}), *parseDailyTotalsText("a:1,2024-01-01:2"));
    EXPECT_NE((DailyTotals{{"a", 1}, {"2024-01-01", 2}}), (DailyTotals{{"2024-01-01", 2}, {"a", 1}}));
    EXPECT_NE((DailyTotals{{"a", 1}}), (DailyTotals{{"b", 1}}));
    EXPECT_NE((DailyTotals{{"2024-01-01", 1}}), (DailyTotals{{"2024-01-02", 1}}));
    // Odd keys compare by text, wherever each side keeps them.
    DailyTotals withGap{{"x", 0}, {"a", 1}};
    withGap.erase("x");
    EXPECT_EQ(withGap, (DailyTotals{{"a", 1}}));
}

} // namespace
