#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "file_ops.h"
#include "sentence.h"
#include "support_folder.h"

namespace qc::prefs {

// The per-user key-value store of integers and texts: one JSON object in one
// file, its members named prefix + key in first-insertion order, foreign members
// kept as they are.
//
// Reads are answered from memory. A write changes memory at once and then the
// whole file is replaced atomically on a worker thread; when writes pile up the
// newest copy is written once for all of them. Writes made while a Batch is
// alive reach the disk together, in one replacement. Completions run through
// `post` (onto the interface thread) in the order the writes were started.
class PreferencesStore : public std::enable_shared_from_this<PreferencesStore> {
public:
    using Task = std::function<void()>;
    using Done = std::function<void(bool ok)>;

    // How a member was spelled in the file, where the writer would spell it
    // otherwise: its name (escapes) and its value (1E2, -0, 1.50, 30 digits,
    // escapes, a lone surrogate), each empty where the writer's spelling is
    // the same. Written back as read, so that a file shared with another
    // program keeps that program's members bit for bit.
    struct TextAsRead {
        std::string name;
        std::string value;
    };
    // By member name as decoded; an entry is dropped when this store writes
    // the member.
    using TextsAsRead = std::unordered_map<std::string, TextAsRead>;

    // Whether the file is being kept up to date, and if not, why.
    struct Health {
        enum class State {
            Fine,
            Unreadable,   // the file exists but could not be read: it is left alone, nothing is saved
            WritesFailing // the latest write did not reach the disk
        };
        State state = State::Fine;
        FailureKind kind = FailureKind::Other;
        bool tooDeep = false;      // unreadable because of its nesting
        bool noFolder = false;     // writes fail because there is no folder to write to
        std::string reason;        // the system's own words, for the log
        std::filesystem::path file; // where the data file is (empty when unknown)
        // The first change that has not reached the disk (writes failing only).
        std::optional<std::int64_t> unsavedSinceMicros;
        // Unreadable because of a value (FailureKind::BadValue): which, and why.
        std::optional<Sentence> badValue;

        bool operator==(const Health &) const = default;
    };

    class View;

    struct Options {
        std::function<FolderLookup()> folder = applicationSupportFolder;
        std::string fileName = "preferences.json";
        std::string prefix = "qada_counter.";
        // Left beside the data file while changes are not reaching the disk,
        // holding when the first of them was made: when the process ends
        // before they could be written, the next start tells of it.
        std::string unsavedMarkerName = "preferences.unsaved";
        // Where that note goes when the data folder refuses it (a folder of
        // this user's that the application owns, named per data folder); the
        // next start reads both. Nothing: the data folder only.
        std::function<std::filesystem::path()> spareNoteFolder;
        // Beside the data file: the copies the store keeps by itself, once a
        // day and before each change that replaces much at once.
        std::string backupsFolderName = "backups";
        std::shared_ptr<FileOps> files = systemFileOps();
        // Runs a task on the thread that owns the store's users.
        std::function<void(Task)> post;
        // Receives the store's diagnostic lines.
        std::function<void(const std::string &)> log;
        // Receives what could be said nowhere else (the system's log).
        std::function<void(const std::string &)> systemLog = tellSystemLog;
        // Looks at the members of a file that has been parsed, on the worker:
        // a sentence about a value the application cannot use makes the file
        // unreadable (kept as it is, nothing written over it); nothing when
        // every value can be used.
        std::function<std::optional<Sentence>(const View &)> checkValues;
        // Stack of the worker thread, the same on every platform (Windows gives
        // new threads 1 MiB), so the nesting limit below is proven where it runs.
        std::size_t workerStackBytes = 1024 * 1024;
    };

    // A file nested deeper than this is unreadable: nothing recursive ever runs on it.
    static constexpr int kMaxNesting = 512;
    // A file holding more values than this (arrays' and objects' members, at
    // any depth) is unreadable too: the application writes a few dozen.
    static constexpr std::size_t kMaxValues = 1'000'000;
    // How many copies of each kind (daily, before a change) the backups folder keeps.
    static constexpr std::size_t kKeptCopies = 10;

