// Rewrites a preferences store in a loop until it is killed.
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "preferences_store.h"

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    using namespace qc::prefs;
    const std::filesystem::path folder = argv[1];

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
    // One record per write, the same number at both ends of a long text: a torn
    // file cannot parse, and a mixed one would not match.
    const std::string padding(200000, 'p');
    for (std::int64_t n = 1;; ++n) {
        store->setString("record", std::to_string(n) + ":" + padding + ":" + std::to_string(n));
        store->flush();
        runTasks();
    }
}
