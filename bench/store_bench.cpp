// Interface-thread cost of a press, loading and saving, with long histories.
#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>

#include "analytics_store.h"
#include "counter_state.h"
#include "forwarding_file_ops.h"
#include "local_time.h"

using namespace qc;
using namespace qc::prefs;

namespace {

// The interface thread's queue of completions, run when the benchmark says so.
struct Loop {
    // Guards tasks in post and drain. It is not held while a task runs, so a running task can post
    // another without deadlocking.
    std::mutex mutex;
    std::deque<PreferencesStore::Task> tasks;

    void post(PreferencesStore::Task task)
    {
        std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
    }
    // Alternates flushing the store with running what has been posted, until a flush leaves the
    // queue empty. Tasks that are posted while a batch runs land in the emptied queue and are
    // picked up in the next round, after another flush, so chains of completions are followed to
    // their end.
    void drain(PreferencesStore &store)
    {
        while (true) {
            store.flush();
            std::deque<PreferencesStore::Task> ready;
            {
                std::lock_guard lock(mutex);
                ready.swap(tasks);
            }
            if (ready.empty())
                return;
            for (auto &task : ready)
                task();
        }
    }
};

// A history of `years` years: one completion total per day, one month key per
// month per prayer.
std::string historyFile(int years)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["qada_counter.daysRemaining"] = 1000;
    AnalyticsHistory history;
    // Noon leaves room on both sides: steps of exactly 24 hours stay on the intended local date
    // when daylight saving moves the clock by an hour.
    const Instant start = localMidnight(2025 - years, 1, 1) + std::chrono::hours(12);
    // Leap days are not added, so 10 years give 3650 daily totals, from 2015-01-01 to 2024-12-28.
    for (int day = 0; day < years * 365; ++day) {
        const Instant when = start + day * kDay;
        history.dailyTotals.set(dateKey(when), 5);
        for (const auto name : kPrayerNames)
            history.monthlyCounts.at(std::string(name)).at(monthKey(when)) += 1;
    }
    for (const auto name : kPrayerNames) {
        json["qada_counter.prayer_" + std::string(name)] = 1000000;
        json["qada_counter.analytics_" + std::string(name)] =
            monthCountsText(*history.monthlyCounts.find(std::string(name)));
    }
    json["qada_counter.analytics_daily_totals"] = dailyTotalsText(history.dailyTotals);
    return json.dump();
}

