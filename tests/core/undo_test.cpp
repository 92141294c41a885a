// Every change of the counts or the history can be taken back exactly: the
// file as it was byte for byte, the models as they were, in one write.
#include <atomic>
#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

#include "models_on_one_store.h"
#include "undo_record.h"

using namespace qc;
using qc::test::StoreHarness;
using qc::test::TempFolder;

namespace {

struct App : test::ModelsOnOneStore {
    using ModelsOnOneStore::ModelsOnOneStore;

    // Marks one prayer done and returns the record that takes it back. Without a run the record is
    // made here, before the count changes, because it has to hold the state from before the press.
    // With a run the earlier record is carried on, so its starting state stays that of the first
    // press.
    UndoRecord press(const std::string &name, std::optional<UndoRecord> run = std::nullopt)
    {
        UndoRecord record = run ? std::move(*run) : UndoRecord::beforeCounters(*h.store, counters, &analytics);
        // The callback writes into a local record by reference, so this relies on it being called
        // before markPrayerDone returns.
        counters.markPrayerDone(name, [&](const std::string &prayer) {
            record.addCompletion(analytics.recordCompletedPrayer(prayer));
        });
        return record;
    }

    // Undoes, and checks that it took one write and one notification each.
    void undo(const UndoRecord &record, bool touchesCounters, bool touchesHistory)
    {
        // The action's own write has to be finished before the counter is zeroed, or it would be
        // counted as part of the undo.
        h.settle();
        files->replacements = 0;
        const int counterBefore = counterNotifications;
        const int analyticsBefore = analyticsNotifications;
        record.undo(*h.store, &counters, &analytics);
        h.settle();
        EXPECT_EQ(files->replacements.load(), 1);
        // A model the action left alone must stay silent, so the expected difference is 0 for it
        // and not merely at most 1.
        EXPECT_EQ(counterNotifications - counterBefore, touchesCounters ? 1 : 0);
        EXPECT_EQ(analyticsNotifications - analyticsBefore, touchesHistory ? 1 : 0);
    }

