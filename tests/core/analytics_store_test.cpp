/*
 * Checks how completed prayers are counted, turned into text, saved in the preferences store and
 * read back. A completion changes the history in memory at once, while saving and notifying follow
 * when the harness settles, so tests call settle() before they look at stored text or notification
 * counts. The model and the store work on a temporary folder, and FixedClock sets the date a
 * completion counts for. Loading can overlap with completions and with a preload, and several
 * tests fix which side wins.
 */
#include <gtest/gtest.h>

#include "analytics_store.h"
#include "prayers.h"
#include "test_support.h"

using namespace qc;
using qc::test::FixedClock;
using qc::test::StoreHarness;
using qc::test::TempFolder;

namespace {

TEST(AnalyticsText, WritesEntriesInMapOrder)
{
    EXPECT_EQ(monthCountsText(MonthCounts{{202401, 12}, {202402, 3}}), "202401:12,202402:3");
    EXPECT_EQ(dailyTotalsText(DailyTotals{{"2024-01-30", 4}, {"2024-02-01", 1}}), "2024-01-30:4,2024-02-01:1");
    EXPECT_EQ(monthCountsText(MonthCounts{}), "");
    EXPECT_EQ(dailyTotalsText(DailyTotals{}), "");
}

TEST(AnalyticsText, ReadsTolerantly)
{
    // Text is split at commas and unusable parts are dropped: no colon, a count that is no number,
    // no key. A third field is treated differently by the two readers: for months "202403:2:9"
    // counts as 2, while for days "2024-03-01:2:9" is dropped whole.
    EXPECT_EQ(parseMonthCountsText("202401:5,x,202402:y,:3,202403:2:9,"), (MonthCounts{{202401, 5}, {202403, 2}}));
    EXPECT_EQ(parseDailyTotalsText("2024-03-01:2:9,2024-03-02:4"), (DailyTotals{{"2024-03-02", 4}}));
    // A repeated key keeps its first position and the later count.
    EXPECT_EQ(parseMonthCountsText("202402:1,202401:5,202402:7"), (MonthCounts{{202402, 7}, {202401, 5}}));
    EXPECT_EQ(parseDailyTotalsText("a:1,b:2,a:3"), (DailyTotals{{"a", 3}, {"b", 2}}));
    // Date keys are taken as they stand; counts as they stand.
    EXPECT_EQ(parseDailyTotalsText("whenever:-2"), (DailyTotals{{"whenever", -2}}));
    // Empty text gives no map at all, unlike unusable text, which gives an empty one. Loading
    // depends on the difference: the first leaves memory as it is, the second replaces it.
    EXPECT_EQ(parseMonthCountsText(""), std::nullopt);
    EXPECT_EQ(parseDailyTotalsText(""), std::nullopt);
    EXPECT_EQ(parseMonthCountsText("junk"), MonthCounts{}); // text present, nothing usable: an empty map
}

// The order of the members matters: analytics takes its store from h, so h must be built first and
// is destroyed last. The callback holds this, so a fixture must not be copied or moved.
struct AnalyticsFixture {
    explicit AnalyticsFixture(const std::filesystem::path &folder)
        : h(folder)
        , analytics(h.store, [this] { ++notifications; })
    {
    }
    // Keys are given without the "qada_counter." prefix seen in the file. The marker for a missing
    // key keeps it apart from a key stored with empty text.
    std::string stored(const std::string &key) { return h.store->getString(key).value_or("<missing>"); }

