// Each thing the user does reaches the disk in one replacement of the file, so
// that the counters and the history agree on disk whatever moment a crash picks.
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <gtest/gtest.h>

#include "models_on_one_store.h"
#include "writer_child.h"

#ifndef _WIN32
extern char **environ;
#endif

using namespace qc;
using qc::test::StoreHarness;
using qc::test::TempFolder;

namespace {

// Both models on one store, counting from after the load.
struct App : test::ModelsOnOneStore {
    explicit App(const std::filesystem::path &folder)
        : ModelsOnOneStore(folder)
    {
        files->replacements = 0;
    }

    void press(const std::string &name)
    {
        counters.markPrayerDone(name, [this](const std::string &prayer) { analytics.recordCompletedPrayer(prayer); });
    }
};

const char *kSeeded = R"({"qada_counter.daysRemaining":3,"qada_counter.prayer_Fajr":3,"qada_counter.prayer_Dhuhr":3,)"
                      R"("qada_counter.prayer_Asr":3,"qada_counter.prayer_Maghrib":3,"qada_counter.prayer_Isha":3})";

TEST(OneWritePerAction, EachActionIsOneReplacementWithTheWholeResult)
{
    struct Case {
        const char *name;
        std::function<void(App &)> act;
        std::string file;
    };
    const std::string counts3 = R"({"qada_counter.daysRemaining":3,"qada_counter.prayer_Fajr":)";
    const Case cases[] = {
        {"press", [](App &app) { app.press("Asr"); },
         R"({"qada_counter.daysRemaining":3,"qada_counter.prayer_Fajr":3,"qada_counter.prayer_Dhuhr":3,)"
         R"("qada_counter.prayer_Asr":2,"qada_counter.prayer_Maghrib":3,"qada_counter.prayer_Isha":3,)"
         R"("qada_counter.analytics_Fajr":"","qada_counter.analytics_Dhuhr":"","qada_counter.analytics_Asr":"202503:1",)"
         R"("qada_counter.analytics_Maghrib":"","qada_counter.analytics_Isha":"",)"
         R"("qada_counter.analytics_daily_totals":"2025-03-10:1"})"},
        {"manual entry", [](App &app) { app.counters.setDaysRemaining(40); },
         R"({"qada_counter.daysRemaining":40,"qada_counter.prayer_Fajr":40,"qada_counter.prayer_Dhuhr":40,)"
         R"("qada_counter.prayer_Asr":40,"qada_counter.prayer_Maghrib":40,"qada_counter.prayer_Isha":40})"},
        {"estimate",
         [](App &app) {
             QadaEstimate estimate;
             estimate.prayerCounts = {{"Fajr", 10}, {"Dhuhr", 10}, {"Asr", 10}, {"Maghrib", 10}, {"Isha", 10}};
             estimate.dailyPace = 4;
             app.counters.applyQadaEstimate(estimate);
         },
         R"({"qada_counter.daysRemaining":13,"qada_counter.prayer_Fajr":10,"qada_counter.prayer_Dhuhr":10,)"
         R"("qada_counter.prayer_Asr":10,"qada_counter.prayer_Maghrib":10,"qada_counter.prayer_Isha":10})"},
        // One prayer set by hand: the days figure and the other four stay, and
        // no history entry is written.
        {"one prayer set", [](App &app) { EXPECT_TRUE(app.counters.setPrayerCount("Maghrib", 120)); },
         R"({"qada_counter.daysRemaining":3,"qada_counter.prayer_Fajr":3,"qada_counter.prayer_Dhuhr":3,)"
         R"("qada_counter.prayer_Asr":3,"qada_counter.prayer_Maghrib":120,"qada_counter.prayer_Isha":3})"},
        {"clear", [](App &app) { app.analytics.clearAllData(); }, kSeeded},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::FixedClock clock({2025, 3, 10, 9, 0, 0, 0});
        TempFolder tmp;
        // The clear starts from a history; the others from the seeded counts.
        const std::string history = R"(,"qada_counter.analytics_Fajr":"202502:4","qada_counter.analytics_Dhuhr":"",)"
                                    R"("qada_counter.analytics_Asr":"","qada_counter.analytics_Maghrib":"",)"
                                    R"("qada_counter.analytics_Isha":"","qada_counter.analytics_daily_totals":"2025-02-01:4"})";
        std::string seeded = kSeeded;
        if (std::string(c.name) == "clear")
            seeded = seeded.substr(0, seeded.size() - 1) + history;
        test::writeText(tmp.path() / "preferences.json", seeded);
        App app(tmp.path());
        c.act(app);
        app.h.settle();
        EXPECT_EQ(app.files->replacements.load(), 1);
        EXPECT_EQ(test::readText(app.h.file()), c.file);
    }
}

TEST(OneWritePerAction, PressesFasterThanTheDiskShareReplacementsAndAllArrive)
{
    test::FixedClock clock({2025, 3, 10, 9, 0, 0, 0});
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", kSeeded);
    App app(tmp.path());
    // The disk takes longer than the six presses: the first press's write is
    // held while the others are made.
    app.files->held = true;
    for (int i = 0; i < 3; ++i) {
        app.press("Fajr");
        app.press("Isha");
    }
    app.press("Isha"); // at 0 already: nothing
    EXPECT_EQ(app.counterNotifications, 1 + 6); // the load, then each press at once
    app.files->held = false;
    app.h.settle();
    // The held write, then one for the five presses behind it.
    EXPECT_LE(app.files->replacements.load(), 2);
    EXPECT_EQ(app.analyticsNotifications, 1 + 6); // the load, then each press after its save
    const auto json = nlohmann::ordered_json::parse(test::readText(app.h.file()));
    EXPECT_EQ(json["qada_counter.prayer_Fajr"], 0);
    EXPECT_EQ(json["qada_counter.prayer_Isha"], 0);
    EXPECT_EQ(json["qada_counter.analytics_Isha"], "202503:3");
    EXPECT_EQ(json["qada_counter.analytics_daily_totals"], "2025-03-10:6");
}

#ifndef _WIN32
// Sums of what the three records say was done: the counts' decrements from
// the seed, the month entries and the daily totals.
struct Agreement {
    std::int64_t decrements = 0;
    std::int64_t monthly = 0;
    std::int64_t daily = 0;
};

std::int64_t sumOfText(const std::string &text)
{
    std::int64_t sum = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto comma = std::min(text.find(',', at), text.size());
        const auto colon = text.find(':', at);
        if (colon < comma)
            sum += std::stoll(text.substr(colon + 1, comma - colon - 1));
        at = comma + 1;
    }
    return sum;
}

