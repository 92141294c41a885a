/*
 * Runs CounterState against a real preferences.json in a temporary folder and compares three
 * things: the values in memory, the number of notifications and the text on disk. Most tests write
 * the file first, build the fixture, let makeState() finish loading, then change something.
 * Changes show in memory at once but reach the file later, so h.settle() has to come before a
 * check of saved content. A restart is imitated by opening the store anew and building a second
 * state on it.
 */
#include <gtest/gtest.h>

#include "counter_state.h"
#include "test_support.h"

using namespace qc;
using qc::test::StoreHarness;
using qc::test::TempFolder;

namespace {

struct CounterFixture {
    explicit CounterFixture(const std::filesystem::path &folder)
        : h(folder)
    {
    }

    // A state on the harness's store that has finished loading.
    std::unique_ptr<CounterState> makeState()
    {
        // The callback points into this fixture, so the fixture must outlive the state. Every
        // state made here adds to the same counter.
        auto state = std::make_unique<CounterState>(h.store, [this] { ++notifications; });
        // Without this wait the caller would get a state that still shows zeros and refuses
        // changes.
        h.settle();
        return state;
    }

    StoreHarness h;
    int notifications = 0;
};

// Reads what is on disk now, not what the state holds, so call it after settle(). Text that is not
// valid JSON makes parse() throw, which fails the test.
nlohmann::ordered_json fileJson(const StoreHarness &h)
{
    return nlohmann::ordered_json::parse(test::readText(h.file()));
}

TEST(CounterState, AFreshInstallationLoadsZerosAndNotifiesOnce)
{
    TempFolder tmp;
    CounterFixture f(tmp.path());
    auto state = f.makeState();
    // A missing file counts as a successful load and notifies; a file that cannot be parsed does
    // not.
    EXPECT_EQ(f.notifications, 1);
    EXPECT_EQ(state->daysRemaining(), 0);
    EXPECT_EQ(state->prayerCounts(), uniformPrayerCounts(0));
    EXPECT_FALSE(std::filesystem::exists(f.h.file())); // loading writes nothing
}

TEST(CounterState, MissingKeysLoadAsZeroAndStoredValuesAsTheyStand)
{
    TempFolder tmp;
    // One value of each kind: a plain number, a negative one that is kept without being raised to
    // 0, and a number written as a string, which loads as 0.
    test::writeText(tmp.path() / "preferences.json",
                    R"({"qada_counter.prayer_Asr":7,"qada_counter.prayer_Isha":-4,"qada_counter.prayer_Fajr":"9"})");
    CounterFixture f(tmp.path());
    auto state = f.makeState();
    EXPECT_EQ(state->prayerCounts(),
              (PrayerCountMap{{"Fajr", 0}, {"Dhuhr", 0}, {"Asr", 7}, {"Maghrib", 0}, {"Isha", -4}}));
    EXPECT_EQ(state->daysRemaining(), 0);
}

TEST(CounterState, ChangesBeforeTheFileIsReadAreRefused)
{
    TempFolder tmp;
    const std::string stored = R"({"qada_counter.prayer_Asr":7})";
    test::writeText(tmp.path() / "preferences.json", stored);
    CounterFixture f(tmp.path());
    // Built directly because makeState() waits for the load, and this test needs the time before
    // it.
    CounterState state(f.h.store, [&] { ++f.notifications; });
    // Before the store has opened: each change is refused and changes nothing.
    EXPECT_FALSE(state.acceptsChanges());
    EXPECT_FALSE(state.setDaysRemaining(3));
    // The estimate has usable counts and a usable pace, so only the pending load can be the cause
    // of the refusal.
    QadaEstimate estimate;
    estimate.prayerCounts = uniformPrayerCounts(4);
    estimate.dailyPace = 5;
    EXPECT_FALSE(state.applyQadaEstimate(estimate));
    EXPECT_EQ(state.countOf("Fajr"), 0);
    EXPECT_EQ(f.notifications, 0);
    f.h.settle();
    EXPECT_TRUE(state.acceptsChanges());
    EXPECT_EQ(state.countOf("Asr"), 7);
    EXPECT_EQ(state.countOf("Fajr"), 0);
    EXPECT_EQ(state.daysRemaining(), 0);
    EXPECT_EQ(f.notifications, 1);
    // Refused changes are not queued: even after loading, the file is the same byte for byte.
    EXPECT_EQ(test::readText(f.h.file()), stored);
}

TEST(CounterState, MarkingAPrayerDoneLowersItRecordsAndSaves)
{
    TempFolder tmp;
    // Starting at 1 lets the first mark reach 0 and the second one meet the lower limit.
    test::writeText(tmp.path() / "preferences.json", R"({"qada_counter.prayer_Maghrib":1})");
    CounterFixture f(tmp.path());
    auto state = f.makeState();
    std::vector<std::string> recorded;
    const auto record = [&](const std::string &name) { recorded.push_back(name); };

    EXPECT_TRUE(state->markPrayerDone("Maghrib", record));
    EXPECT_EQ(state->countOf("Maghrib"), 0);
    EXPECT_EQ(f.notifications, 2); // at once, before anything reached the disk
    // The record callback has run before markPrayerDone() returns, with the name of the prayer.
    EXPECT_EQ(recorded, std::vector<std::string>{"Maghrib"});
    f.h.settle();
    EXPECT_EQ(fileJson(f.h)["qada_counter.prayer_Maghrib"], 0);

    // At 0 (or below) nothing happens at all.
    EXPECT_FALSE(state->markPrayerDone("Maghrib", record));
    EXPECT_EQ(f.notifications, 2);
    EXPECT_EQ(recorded.size(), 1u);
}

TEST(CounterState, SettingByHandWritesTheDaysThenEveryPrayer)
{
    TempFolder tmp;
    CounterFixture f(tmp.path());
    auto state = f.makeState();
    // Sets the days and all five prayers to the same number.
    state->setDaysRemaining(30);
    EXPECT_EQ(state->prayerCounts(), uniformPrayerCounts(30));
    EXPECT_EQ(state->daysRemaining(), 30);
    f.h.settle();
    // Comparing the raw text also fixes the key order: the days first, then the prayers from Fajr
    // to Isha.
    EXPECT_EQ(test::readText(f.h.file()),
              R"({"qada_counter.daysRemaining":30,"qada_counter.prayer_Fajr":30,"qada_counter.prayer_Dhuhr":30,)"
              R"("qada_counter.prayer_Asr":30,"qada_counter.prayer_Maghrib":30,"qada_counter.prayer_Isha":30})");

    // A restart shows what was saved.
    f.h.store = f.h.open();
    // The values were settled to disk before the store was reopened, so this state can only have
    // them from the file.
    auto restarted = f.makeState();
    EXPECT_EQ(restarted->prayerCounts(), uniformPrayerCounts(30));
    EXPECT_EQ(restarted->daysRemaining(), 30);
}

TEST(CounterState, SettingOnePrayerKeepsTheOthersAndTheDays)
{
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json",
                    R"({"qada_counter.daysRemaining":9,"qada_counter.prayer_Fajr":9,"qada_counter.prayer_Asr":4})");
    CounterFixture f(tmp.path());
    auto state = f.makeState();