    StoreHarness h;
    AnalyticsStore analytics;
    int notifications = 0;
};

TEST(AnalyticsStore, LoadingNothingKeepsFiveEmptyMonthMapsAndNotifiesOnce)
{
    TempFolder tmp;
    AnalyticsFixture f(tmp.path());
    f.analytics.loadStats();
    f.h.settle();
    EXPECT_EQ(f.notifications, 1);
    const auto &monthly = f.analytics.history().monthlyCounts;
    ASSERT_EQ(monthly.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(monthly.entryAt(i).first, kPrayerNames[i]);
        EXPECT_TRUE(monthly.entryAt(i).second.empty());
    }
    EXPECT_TRUE(f.analytics.history().dailyTotals.empty());
}

TEST(AnalyticsStore, ACompletionCountsForItsLocalDateAndMonth)
{
    TempFolder tmp;
    AnalyticsFixture f(tmp.path());
    f.analytics.loadStats();
    f.h.settle();
    {
        // One minute before the month ends. The next block starts at 00:00 on 1 February, so the
        // two together fix midnight as the first moment of the new date and month.
        FixedClock at({2024, 1, 31, 23, 59, 0, 0});
        f.analytics.recordCompletedPrayer("Fajr");
        f.analytics.recordCompletedPrayer("Fajr");
    }
    {
        FixedClock at({2024, 2, 1, 0, 0, 0, 0});
        f.analytics.recordCompletedPrayer("Fajr");
        f.analytics.recordCompletedPrayer("Isha");
    }
    // In memory at once, observers told only after each save.
    EXPECT_EQ(f.notifications, 1);
    EXPECT_EQ(*f.analytics.history().monthlyCounts.find("Fajr"), (MonthCounts{{202401, 2}, {202402, 1}}));
    EXPECT_EQ(f.analytics.history().dailyTotals, (DailyTotals{{"2024-01-31", 2}, {"2024-02-01", 2}}));
    f.h.settle();
    // One from loading and one for each of the four completions.
    EXPECT_EQ(f.notifications, 5);
    EXPECT_EQ(f.stored("analytics_Fajr"), "202401:2,202402:1");
    // Nothing was recorded for Dhuhr, yet its key exists with empty text, because a save writes
    // the untouched names too.
    EXPECT_EQ(f.stored("analytics_Dhuhr"), "");
    EXPECT_EQ(f.stored("analytics_Isha"), "202402:1");
    EXPECT_EQ(f.stored("analytics_daily_totals"), "2024-01-31:2,2024-02-01:2");
}

TEST(AnalyticsStore, SavesEveryEntryInOrderAndReloadsThem)
{
    TempFolder tmp;
    AnalyticsFixture f(tmp.path());
    f.analytics.loadStats();
    f.h.settle();
    FixedClock at({2024, 3, 5, 12, 0, 0, 0});
    f.analytics.recordCompletedPrayer("Asr");
    f.h.settle();
    EXPECT_EQ(test::readText(f.h.file()),
              R"({"qada_counter.analytics_Fajr":"","qada_counter.analytics_Dhuhr":"",)"
              R"("qada_counter.analytics_Asr":"202403:1","qada_counter.analytics_Maghrib":"",)"
              R"("qada_counter.analytics_Isha":"","qada_counter.analytics_daily_totals":"2024-03-05:1"})");

    // A store opened anew on the same folder, so the second model gets its values from the file
    // and not from the first store's memory.
    f.h.store = f.h.open();
    AnalyticsStore reloaded(f.h.store, [] {});
    reloaded.loadStats();
    f.h.settle();
    EXPECT_EQ(reloaded.history().monthlyCounts, f.analytics.history().monthlyCounts);
    EXPECT_EQ(reloaded.history().dailyTotals, f.analytics.history().dailyTotals);
}

TEST(AnalyticsStore, LoadingReadsStoredTextsAndLeavesEmptyOnesAlone)
{
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json",
                    R"({"qada_counter.analytics_Fajr":"202401:5,x,202402:y,:3,202403:2:9,",)"
                    R"("qada_counter.analytics_Dhuhr":"","qada_counter.analytics_Asr":"junk",)"
                    R"("qada_counter.analytics_daily_totals":"2024-03-01:2:9,2024-03-02:4"})");
    AnalyticsFixture f(tmp.path());
    FixedClock at({2024, 3, 1, 9, 0, 0, 0});
    f.analytics.loadStats();
    // These two completions go into memory before the stored texts are applied. The load then
    // decides name by name: Dhuhr's count survives, Asr's is replaced.
    f.analytics.recordCompletedPrayer("Dhuhr"); // before the load completes
    f.analytics.recordCompletedPrayer("Asr");
    f.h.settle();
    const auto &monthly = f.analytics.history().monthlyCounts;
    EXPECT_EQ(*monthly.find("Fajr"), (MonthCounts{{202401, 5}, {202403, 2}}));
    EXPECT_EQ(*monthly.find("Dhuhr"), (MonthCounts{{202403, 1}})); // empty text: memory kept
    EXPECT_EQ(*monthly.find("Asr"), MonthCounts{});                 // replaced: text without a usable part
    // The stored text replaces the whole daily map, so the two completions of 1 March are gone
    // from it, and the file's own part for that date is unusable.
    EXPECT_EQ(f.analytics.history().dailyTotals, (DailyTotals{{"2024-03-02", 4}}));
}