Agreement agreementOf(const nlohmann::ordered_json &json, std::int64_t seed)
{
    Agreement a;
    for (const auto name : kPrayerNames) {
        const std::string n(name);
        a.decrements += seed - json.value("qada_counter.prayer_" + n, seed);
        a.monthly += sumOfText(json.value("qada_counter.analytics_" + n, std::string()));
    }
    a.daily = sumOfText(json.value("qada_counter.analytics_daily_totals", std::string()));
    return a;
}

// A child process presses prayers as fast as it can on the real models;
// killing it at any moment leaves the three records in agreement.
TEST(OneWritePerAction, AKilledProcessNeverLeavesTheRecordsDisagreeing)
{
    TempFolder tmp;
    constexpr std::int64_t kSeed = 1000000;
    std::string seeded = "{";
    seeded += R"("qada_counter.daysRemaining":)" + std::to_string(kSeed);
    for (const auto name : kPrayerNames)
        seeded += R"(,"qada_counter.prayer_)" + std::string(name) + "\":" + std::to_string(kSeed);
    seeded += "}";
    test::writeText(tmp.path() / "preferences.json", seeded);

    std::mt19937 random(2024);
    constexpr int kRounds = 60;
    int advanced = 0;
    std::int64_t lastDone = 0;
    for (int round = 0; round < kRounds; ++round) {
        test::WriterChild child({tmp.path().string(), "presses"});
        ASSERT_TRUE(child.started());
        // The kill lands once pressing is under way, however busy the machine.
        ASSERT_TRUE(child.waitForFirstReport(std::chrono::seconds(30))) << "round " << round << ": no press";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 80000));
        child.killAndCollect();

        const std::string text = test::readText(tmp.path() / "preferences.json");
        const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
        ASSERT_TRUE(json.is_object()) << "round " << round << ": " << text.substr(0, 200);
        const Agreement a = agreementOf(json, kSeed);
        ASSERT_EQ(a.decrements, a.monthly) << "round " << round;
        ASSERT_EQ(a.decrements, a.daily) << "round " << round;
        // Nothing that reached the disk is ever lost: neither earlier rounds'
        // presses nor those this round reported as written.
        EXPECT_GE(a.decrements, lastDone + child.lastReport()) << "round " << round;
        advanced += a.decrements > lastDone ? 1 : 0;
        lastDone = a.decrements;
    }
    EXPECT_EQ(advanced, kRounds) << "rounds whose presses reached the disk";
    EXPECT_GT(lastDone, 0) << "no press ever reached the disk";
}
#endif

} // namespace
