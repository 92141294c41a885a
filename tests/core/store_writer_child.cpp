// Writes to a preferences store in a loop until it is killed: either one long
// record again and again ("records"), or prayer presses on the real models
// ("presses"). On its standard output it reports, a line each, the number of
// the last record or press that is on the disk, so that the test knows that
// it kills the writer in the middle of its work.
#include <unistd.h>

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "analytics_store.h"
#include "clock.h"
#include "counter_state.h"
#include "local_time.h"
#include "prayers.h"
#include "preferences_store.h"

namespace {

void report(std::int64_t done)
{
    const std::string line = std::to_string(done) + "\n";
    [[maybe_unused]] const auto written = ::write(1, line.data(), line.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    using namespace qc::prefs;
    const std::filesystem::path folder = argv[1];
    const std::string mode = argc > 2 ? argv[2] : "records";

    // Completions are run on this thread, as an event loop would.
    std::mutex mutex;
    std::deque<PreferencesStore::Task> tasks;
    auto runTasks = [&] {
        std::deque<PreferencesStore::Task> ready;
        {
            std::lock_guard lock(mutex);
            ready.swap(tasks);
        }
        for (auto &task : ready)
            task();
    };

    PreferencesStore::Options options;
    options.folder = [folder] { return FolderLookup{FolderLookup::Status::Found, folder}; };
    options.post = [&](PreferencesStore::Task task) {
        std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
    };
    auto store = PreferencesStore::create(options);
    bool opened = false;
    store->whenOpen([&](bool ok) { opened = ok; });
    store->flush();
    runTasks();
    if (!opened)
        return 3;

    if (mode == "presses") {
        qc::clock::setFixed(qc::fromLocal(qc::LocalDateTime{2025, 3, 10, 9, 0, 0, 0}));
        qc::CounterState counters(store, [] {});
        qc::AnalyticsStore analytics(store, [] {});
        analytics.loadStats();
        store->flush();
        runTasks();
        for (std::size_t n = 0;; ++n) {
            // Now and then the clock moves on, so that months and days change too.
            if (n % 97 == 0)
                qc::clock::advance(std::chrono::hours(13));
            counters.markPrayerDone(std::string(qc::kPrayerNames[n % 5]),
                                    [&](const std::string &name) { analytics.recordCompletedPrayer(name); });
            runTasks();
            // Now and then every press so far is let reach the disk, and said so;
            // in between, presses come faster than the disk takes them.
            if (n % 16 == 15) {
                store->flush();
                runTasks();
                report(static_cast<std::int64_t>(n) + 1);
            }
            if (n % 3 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    // One record per write, the same number at both ends of a long text: a torn
    // file cannot parse, and a mixed one would not match. Numbering goes on
    // from the record on the disk, so that each start advances it.
    const std::string padding(200000, 'p');
    const std::string stored = store->getString("record").value_or("0:");
    for (std::int64_t n = std::stoll(stored.substr(0, stored.find(':'))) + 1;; ++n) {
        store->setString("record", std::to_string(n) + ":" + padding + ":" + std::to_string(n));
        store->flush();
        runTasks();
        report(n);
    }
}