// The history asked for before any model exists is taken by the first model
// on that store, whether the read has finished or not, and equals what the
// model would have read itself; later loads and other stores read afresh.
TEST(AnalyticsStore, APreloadedHistoryGoesToTheFirstLoadOnItsStoreOnly)
{
    const std::string file = R"({"qada_counter.analytics_Fajr":"202401:5,202403:2",)"
                             R"("qada_counter.analytics_daily_totals":"2024-03-01:2,2024-03-02:4"})";
    TempFolder plainFolder;
    test::writeText(plainFolder.path() / "preferences.json", file);
    AnalyticsFixture plain(plainFolder.path());
    plain.analytics.loadStats();
    plain.h.settle();
    ASSERT_EQ(*plain.analytics.history().monthlyCounts.find("Fajr"), (MonthCounts{{202401, 5}, {202403, 2}}));

    // Both orders must end alike: the preloaded values are either ready when loadStats asks for
    // them or arrive later, and the observer is told once in both cases.
    for (const bool readFirst : {true, false}) {
        SCOPED_TRACE(readFirst ? "the read finished before the load" : "the load came before the read");
        TempFolder tmp;
        test::writeText(tmp.path() / "preferences.json", file);
        StoreHarness h(tmp.path());
        AnalyticsStore::preload(h.store);
        if (readFirst)
            h.settle();
        int notifications = 0;
        AnalyticsStore first(h.store, [&] { ++notifications; });
        first.loadStats();
        h.settle();
        EXPECT_EQ(notifications, 1);
        EXPECT_EQ(first.history().monthlyCounts, plain.analytics.history().monthlyCounts);
        EXPECT_EQ(first.history().dailyTotals, plain.analytics.history().dailyTotals);

        // A completion written since: a second model reads it, not the preload.
        FixedClock at({2024, 3, 5, 12, 0, 0, 0});
        first.recordCompletedPrayer("Asr");
        h.settle();
        AnalyticsStore second(h.store, [] {});
        second.loadStats();
        h.settle();
        EXPECT_EQ(second.history().dailyTotals, first.history().dailyTotals);
        EXPECT_EQ(*second.history().monthlyCounts.find("Asr"), (MonthCounts{{202403, 1}}));
    }

    // A preload of one store is nothing to a model on another.
    TempFolder otherFolder;
    StoreHarness other(otherFolder.path());
    AnalyticsStore::preload(other.store);
    other.settle();
    TempFolder tmp;
    // This folder has data while the preloaded store was empty, so a preload handed to the wrong
    // store would show up as an empty history.
    test::writeText(tmp.path() / "preferences.json", file);
    AnalyticsFixture f(tmp.path());
    f.analytics.loadStats();
    f.h.settle();
    EXPECT_EQ(f.analytics.history().dailyTotals, plain.analytics.history().dailyTotals);
}

TEST(AnalyticsStore, ClearingRemovesEveryEntryAndKeepsTheNames)
{
    TempFolder tmp;
    AnalyticsFixture f(tmp.path());
    f.analytics.loadStats();
    f.h.settle();
    FixedClock at({2024, 3, 5, 12, 0, 0, 0});
    f.analytics.recordCompletedPrayer("Fajr");
    f.analytics.recordCompletedPrayer("Tahajjud"); // an unknown name joins the others
    f.h.store->setInt("prayer_Fajr", 3);          // the counters are not touched
    f.h.settle();
    EXPECT_EQ(f.stored("analytics_Tahajjud"), "202403:1");
    const int before = f.notifications;

    f.analytics.clearAllData();
    f.h.settle();
    // One notification for the whole clear, however many keys it removes.
    EXPECT_EQ(f.notifications, before + 1);
    EXPECT_EQ(test::readText(f.h.file()), R"({"qada_counter.prayer_Fajr":3})");
    const auto &monthly = f.analytics.history().monthlyCounts;
    // The sixth name stays in memory with an empty map, although its key has left the file.
    ASSERT_EQ(monthly.size(), 6u);
    EXPECT_EQ(monthly.entryAt(5).first, "Tahajjud");
    for (const auto &[name, counts] : monthly)
        EXPECT_TRUE(counts.empty()) << name;
    EXPECT_TRUE(f.analytics.history().dailyTotals.empty());

    f.analytics.loadStats();
    f.h.settle();
    EXPECT_TRUE(f.analytics.history().dailyTotals.empty());
}

TEST(AnalyticsStore, DaylightSavingDaysKeepTheirDates)
{
    TempFolder tmp;
    AnalyticsFixture f(tmp.path());
    // In Berlin the clock jumps from 02:00 to 03:00 on 31 March, so the first two times are one
    // real minute apart. The first three belong to the 31st and the last to 1 April, a new date
    // and a new month.
    for (const LocalDateTime local : {LocalDateTime{2024, 3, 31, 1, 59, 0, 0}, LocalDateTime{2024, 3, 31, 3, 0, 0, 0},
                                      LocalDateTime{2024, 3, 31, 23, 59, 0, 0}, LocalDateTime{2024, 4, 1, 0, 0, 0, 0}}) {
        FixedClock at(local);
        f.analytics.recordCompletedPrayer("Asr");
    }
    f.h.settle();
    EXPECT_EQ(f.analytics.history().dailyTotals, (DailyTotals{{"2024-03-31", 3}, {"2024-04-01", 1}}));
    EXPECT_EQ(*f.analytics.history().monthlyCounts.find("Asr"), (MonthCounts{{202403, 3}, {202404, 1}}));
}

} // namespace
