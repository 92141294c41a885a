// Values in the data file that the application cannot use as they stand: a
// count of the wrong type keeps the whole file from being written over; history
// that the reading leaves out is kept in a copy before it is written over.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "health_message.h"
#include "models_on_one_store.h"

namespace qc {
namespace {

using prefs::FailureKind;
using State = prefs::PreferencesStore::Health::State;
using test::TempFolder;

std::string fileWithFajr(const std::string &fajr)
{
    return R"({"qada_counter.daysRemaining":7,"qada_counter.prayer_Fajr":)" + fajr +
           R"(,"qada_counter.prayer_Dhuhr":7})";
}

// Whatever a count holds that is not a whole number from 0 up, the file is
// unreadable: the banner says which count, nothing is shown as 0, and a press
// on another prayer changes nothing on disk.
TEST(BadValues, ACountThatIsNotAWholeNumberKeepsTheFileAsItIs)
{
    const char *values[] = {R"("5")", "null", "true", "[5]", R"({"v":5})", "9223372036854775808", "1e-5",
                            "18446744073709551616", "1.5", "-3"};
    for (const char *value : values) {
        SCOPED_TRACE(value);
        TempFolder tmp;
        const std::string text = fileWithFajr(value);
        test::writeText(tmp.path() / "preferences.json", text);
        test::ModelsOnOneStore app(tmp.path());
        const auto &health = app.h.store->health();
        EXPECT_EQ(health.state, State::Unreadable);
        EXPECT_EQ(health.kind, FailureKind::BadValue);
        EXPECT_EQ(prefs::healthMessage(health).inEnglish(),
                  "Your data file could not be read: The count of Fajr in the file is not a whole number from 0 to "
                  "9,223,372,036,854,775,807. Nothing you change is being saved, and the file is kept as it was.");
        EXPECT_FALSE(app.counters.markPrayerDone("Dhuhr", [&](const std::string &name) {
            app.analytics.recordCompletedPrayer(name);
        }));
        app.h.settle();
        EXPECT_EQ(test::readText(tmp.path() / "preferences.json"), text);
        EXPECT_FALSE(std::filesystem::exists(tmp.path() / "backups"));
    }
}

// Whole numbers, however written, are counts; so is the largest.
TEST(BadValues, WholeNumbersInAnySpellingAreCounts)
{
    for (const char *value : {"5", "5.0", "5E0", "0", "9223372036854775807"}) {
        SCOPED_TRACE(value);
        TempFolder tmp;
        test::writeText(tmp.path() / "preferences.json", fileWithFajr(value));
        test::ModelsOnOneStore app(tmp.path());
        EXPECT_EQ(app.h.store->health().state, State::Fine);
        EXPECT_TRUE(app.h.store->acceptsChanges());
    }
}

// The history model on a store that reads as the application's does, with
// the listener in place before the first load.
struct HistoryOnStore {
    explicit HistoryOnStore(const std::filesystem::path &folder)
        : h(folder, prefs::systemFileOps(), [](prefs::PreferencesStore::Options &o) { o.checkValues = countValuesRefusal; })
        , analytics(h.store, [] {})
    {
        analytics.onSetAside([this](const std::string &keptAs) { told.push_back(keptAs); });
        analytics.loadStats();
        h.settle();
    }
    test::StoreHarness h;
    AnalyticsStore analytics;
    std::vector<std::string> told;
};

// History the reading leaves out or merges: the file as it stood is kept in
// the backups folder before anything writes over it, the listener hears the
// copy's name (once), and the history is then written as it was read.
TEST(BadValues, HistoryTheReadingLeavesOutIsKeptBeforeItIsWrittenOver)
{
    test::FixedClock clock({2025, 3, 10, 14, 5, 0, 0});
    struct Case {
        const char *what;
        std::string daily;  // the daily totals' member, as JSON
        std::string months; // Fajr's months, as JSON
        std::string dailyAfter;
    };
    const Case cases[] = {
        {"the same date twice", R"("2020-01-01:1,2020-01-01:2")", R"("202001:3")", "2020-01-01:2"},
        {"a part that is not a day", R"("2020-01-01:1,garbage,2020-01-02:1")", R"("202001:2")",
         "2020-01-01:1,2020-01-02:1"},
        {"a total that does not fit", R"("2020-01-01:99999999999999999999,2020-01-02:1")", R"("202001:1")",
         "2020-01-02:1"},
        {"daily totals that are a number", "5", R"("202001:1")", ""},
        {"months stored as an object", R"("2020-01-01:1")", R"({"202001":1})", "2020-01-01:1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        const std::string text = R"({"qada_counter.prayer_Fajr":5,"qada_counter.analytics_Fajr":)" + c.months +
                                 R"(,"qada_counter.analytics_daily_totals":)" + c.daily + "}";
        test::writeText(tmp.path() / "preferences.json", text);
        HistoryOnStore app(tmp.path());
        const auto &told = app.told;

        EXPECT_EQ(app.h.store->health().state, State::Fine);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], "before-20250310-140500-history.json");
        EXPECT_EQ(test::readText(tmp.path() / "backups" / told[0]), text);
        // Written as read: the next start finds nothing more to set aside.
        EXPECT_EQ(app.h.store->getString("analytics_daily_totals").value_or("?"), c.dailyAfter);
        EXPECT_NE(test::readText(tmp.path() / "preferences.json"), text);

        HistoryOnStore next(tmp.path());
        EXPECT_TRUE(next.told.empty());
        EXPECT_EQ(next.analytics.history().dailyTotals.size(), app.analytics.history().dailyTotals.size());
    }
}

// History as the application writes it is left alone: no copy, no write.
TEST(BadValues, HistoryAsWrittenIsNotSetAside)
{
    TempFolder tmp;
    const std::string text = R"({"qada_counter.prayer_Fajr":5,"qada_counter.analytics_Fajr":"202001:3,202002:1",)"
                             R"("qada_counter.analytics_daily_totals":"2020-01-01:1,2020-01-02:2"})";
    test::writeText(tmp.path() / "preferences.json", text);
    HistoryOnStore app(tmp.path());
    EXPECT_TRUE(app.told.empty());
    EXPECT_EQ(test::readText(tmp.path() / "preferences.json"), text);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "backups"));
}

} // namespace
} // namespace qc