    // Holds back the replacement of the file while alive: every write made
    // meanwhile reaches the disk in the same replacement. Batches nest.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(PreferencesStore &store);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        PreferencesStore &m_store;
    };
    Batch batch() { return Batch(*this); }

    static std::shared_ptr<PreferencesStore> create(Options options);
    ~PreferencesStore();

    PreferencesStore(const PreferencesStore &) = delete;
    PreferencesStore &operator=(const PreferencesStore &) = delete;

    // Opens the store on first use (reading the file on the worker) and calls
    // back with whether it could be opened. Later calls answer at once, in order.
    void whenOpen(std::function<void(bool opened)> callback);
    // Open: the file has been read, and changes are taken. Nothing is changed
    // before that (the read may yet bring other values) or while the file
    // cannot be read (it would be written over).
    bool isOpen() const { return m_state == State::Open; }
    // Whether changes are taken: open, and not read-only.
    bool acceptsChanges() const { return m_state == State::Open && !m_readOnly; }
    // Another process may be writing the folder, or it could not be guarded
    // against one: the file is still read and shown, but nothing is changed,
    // written or swept. Leaving read-only reads the file again (the other
    // process may have changed it), as a retry does.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    // The file is being read (the first time, or again after a retry).
    bool isReading() const { return m_state == State::Opening || m_state == State::Closed; }
    // Runs on the interface thread whenever isOpen() or isReading() changes.
    void onOpenStateChanged(std::function<void()> listener) { m_openStateListeners.push_back(std::move(listener)); }

    // Read-only access to the stored members, for work done off the interface thread.
    class View {
    public:
        View(const nlohmann::ordered_json &data, const std::string &prefix) : m_data(data), m_prefix(prefix) {}
        std::optional<std::string_view> getString(const std::string &key) const;
        // The value stored under the key, whatever its type; null when absent.
        const nlohmann::ordered_json *find(const std::string &key) const;
        // Whether any member carries the prefix.
        bool hasAnyKey() const;

    private:
        const nlohmann::ordered_json &m_data;
        const std::string &m_prefix;
    };

    // Like whenOpen, with `prepare` turning what the file holds into what the
    // caller keeps: on the worker, right after it has read the file, when the
    // store is still to open; at once on this thread when it is open already.
    // `use` receives the result on this thread (a default T when not opened).
    template <typename T>
    void whenOpen(std::function<T(const View &)> prepare, std::function<void(bool opened, T prepared)> use)
    {
        auto result = std::make_shared<T>();
        auto preparation = std::make_shared<Preparation>();
        preparation->run = [prepare = std::move(prepare), result](const View &view) { *result = prepare(view); };
        whenOpenPrepared(std::move(preparation), [result, use = std::move(use)](bool opened) {
            use(opened, opened ? std::move(*result) : T{});
        });
    }

    std::optional<std::int64_t> getInt(const std::string &key) const;
    std::optional<std::string> getString(const std::string &key) const;

    void setInt(const std::string &key, std::int64_t value, Done done = {});
    void setString(const std::string &key, std::string value, Done done = {});
    void remove(const std::string &key, Done done = {});

    // What some keys hold and where they stand in the file, so that they can be
    // put back exactly: values, positions among the members, or absence.
    struct Snapshot {
        struct Entry {
            std::string member;
            std::optional<nlohmann::ordered_json> value; // nothing: the key was absent
            std::size_t position = 0;
        };
        std::vector<Entry> entries;
        // Which reading of the file it was taken from; 0 when the store was not open.
        std::uint64_t reading = 0;
    };
    Snapshot snapshot(const std::vector<std::string> &keys) const;
    // Whether restore() would put the snapshot back: only into the reading of
    // the file it was taken from. Taken before the file was read, or before it
    // was read again, it says nothing of what is there now, and putting back
    // its absent keys would remove members it never saw.
    bool canRestore(const Snapshot &snapshot) const
    {
        return acceptsChanges() && snapshot.reading != 0 && snapshot.reading == m_reading;
    }
    // Puts the snapshot's keys back as they were, as one change of the file.
    // Members added or moved meanwhile by others than these keys stay where they
    // are. Refused (reported as failed) when canRestore() is false.
    void restore(const Snapshot &snapshot, Done done = {});