    EXPECT_TRUE(state->setPrayerCount("Fajr", 120));
    EXPECT_EQ(f.notifications, 2); // at once, before anything reached the disk
    EXPECT_EQ(state->prayerCounts(),
              (PrayerCountMap{{"Fajr", 120}, {"Dhuhr", 0}, {"Asr", 4}, {"Maghrib", 0}, {"Isha", 0}}));
    EXPECT_EQ(state->daysRemaining(), 9);

    // A name without a count changes nothing and writes nothing.
    EXPECT_FALSE(state->setPrayerCount("Tahajjud", 5));
    EXPECT_EQ(f.notifications, 2);
    EXPECT_EQ(state->prayerCounts().size(), 5u);

    f.h.settle();
    // Setting one prayer writes all five. Keys already in the file keep their places, and the
    // three that were missing follow in prayer order with 0.
    EXPECT_EQ(test::readText(f.h.file()),
              R"({"qada_counter.daysRemaining":9,"qada_counter.prayer_Fajr":120,"qada_counter.prayer_Asr":4,)"
              R"("qada_counter.prayer_Dhuhr":0,"qada_counter.prayer_Maghrib":0,"qada_counter.prayer_Isha":0})");
    f.h.store = f.h.open();
    auto restarted = f.makeState();
    EXPECT_EQ(restarted->countOf("Fajr"), 120);
    EXPECT_EQ(restarted->countOf("Asr"), 4);
}