// Owns a folder with a generated history file and a store that reads it. The post callback keeps a
// pointer to this object, so it has to stay at one address while the store lives. The folder name
// depends on the number of years alone, so two objects for the same number must not exist
// together.
struct Setup {
    explicit Setup(int years, std::shared_ptr<FileOps> files = systemFileOps())
    {
        folder = std::filesystem::temp_directory_path() / ("qada-bench-" + std::to_string(years));
        // Clears what an interrupted earlier run may have left under the same name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the store is created.
        std::ofstream(folder / "preferences.json") << historyFile(years);
        PreferencesStore::Options options;
        options.folder = [f = folder] { return FolderLookup{FolderLookup::Status::Found, f}; };
        options.files = std::move(files);
        options.post = [this](PreferencesStore::Task task) { loop.post(std::move(task)); };
        store = PreferencesStore::create(std::move(options));
    }
    ~Setup()
    {
        // The store is let go while the loop it posts to still exists, and before its folder is
        // deleted.
        store.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    Loop loop;
    std::shared_ptr<PreferencesStore> store;
};

// Stands in for a disk that takes no time, so that only interface-thread work is measured.
class NoDisk final : public FileOps {
public:
    // Reads still go to the real file system, because the models have to load the history that
    // Setup wrote there.
    ReadResult readFile(const std::filesystem::path &p) override { return systemFileOps()->readFile(p); }
    bool exists(const std::filesystem::path &) override { return true; }
    bool createDirectories(const std::filesystem::path &, std::string &) override { return true; }
    std::vector<std::string> listNames(const std::filesystem::path &) override { return {}; }
    bool remove(const std::filesystem::path &) override { return true; }
    bool createNew(const std::filesystem::path &, std::string &) override { return true; }
    // Returning the full size reports a complete write, so saving goes on as it would on a working
    // disk.
    std::size_t write(std::string_view d, std::string &) override { return d.size(); }
    bool syncFile(std::string &) override { return true; }
    bool close(std::string &) override { return true; }
    bool replace(const std::filesystem::path &, const std::filesystem::path &, std::string &) override { return true; }
    bool syncFolder(const std::filesystem::path &, std::string &) override { return true; }
};

// Times the press call alone. The first drain finishes loading, so the presses meet loaded models;
// the later drains run with the timer paused.
void BM_PressCallToReturn(benchmark::State &state)
{
    Setup s(static_cast<int>(state.range(0)), std::make_shared<NoDisk>());
    CounterState counters(s.store, [] {});
    AnalyticsStore analytics(s.store, [] {});
    analytics.loadStats();
    s.loop.drain(*s.store);
    int presses = 0;
    for (auto _ : state) {
        counters.markPrayerDone("Fajr", [&](const std::string &name) { analytics.recordCompletedPrayer(name); });
        // Draining every 64 presses keeps the queue from growing with the iteration count, and
        // spreads the cost of pausing the timer over many presses.
        if (++presses % 64 == 0) {
            state.PauseTiming();
            s.loop.drain(*s.store);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PressCallToReturn)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Everything one press costs the interface thread, completions included (the
// disk itself excluded): the count and six texts built and handed to the store.
void BM_PressAllInterfaceWork(benchmark::State &state)
{
    Setup s(static_cast<int>(state.range(0)), std::make_shared<NoDisk>());
    CounterState counters(s.store, [] {});
    AnalyticsStore analytics(s.store, [] {});
    analytics.loadStats();
    s.loop.drain(*s.store);
    for (auto _ : state) {
        counters.markPrayerDone("Fajr", [&](const std::string &name) { analytics.recordCompletedPrayer(name); });
        // This drain is inside the timed region, unlike the one in BM_PressCallToReturn, so
        // flushing and completions count towards each press.
        s.loop.drain(*s.store);
    }
}
BENCHMARK(BM_PressAllInterfaceWork)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Writing the file and creating the store happen with the timer paused. What is timed is
// constructing both models, loading the statistics, draining the completions and destroying the
// models at the end of the iteration.
void BM_LoadStoreAndModels(benchmark::State &state)
{
    const int years = static_cast<int>(state.range(0));
    std::unique_ptr<Setup> fresh;
    for (auto _ : state) {
        state.PauseTiming();
        // The old Setup has to go before the new one is built: both use the same folder, and a
        // destructor that ran afterwards would delete the new file.
        fresh.reset();
        fresh = std::make_unique<Setup>(years);
        state.ResumeTiming();
        int loaded = 0;
        CounterState counters(fresh->store, [&] { ++loaded; });
        AnalyticsStore analytics(fresh->store, [&] { ++loaded; });
        analytics.loadStats();
        fresh->loop.drain(*fresh->store);
        // Each model's callback is expected once, so any other total means that the time measured
        // was not that of a full load.
        if (loaded != 2)
            state.SkipWithError("the models did not load");
    }
}
// The iteration count is fixed because each round also builds a whole history outside the timer,
// 36500 days for the argument 100.
BENCHMARK(BM_LoadStoreAndModels)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(20);

// Uses the default file operations, so each save goes through to the real folder.
void BM_SaveReachingTheDisk(benchmark::State &state)
{
    Setup s(static_cast<int>(state.range(0)));
    AnalyticsStore analytics(s.store, [] {});
    analytics.loadStats();
    s.loop.drain(*s.store);
    for (auto _ : state) {
        bool saved = false;
        analytics.saveStats([&] { saved = true; });
        s.loop.drain(*s.store);
        // The completion arrives through the loop, so the flag can be judged only after the drain.
        if (!saved)
            state.SkipWithError("the save did not complete");
    }
    // Read before the Setup goes out of scope, since its destructor removes the folder.
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(s.folder / "preferences.json"));
}
BENCHMARK(BM_SaveReachingTheDisk)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The real disk, counting the replacements of the file and the bytes written.
class CountingDisk final : public test::CountingFileOps {
public:
    // Counts the bytes requested before passing them on, whatever the base class then returns.
    std::size_t write(std::string_view d, std::string &e) override
    {
        bytes += d.size();
        return CountingFileOps::write(d, e);
    }
    // Atomic, so that writes made on another thread are counted correctly.
    std::atomic<std::int64_t> bytes{0};
};

// One press until it is on the disk: its file replacements and bytes written.
void BM_PressReachingTheDisk(benchmark::State &state)
{
    auto disk = std::make_shared<CountingDisk>();
    Setup s(static_cast<int>(state.range(0)), disk);
    CounterState counters(s.store, [] {});
    AnalyticsStore analytics(s.store, [] {});
    analytics.loadStats();
    s.loop.drain(*s.store);
    // Loading may already have touched the disk, so both counters start again here and the ratios
    // cover the timed presses alone.
    disk->replacements = 0;
    disk->bytes = 0;
    std::int64_t presses = 0;
    for (auto _ : state) {
        counters.markPrayerDone("Fajr", [&](const std::string &name) { analytics.recordCompletedPrayer(name); });
        // Draining after each press brings its saves to an end before the next press starts, so
        // the averages describe separate presses and not a burst.
        s.loop.drain(*s.store);
        ++presses;
    }
    state.counters["replacements_per_press"] =
        static_cast<double>(disk->replacements.load()) / static_cast<double>(presses);
    state.counters["bytes_per_press"] = static_cast<double>(disk->bytes) / static_cast<double>(presses);
}
BENCHMARK(BM_PressReachingTheDisk)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