    // The whole data as it stands with every change made so far (foreign
    // members kept), written to `path` as the data file is: a temporary file
    // beside it replaces it whole, never half-written, readable by its owner
    // only. Runs on the worker, after the writes started before it.
    struct CopyResult {
        bool ok = false;
        FailureKind kind = FailureKind::Other;
        std::string reason; // the system's own words
        bool fileThere = false; // not written: a file is there, and replacing it was not asked for
    };
    // Writes the data as it stands to `path`, replacing a file there only when
    // `replace` says so. A path that is, or lies in, a folder the store keeps
    // its own files in (by any spelling), or names the data file itself, is
    // refused (FailureKind::OwnFile). Everything is looked at on the worker.
    void saveCopy(std::filesystem::path path, std::function<void(const CopyResult &)> done, bool replace = true);
    // Whether `path` is, or lies in, one of the store's own folders (the data
    // folder, the spare folder of the unsaved note) or is the data file by
    // another name; false until the folder is known. Any thread.
    bool ownsPath(const std::filesystem::path &path) const;
    // Keeps a copy of the data as it stands now, before a change that replaces
    // much at once (a restore, a clear, an applied estimate, a manual entry):
    // the worker writes it into the backups folder as
    // before-YYYYMMDD-HHMMSS-<reason>.json (local time now; the reason cut to
    // lower-case letters, digits and dashes) and keeps the latest kKeptCopies.
    // Nothing when changes are not taken (read-only, or the file not read).
    // The copy is written after any data write waiting with it, and a copy that
    // fails only leaves a line in the log.
    // `kept` (optional) hears on this thread the copy's file name once it is
    // on disk, or nothing when it could not be kept.
    void keepCopyBeforeChange(std::string_view reason,
                              std::function<void(std::optional<std::string> kept)> kept = {});

    // Everything the file holds: every member in file order, and the values
    // kept with the text they were read as.
    struct Contents {
        nlohmann::ordered_json data = nlohmann::ordered_json::object();
        TextsAsRead asRead;
    };

    // Why a file cannot be restored from; None when it was read.
    enum class BackupRefusal {
        None,
        Missing,
        Folder,
        NotAFile,   // a pipe, a socket or a device
        Empty,
        NoPermission,
        Unreadable,
        TooLarge,
        TooDeep,
        NotJson,
        NotObject,
        NoData,     // an object without a single member of this application
        BadValue    // refused by the examination (a count, a history text)
    };
    // A file read for a restore, with the data file's limits.
    struct BackupFile {
        std::filesystem::path path;
        BackupRefusal refusal = BackupRefusal::None;
        Sentence refusalText;    // a plain sentence; empty when readable
        std::string reason;      // the system's own words, for the log
        std::optional<std::int64_t> modifiedMicros;
        std::shared_ptr<const Contents> contents; // null when refused
    };
    // Reads `path` on the worker, after the writes started before it, as the
    // data file is read (size, NUL, nesting, value count, texts as read), and
    // then runs `examine` there, on the file's members and on the store's
    // members as they stand with every change made so far. `done` receives both
    // on this thread. `examine` does not run for a file refused already.
    template <typename T>
    void readBackup(std::filesystem::path path, std::function<T(const View &backup, const View &current)> examine,
                    std::function<void(BackupFile file, T examined)> done)
    {
        auto result = std::make_shared<T>();
        readBackupErased(
            std::move(path),
            [examine = std::move(examine), result](const View &backup, const View &current) {
                *result = examine(backup, current);
            },
            [result, done = std::move(done)](BackupFile file) { done(std::move(file), std::move(*result)); });
    }

    // What a whole replacement took away, to put back by undo. It can be put
    // back while the store still holds what the replacement put there: no
    // change and no new reading of the file since.
    struct Replaced {
        std::shared_ptr<const Contents> before;
        std::uint64_t reading = 0;
        std::uint64_t changes = 0;
    };
    // Replaces every member with `contents`, in its order and with its texts
    // as read, as one change of the file (one replacement on disk). Snapshots
    // taken before belong to another reading now, and the reload listeners
    // run, so that every user loads afresh. Nothing (and `done` reports
    // failure) when changes are not taken.
    std::optional<Replaced> replaceAll(std::shared_ptr<const Contents> contents, Done done = {});
    bool canPutBack(const Replaced &replaced) const
    {
        return acceptsChanges() && replaced.before && replaced.reading == m_reading && replaced.changes == m_changes;
    }
    // Undo of replaceAll: the whole previous contents back, byte for byte, in
    // one replacement; the reload listeners run again. Refused (false, and
    // `done` reports failure) when canPutBack() is false.
    bool putBack(const Replaced &replaced, Done done = {});

