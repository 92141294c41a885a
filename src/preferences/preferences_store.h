#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "file_ops.h"
#include "support_folder.h"

namespace qc::prefs {

// The per-user key-value store of integers and texts: one JSON object in one
// file, its members named prefix + key in first-insertion order, foreign members
// kept as they are.
//
// Reads are answered from memory. A write changes memory at once and then the
// whole file is replaced atomically on a worker thread; when writes pile up the
// newest copy is written once for all of them. Completions run through `post`
// (onto the interface thread) in the order the writes were started.
class PreferencesStore : public std::enable_shared_from_this<PreferencesStore> {
public:
    using Task = std::function<void()>;
    using Done = std::function<void(bool ok)>;

    struct Options {
        std::function<FolderLookup()> folder = applicationSupportFolder;
        std::string fileName = "preferences.json";
        std::string prefix = "qada_counter.";
        std::shared_ptr<FileOps> files = systemFileOps();
        // Runs a task on the thread that owns the store's users.
        std::function<void(Task)> post;
        // Receives the store's diagnostic lines.
        std::function<void(const std::string &)> log;
    };

    static std::shared_ptr<PreferencesStore> create(Options options);
    ~PreferencesStore();

    PreferencesStore(const PreferencesStore &) = delete;
    PreferencesStore &operator=(const PreferencesStore &) = delete;

    // Opens the store on first use (reading the file on the worker) and calls
    // back with whether it could be opened. Later calls answer at once, in order.
    void whenOpen(std::function<void(bool opened)> callback);
    bool isOpen() const { return m_state == State::Open; }

    std::optional<std::int64_t> getInt(const std::string &key) const;
    std::optional<std::string> getString(const std::string &key) const;

    void setInt(const std::string &key, std::int64_t value, Done done = {});
    void setString(const std::string &key, std::string value, Done done = {});
    void remove(const std::string &key, Done done = {});

    // Whether a write has been started whose completion has not run yet.
    bool hasPendingWrites() const { return !m_pending.empty() || m_state == State::Opening; }

    // Blocks until every write started so far has reached the disk or failed.
    // Used when the application ends, so that a last press is never lost.
    void flush();

    // Temporary files carry this prefix followed by a unique suffix.
    std::string temporaryPrefix() const { return m_options.fileName + ".tmp-"; }

private:
    explicit PreferencesStore(Options options);

    enum class State { Closed, Opening, Open, Failed };
    struct Pending {
        std::uint64_t generation;
        Done done;
    };

    void startWorker();
    void workerLoop();
    void openOnWorker();
    bool writeOnWorker(const std::string &text);
    void finishOpen(bool ok, nlohmann::ordered_json data, bool hasFolder);
    void finishWrites(std::uint64_t upTo, bool ok);
    void changed(Done done);
    void report(Done done, bool ok);
    void log(const std::string &line) const;

    Options m_options;

    // Owned by the interface thread.
    State m_state = State::Closed;
    std::deque<std::function<void(bool)>> m_openWaiters;
    std::deque<Pending> m_pending;
    bool m_hasFolder = false;

    // Shared with the worker, under m_mutex.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    nlohmann::ordered_json m_data = nlohmann::ordered_json::object();
    std::uint64_t m_requested = 0; // generation of the newest change
    std::uint64_t m_written = 0;   // generation the worker has finished with
    bool m_openRequested = false;
    bool m_stop = false;
    bool m_busy = false;
    std::filesystem::path m_folder;
    std::thread m_worker;
};

} // namespace qc::prefs