TEST(CounterState, TheLargestCountSurvivesARestartExactly)
{
    TempFolder tmp;
    CounterFixture f(tmp.path());
    auto state = f.makeState();
    // A double cannot hold this value and would round it up to 2^63, so the exact match after a
    // restart shows that counts stay 64-bit integers all the way.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    state->setDaysRemaining(kMax);
    EXPECT_EQ(totalOf(state->prayerCounts()), kMax); // five of them saturate
    f.h.settle();
    f.h.store = f.h.open();
    auto restarted = f.makeState();
    EXPECT_EQ(restarted->countOf("Isha"), kMax);
    EXPECT_EQ(restarted->daysRemaining(), kMax);
}

TEST(CounterState, ApplyingAnEstimateReplacesCountsAndDerivesTheDays)
{
    struct Case {
        std::int64_t total;
        std::int64_t pace;
        std::int64_t expectedDays;
    };
    // The days are the total divided by the pace, rounded up: 1000 / 3 gives 334, while 999 / 3 is
    // exactly 333. A pace of 0 or less has no answer, so the 12 days set before stay.
    for (const Case c : {Case{1000, 3, 334}, Case{999, 3, 333}, Case{1000, 0, 12}, Case{1000, -2, 12}}) {
        SCOPED_TRACE(std::to_string(c.total) + " at " + std::to_string(c.pace));
        TempFolder tmp;
        CounterFixture f(tmp.path());
        auto state = f.makeState();
        state->setDaysRemaining(12);
        QadaEstimate estimate;
        // Fajr takes what the four ones leave, so 1000 becomes 996 + 4 and the counts add up to
        // the total.
        estimate.prayerCounts = {{"Fajr", c.total - 4}, {"Dhuhr", 1}, {"Asr", 1}, {"Maghrib", 1}, {"Isha", 1}};
        estimate.dailyPace = c.pace;
        state->applyQadaEstimate(estimate);
        EXPECT_EQ(state->prayerCounts(), estimate.prayerCounts);
        EXPECT_EQ(state->daysRemaining(), c.expectedDays);
        f.h.settle();
        EXPECT_EQ(fileJson(f.h)["qada_counter.prayer_Fajr"], c.total - 4);
    }
}

TEST(CounterState, AnUnreadableFileKeepsTheDefaultsAndIsNeverOverwritten)
{
    TempFolder tmp;
    // The closing brace is missing, so the text cannot be parsed.
    const std::string broken = R"({"qada_counter.prayer_Fajr": 12)";
    test::writeText(tmp.path() / "preferences.json", broken);
    CounterFixture f(tmp.path());
    auto state = f.makeState();
    EXPECT_EQ(f.notifications, 0);
    EXPECT_EQ(state->countOf("Fajr"), 0);
    // Nothing is changed while the file cannot be read.
    EXPECT_FALSE(state->acceptsChanges());
    EXPECT_FALSE(state->setDaysRemaining(5));
    EXPECT_EQ(state->countOf("Fajr"), 0);
    EXPECT_EQ(f.notifications, 0);
    f.h.settle();
    // Checked after settle(), when a write still under way would have reached the file.
    EXPECT_EQ(test::readText(f.h.file()), broken);
}

TEST(CounterState, OverlappingSavesLeaveTheLastValues)
{
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", R"({"qada_counter.prayer_Fajr":100})");
    CounterFixture f(tmp.path());
    auto state = f.makeState();
    // Nothing settles between the 40 marks, so their saves may overlap. 100 - 40 leaves 60; an
    // older save landing last would leave more. The record callback may be null.
    for (int i = 0; i < 40; ++i)
        state->markPrayerDone("Fajr", nullptr);
    f.h.settle();
    EXPECT_EQ(fileJson(f.h)["qada_counter.prayer_Fajr"], 60);
}

} // namespace