    // When the first change not yet on disk was made (none when all is written).
    std::optional<std::int64_t> unsavedSinceMicros() const
    {
        if (m_firstUnsavedGeneration != 0)
            return m_firstUnsavedMicros;
        return m_health.unsavedSinceMicros;
    }
    // When the process that last had the file ended with changes not on
    // disk: the time of the first of them (known once the store is open).
    std::optional<std::int64_t> unsavedAtLastEnd() const { return m_unsavedAtLastEnd; }
    // Calls back once every change made so far has reached the disk (true)
    // or its write has failed (false); at once when none is on its way.
    void whenWritten(Done done);
    // Whether a write has been started whose completion has not run yet.
    bool hasPendingWrites() const { return !m_pending.empty() || m_state == State::Opening; }

    // Blocks until every write started so far has reached the disk or failed.
    // Used when the application ends, so that a last press is never lost.
    void flush();

    // Blocks until the worker has read the file and posted the answer to the
    // open, or until `limit` has passed; true when the answer is posted (or
    // no open was asked for). A write the worker is busy with is waited out
    // too. What is posted still runs through `post`.
    bool waitForRead(std::chrono::milliseconds limit);

    const Health &health() const { return m_health; }
    // The file could not be read: read it again (and tell the reload listeners
    // when it now opens). Writes are failing: write everything again now.
    void retry();
    // The file cannot be read: it is kept beside, renamed to the returned name
    // (preferences.unreadable-YYYYMMDD-HHMMSS.json, the local time now), and
    // an empty file is begun; the reload listeners then run as after a retry.
    // Returns nothing, and does nothing, unless the file is unreadable.
    std::optional<std::string> startOver();
    // Runs each time a retry has made an unreadable file readable, after which
    // every user of the store loads afresh.
    // Runs as well after replaceAll() and putBack().
    void onReload(std::function<void()> listener) { m_reloadListeners.push_back(std::move(listener)); }
    // Runs on the interface thread whenever health() changes.
    void onHealthChanged(std::function<void(const Health &)> listener)
    {
        m_healthListeners.push_back(std::move(listener));
    }

    // Temporary files carry this prefix followed by a unique suffix.
    std::string temporaryPrefix() const { return m_options.fileName + ".tmp-"; }

private:
    explicit PreferencesStore(Options options);

    enum class State { Closed, Opening, Open, Failed };
    struct Preparation {
        std::function<void(const View &)> run;
        bool done = false; // set by the worker before the open is answered
    };
    void whenOpenPrepared(std::shared_ptr<Preparation> preparation, std::function<void(bool)> callback);
    struct Pending {
        std::uint64_t generation;
        Done done;
    };

    struct WriteOutcome {
        bool ok = false;
        FailureKind kind = FailureKind::Other;
        bool noFolder = false;
        std::string reason;
    };
    struct OpenOutcome {
        bool ok = false;
        nlohmann::ordered_json data;
        TextsAsRead asRead;
        std::optional<std::int64_t> unsavedAtLastEnd;
        bool hasFolder = false;
        Health health;
    };