    std::string fileText() { return test::readText(h.file()); }
};

// Counts only, and counts with a history that already has this month.
const std::string kCounts =
    R"({"qada_counter.daysRemaining":9,"qada_counter.prayer_Fajr":9,"qada_counter.prayer_Dhuhr":9,)"
    R"("qada_counter.prayer_Asr":9,"qada_counter.prayer_Maghrib":9,"qada_counter.prayer_Isha":9,"other":true})";
// Fajr already has two completions in March 2025, both on the 9th. The other prayers have history
// entries that are present but empty, while kCounts has no history entries at all: an undo has to
// bring back an empty entry in the one case and remove the entry in the other. The key "other"
// belongs to neither model and must survive.
const std::string kWithHistory =
    R"({"qada_counter.daysRemaining":9,"qada_counter.prayer_Fajr":9,"qada_counter.prayer_Dhuhr":9,)"
    R"("qada_counter.prayer_Asr":9,"qada_counter.prayer_Maghrib":9,"qada_counter.prayer_Isha":9,)"
    R"("qada_counter.analytics_Fajr":"202503:2","qada_counter.analytics_Dhuhr":"","qada_counter.analytics_Asr":"",)"
    R"("qada_counter.analytics_Maghrib":"","qada_counter.analytics_Isha":"",)"
    R"("qada_counter.analytics_daily_totals":"2025-03-09:2","other":true})";

TEST(Undo, EachActionIsTakenBackToTheByte)
{
    // The two flags say which models the action changes, and so which of them must notify once
    // when it is undone.
    struct Case {
        const char *name;
        std::string file;
        std::function<UndoRecord(App &)> act;
        bool counters;
        bool history;
    };
    const Case cases[] = {
        {"first press ever (the history entries are new)", kCounts, [](App &app) { return app.press("Asr"); }, true,
         true},
        {"press in a month with history", kWithHistory, [](App &app) { return app.press("Fajr"); }, true, true},
        {"manual entry", kWithHistory,
         [](App &app) {
             // The history is passed as null because a manual entry changes the counts alone.
             auto record = UndoRecord::beforeCounters(*app.h.store, app.counters, nullptr);
             app.counters.setDaysRemaining(40);
             return record;
         },
         true, false},
        {"estimate", kCounts,
         [](App &app) {
             auto record = UndoRecord::beforeCounters(*app.h.store, app.counters, nullptr);
             QadaEstimate estimate;
             estimate.prayerCounts = {{"Fajr", 1}, {"Dhuhr", 2}, {"Asr", 3}, {"Maghrib", 4}, {"Isha", 5}};
             estimate.dailyPace = 5;
             app.counters.applyQadaEstimate(estimate);
             return record;
         },
         true, false},
        {"clear", kWithHistory,
         [](App &app) {
             auto record = UndoRecord::beforeClear(*app.h.store, app.analytics);
             app.analytics.clearAllData();
             return record;
         },
         false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The 10th lies in the month the history already has, but on a day it lacks. A press on
        // Fajr therefore raises 202503 from 2 to 3 and adds a new entry for 2025-03-10, and the
        // undo has to lower the one and remove the other.
        test::FixedClock clock({2025, 3, 10, 9, 0, 0, 0});
        TempFolder tmp;
        test::writeText(tmp.path() / "preferences.json", c.file);
        App app(tmp.path());
        const auto countsBefore = app.counters.saved();
        // Taken by value, since the action changes the model's own history.
        const AnalyticsHistory historyBefore = app.analytics.history();
        UndoRecord record = c.act(app);
        app.h.settle();
        // Guards the comparison below: an action that wrote nothing would seem to be undone
        // perfectly.
        ASSERT_NE(app.fileText(), c.file);
        app.undo(record, c.counters, c.history);
        EXPECT_EQ(app.fileText(), c.file);
        EXPECT_EQ(app.counters.prayerCounts(), countsBefore.prayerCounts);
        EXPECT_EQ(app.counters.daysRemaining(), countsBefore.daysRemaining);
        EXPECT_EQ(app.analytics.history().monthlyCounts, historyBefore.monthlyCounts);
        EXPECT_EQ(app.analytics.history().dailyTotals, historyBefore.dailyTotals);
        // A restart reads what the models now hold.
        StoreHarness again(tmp.path());
        CounterState reloaded(again.store, [] {});
        AnalyticsStore history(again.store, [] {});
        history.loadStats();
        // Opening and loading finish through the loop, so the new models hold the file's values
        // only after this.
        again.settle();
        EXPECT_EQ(reloaded.prayerCounts(), app.counters.prayerCounts());
        EXPECT_EQ(monthCountsText(*history.history().monthlyCounts.find("Fajr")),
                  monthCountsText(*app.analytics.history().monthlyCounts.find("Fajr")));
        EXPECT_EQ(dailyTotalsText(history.history().dailyTotals), dailyTotalsText(app.analytics.history().dailyTotals));
    }
}

// The first press takes Fajr from 9 to 8 and its month from 2 to 3; the second makes them 7 and 4.
// Undoing the second must stop at 8 and 3, not go back to the file's 9 and 2.
TEST(Undo, ASecondPressOnTheSameDayTakesBackOnlyItself)
{
    test::FixedClock clock({2025, 3, 10, 9, 0, 0, 0});
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", kWithHistory);
    App app(tmp.path());
    app.press("Fajr");
    app.h.settle();
    // Read only after settling, so that the text holds the first press and nothing of the second.
    const std::string afterFirst = app.fileText();
    const UndoRecord second = app.press("Fajr");
    app.undo(second, true, true);
    EXPECT_EQ(app.fileText(), afterFirst);
    EXPECT_EQ(app.counters.countOf("Fajr"), 8);
    EXPECT_EQ(monthCountsText(*app.analytics.history().monthlyCounts.find("Fajr")), "202503:3");
}

TEST(Undo, APressIsTakenBackFromTheDayItWasRecordedOn)
{
    test::FixedClock clock({2025, 3, 31, 23, 59, 30, 0});
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", kWithHistory);
    App app(tmp.path());
    const UndoRecord record = app.press("Dhuhr");
    // The clock now stands at 00:01:30 on 1 April. An undo that asked it for the date would look
    // under 202504 and 2025-04-01 and leave the March entries behind, so the record has to carry
    // the day of the press.
    clock::advance(std::chrono::minutes(2)); // the message outlived midnight and the month
    app.undo(record, true, true);
    EXPECT_EQ(app.fileText(), kWithHistory);
    // The month that fell back to zero is removed, not kept as a zero; the same goes for the day
    // below.
    EXPECT_TRUE(app.analytics.history().monthlyCounts.find("Dhuhr")->empty());
    EXPECT_EQ(app.analytics.history().dailyTotals.find("2025-03-31"), nullptr);
}

TEST(Undo, ARunOfFivePressesIsTakenBackAtOnce)
{
    test::FixedClock clock({2025, 3, 10, 9, 0, 0, 0});
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", kCounts);
    App app(tmp.path());
    // Empty at first, so the first press makes the record and the next four extend it. One undo
    // then goes from 4 straight back to 9, with a single write for all five presses.
    std::optional<UndoRecord> run;
    for (int i = 0; i < 5; ++i) {
        run = app.press("Isha", std::move(run));
        clock::advance(std::chrono::seconds(1));
    }
    EXPECT_EQ(run->completions(), 5u);
    EXPECT_EQ(app.counters.countOf("Isha"), 4);
    app.undo(*run, true, true);
    EXPECT_EQ(app.fileText(), kCounts);
    EXPECT_EQ(app.counters.countOf("Isha"), 9);
    EXPECT_EQ(dailyTotalsText(app.analytics.history().dailyTotals), "");
}

TEST(Undo, AnUndoRightAfterAClearIsNotEmptiedByTheClearFinishing)
{
    test::FixedClock clock({2025, 3, 10, 9, 0, 0, 0});
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", kWithHistory);
    App app(tmp.path());
    const auto record = UndoRecord::beforeClear(*app.h.store, app.analytics);
    app.analytics.clearAllData();
    // Called on the record directly, because the helper in App settles first and would let the
    // clear finish. The clear's completions are run by the settle below, after the history was put
    // back, and must not empty it again.
    record.undo(*app.h.store, nullptr, &app.analytics); // before the clear's completions ran
    app.h.settle();
    EXPECT_EQ(app.fileText(), kWithHistory);
    EXPECT_EQ(dailyTotalsText(app.analytics.history().dailyTotals), "2025-03-09:2");
}

// Holds every read of the file until released, as a slow disk does.
class HeldReadFileOps : public test::ForwardingFileOps {
public:
    explicit HeldReadFileOps(bool held) : m_held(held) {}
    ReadResult readFile(const std::filesystem::path &p) override
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_held; });
        // Released before the real read, so that the lock guards only the flag and is not held
        // during disk work.
        lock.unlock();
        return ForwardingFileOps::readFile(p);
    }
    void release()
    {
        {
            // Changed under the lock so that a reader between testing the flag and going to sleep
            // cannot miss the wake-up. Nothing sets the flag again, so later reads pass straight
            // through.
            std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_wake.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_held;
};

// Before the file has been read, or while it cannot be, nothing changes; an
// undo record taken then (as the models take one just before an action) puts
// nothing back once the store has read the file, so it cannot remove what the
// file holds.
TEST(Undo, NothingChangesBeforeTheFileIsReadAndAnEarlierRecordRemovesNothing)
{
    const std::string mended =
        R"({"qada_counter.daysRemaining":10,"qada_counter.prayer_Fajr":10,"qada_counter.prayer_Dhuhr":10,)"
        R"("qada_counter.prayer_Asr":10,"qada_counter.prayer_Maghrib":10,"qada_counter.prayer_Isha":10,)"
        R"("qada_counter.analytics_daily_totals":"2025-03-09:2","other":1})";
    struct Case {
        const char *name;
        std::string firstText; // what the first read finds
        bool slow;             // the first read is held until the edits were tried
    };
    // The first text lacks its closing brace and cannot be parsed, so the store stays closed until
    // it is told to retry. In the second case the file is good from the start and only the answer
    // is late.
    const Case cases[] = {
        {"unreadable, mended, tried again, undone", R"({"qada_counter.prayer_Fajr": 7)", false},
        {"slow first read, edited meanwhile, undone", mended, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::FixedClock clock({2025, 3, 10, 9, 0, 0, 0});
        TempFolder tmp;
        test::writeText(tmp.path() / "preferences.json", c.firstText);
        auto files = std::make_shared<HeldReadFileOps>(c.slow);
        StoreHarness h(tmp.path(), files);
        int counterNotifications = 0;
        CounterState counters(h.store, [&] { ++counterNotifications; });
        AnalyticsStore analytics(h.store, [] {});
        analytics.loadStats();
        // The failed read has to be over before the checks below. A held read cannot end until it
        // is released, so the slow case must not wait here.
        if (!c.slow)
            h.settle();
        ASSERT_FALSE(h.store->isOpen());

        // Every action the screen offers is refused, and its record applies to nothing.
        const auto manualRecord = UndoRecord::beforeCounters(*h.store, counters, nullptr);
        EXPECT_FALSE(counters.setDaysRemaining(7));
        QadaEstimate estimate;
        estimate.prayerCounts = uniformPrayerCounts(3);
        estimate.dailyPace = 5;
        EXPECT_FALSE(counters.applyQadaEstimate(estimate));
        const auto clearRecord = UndoRecord::beforeClear(*h.store, analytics);
        EXPECT_FALSE(analytics.clearAllData());
        EXPECT_EQ(counters.countOf("Fajr"), 0);
        EXPECT_EQ(counterNotifications, 0);

        if (c.slow) {
            files->release();
        } else {
            // The good text has to be in place before the retry, which reads the file again.
            test::writeText(h.file(), mended);
            h.store->retry();
        }
        h.settle();
        ASSERT_TRUE(h.store->isOpen());
        // No model is told to load again: both take up the file's values once the store opens.
        EXPECT_EQ(counters.countOf("Isha"), 10);
        EXPECT_EQ(dailyTotalsText(analytics.history().dailyTotals), "2025-03-09:2");

        // The models showed 0 when these records were taken. Putting that back would replace the
        // file's counts of 10 and drop its daily totals, so a record from before the opening must
        // refuse for good, even now that the store is open.
        EXPECT_FALSE(manualRecord.applies(*h.store));
        EXPECT_FALSE(manualRecord.undo(*h.store, &counters, &analytics));
        EXPECT_FALSE(clearRecord.undo(*h.store, nullptr, &analytics));
        h.settle();
        EXPECT_EQ(test::readText(h.file()), mended);
        EXPECT_EQ(counters.countOf("Fajr"), 10);
        EXPECT_EQ(counters.daysRemaining(), 10);
        EXPECT_EQ(dailyTotalsText(analytics.history().dailyTotals), "2025-03-09:2");

        // From now on changes are taken, and their undo puts back exactly the mended file.
        const auto record = UndoRecord::beforeCounters(*h.store, counters, nullptr);
        EXPECT_TRUE(counters.setDaysRemaining(7));
        h.settle();
        EXPECT_TRUE(record.undo(*h.store, &counters, &analytics));
        h.settle();
        EXPECT_EQ(test::readText(h.file()), mended);
        EXPECT_EQ(counters.countOf("Fajr"), 10);
    }
}

} // namespace