    // Reads the file again (first renaming it to `setAsideAs`, if given); the
    // reload listeners run when it then opens.
    void readAgain(std::optional<std::string> setAsideAs = std::nullopt);
    void startWorker();
    void workerLoop();
    OpenOutcome openOnWorker(const std::optional<std::string> &setAsideAs);
    WriteOutcome writeOnWorker(const std::string &text);
    // Leaves or takes away the marker of changes not on disk.
    void markUnsaved(bool unsaved);
    // Where the unsaved note for `folder` goes when that folder refuses it.
    std::optional<std::filesystem::path> spareMarker(const std::filesystem::path &folder) const;
    // A new file beside `target` replaces it whole; it is the owner's alone
    // unless it keeps the permissions of the file it replaces.
    WriteOutcome replaceOnWorker(const std::filesystem::path &target, const std::string &temporaryPrefix,
                                 const std::string &text, bool keepPermissions);
    struct CopyRequest {
        std::filesystem::path path;
        std::shared_ptr<std::function<void(const CopyResult &)>> done;
        bool replace = true;
    };
    struct KeepRequest {
        std::string name; // in the backups folder, without the extension
        std::shared_ptr<const Contents> contents; // the members to write, or
        std::string text;                         // the text itself, when none
        std::function<void(std::optional<std::string>)> kept; // hears the name, on the store's thread
    };
    struct BackupRequest {
        std::filesystem::path path;
        std::function<void(const View &, const View &)> examine;
        std::function<void(BackupFile)> done;
    };
    // The text of a data file read: parsed, or why it cannot be.
    struct Parsed {
        bool ok = false;
        Contents contents;
        FailureKind kind = FailureKind::Other;
        bool tooDeep = false;
        bool notObject = false; // valid JSON, but no object: read as empty
        std::string reason;
    };
    static Parsed parseFileText(const std::string &text);
    void readBackupErased(std::filesystem::path path, std::function<void(const View &, const View &)> examine,
                          std::function<void(BackupFile)> done);
    BackupFile readBackupOnWorker(const BackupRequest &request);
    void install(std::shared_ptr<const Contents> contents, Done done);
    // The worker's own copies: the file on disk before the first change of a
    // day, and the copies asked for by keepCopyBeforeChange().
    std::optional<KeepRequest> dailyCopyDue();
    void keepCopies(const std::vector<KeepRequest> &requests);
    void finishOpen(OpenOutcome outcome);
    void finishWrites(std::uint64_t upTo, const WriteOutcome &outcome);
    void setHealth(Health health);
    void setState(State state);
    void changed(Done done);
    void endBatch();
    void report(Done done, bool ok);
    void log(const std::string &line) const;

    Options m_options;

    // Owned by the interface thread.
    State m_state = State::Closed;
    std::deque<std::function<void(bool)>> m_openWaiters;
    std::deque<Pending> m_pending;
    bool m_hasFolder = false;
    Health m_health;
    std::filesystem::path m_file;
    std::vector<std::function<void()>> m_reloadListeners;
    std::vector<std::function<void(const Health &)>> m_healthListeners;
    std::vector<std::function<void()>> m_openStateListeners;
    // Moves on each time the file has been read and the store opened.
    std::uint64_t m_reading = 0;
    bool m_reopening = false;
    bool m_readOnly = false;
    // Generation and time of the first change not yet known to be on disk.
    std::uint64_t m_firstUnsavedGeneration = 0;
    std::int64_t m_firstUnsavedMicros = 0;
    std::optional<std::int64_t> m_unsavedAtLastEnd;
    // Moves on with every change of the members.
    std::uint64_t m_changes = 0;

    // Shared with the worker, under m_mutex.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    nlohmann::ordered_json m_data = nlohmann::ordered_json::object();
    TextsAsRead m_asRead;
    std::uint64_t m_requested = 0; // generation of the newest change
    std::uint64_t m_written = 0;   // generation the worker has finished with
    int m_batches = 0;             // open batches: the worker waits for none
    bool m_openRequested = false;
    std::optional<std::string> m_setAsideAs; // the next read first renames the file to this
    std::vector<std::shared_ptr<Preparation>> m_preparations; // run by the worker after the next read
    std::deque<CopyRequest> m_copies; // written by the worker after the pending writes
    std::deque<BackupRequest> m_backupReads; // read by the worker after the pending writes
    std::vector<KeepRequest> m_keepRequests; // written by the worker after the pending write
    std::int64_t m_lastChangeMicros = 0; // when the newest change was made
    std::string m_dailyCopyDate; // the worker's: the local date of the latest daily copy (or check)
    bool m_sweepAllowed = true;         // false while read-only: another's temporary files may be live
    std::int64_t m_unsavedSince = 0;    // m_firstUnsavedMicros for the worker's marker; 0 when all is written
    bool m_markerLeft = false;          // the worker has left the marker (or found one)
    bool m_stop = false;
    bool m_busy = false;
    std::filesystem::path m_folder;
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace qc::prefs
