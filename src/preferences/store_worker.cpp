// The store's worker thread: it reads the file when asked, and writes the
// newest copy of the members whenever writes are waiting and no batch is open.

#include "preferences_store.h"
#include "store_text.h"

#include <cstdio>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#include <process.h>
#else
#include <pthread.h>
#endif

namespace qc::prefs {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's stack frames are several times larger than the real ones.
constexpr std::size_t kStackScale = 8;
#else
constexpr std::size_t kStackScale = 1;
#endif

} // namespace

// The thread starts only once a shared_ptr owns the store: workerLoop() calls weak_from_this(),
// which yields an empty pointer before that, and every posted answer would then be dropped.
std::shared_ptr<PreferencesStore> PreferencesStore::create(Options options)
{
    std::shared_ptr<PreferencesStore> store(new PreferencesStore(std::move(options)));
    store->startWorker();
    return store;
}

PreferencesStore::PreferencesStore(Options options)
    : m_options(std::move(options))
{
}

// The system's thread functions take a plain function and one untyped pointer, so run() is static
// and gets the store through that pointer. The store must outlive the thread, which the destructor
// ensures by waiting for it.
struct PreferencesStore::Worker {
#ifdef _WIN32
    HANDLE handle = nullptr;
    static unsigned __stdcall run(void *store)
    {
        static_cast<PreferencesStore *>(store)->workerLoop();
        return 0;
    }
#else
    pthread_t thread{};
    // A pthread_t has no portable value for "no thread", so this flag tells the destructor whether
    // there is one to join.
    bool started = false;
    static void *run(void *store)
    {
        static_cast<PreferencesStore *>(store)->workerLoop();
        return nullptr;
    }
#endif
};

// The worker looks at m_stop last, so work already waiting is finished before the join returns.
// Callbacks posted from then on find the weak pointer expired and do nothing.
PreferencesStore::~PreferencesStore()
{
    {
        // Set under the mutex so that the change cannot fall between the worker's test of its
        // condition and its going to sleep, where the wake-up would be lost.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
#ifdef _WIN32
    if (m_worker->handle) {
        WaitForSingleObject(m_worker->handle, INFINITE);
        CloseHandle(m_worker->handle);
    }
#else
    if (m_worker->started)
        pthread_join(m_worker->thread, nullptr);
#endif
}

void PreferencesStore::startWorker()
{
    m_worker = std::make_unique<Worker>();
#ifdef _WIN32
    // The flag makes the size a reservation of address space instead of memory committed at once.
    // A failed start returns 0, which leaves the handle null, and the destructor then has nothing
    // to wait for.
    const auto handle = _beginthreadex(nullptr, static_cast<unsigned>(m_options.workerStackBytes * kStackScale), &Worker::run, this,
                                       STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    m_worker->handle = reinterpret_cast<HANDLE>(handle);
#else
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, m_options.workerStackBytes * kStackScale);
    m_worker->started = pthread_create(&m_worker->thread, &attributes, &Worker::run, this) == 0;
    pthread_attr_destroy(&attributes);
#endif
}

// Each pass does one kind of work and goes back to the wait, in a fixed order: open, write, keep
// copies, read a backup, copy out, stop. The mutex is held while shared members are read or
// changed and released for disk work and posting. m_busy covers that gap, and m_idle is signalled
// when it ends.
void PreferencesStore::workerLoop()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        // Never a snapshot while a batch is open: it would carry half an action.
        m_wake.wait(lock, [this] {
            // An open request gets through even during a batch; everything else, stopping
            // included, waits until m_batches is 0. That is why the open branch must end in
            // continue: falling through would reach the write without this test.
            return m_openRequested ||
                   (m_batches == 0 && (m_stop || m_requested > m_written || !m_copies.empty() ||
                                       !m_backupReads.empty() || !m_keepRequests.empty()));
        });
        if (m_openRequested) {
            // Taken before the answer is posted: a retry that follows it at once
            // asks again rather than being swallowed.
            m_openRequested = false;
            m_busy = true;
            // Taken together with the request, so the name applies to this one opening and a later
            // retry does not set a file aside again unless asked.
            const auto setAsideAs = std::exchange(m_setAsideAs, std::nullopt);
            lock.unlock();
            auto outcome = std::make_shared<OpenOutcome>(openOnWorker(setAsideAs));
            lock.lock();
            // Collected after the read, so preparations added while the file was being read still
            // see its result. If the opening failed they are dropped without being run.
            const auto preparations = std::move(m_preparations);
            m_preparations.clear();
            lock.unlock();
            if (outcome->ok) {
                const View view(outcome->data, m_options.prefix);
                // These run on the worker before finishOpen() is posted, so their results are
                // ready by the time the store is reported open.
                for (const auto &preparation : preparations) {
                    preparation->run(view);
                    preparation->done = true;
                }
            }
            if (m_options.post) {
                auto weak = weak_from_this();
                // The weak pointer keeps a queued callback from prolonging the store's life; the
                // shared outcome spares a copy of all the data.
                m_options.post([weak, outcome] {
                    if (auto self = weak.lock())
                        self->finishOpen(std::move(*outcome));
                });
            }
            lock.lock();
            m_busy = false;
            m_idle.notify_all();
            continue;
        }
        if (m_requested > m_written) {
            // The newest request covers all earlier ones. With m_requested at 7 and m_written at
            // 4, one write settles 5 to 7; if 8 arrives meanwhile, m_written becomes 7 and the
            // next pass writes again.
            const std::uint64_t generation = m_requested;
            // Full copies, because m_data and m_asRead may change as soon as the lock is released.
            // Both are taken under the same lock, so that the kept texts belong to these values.
            const nlohmann::ordered_json snapshot = m_data;
            const TextsAsRead asRead = m_asRead;
            std::vector<KeepRequest> keep = std::exchange(m_keepRequests, {});
            m_busy = true;
            lock.unlock();
            // Taken before the replacement, written after it: the copy never
            // holds back the change, nor fails it.
            if (auto daily = dailyCopyDue())
                keep.insert(keep.begin(), std::move(*daily));
            const WriteOutcome outcome = writeOnWorker(fileText(snapshot, asRead));
            // markUnsaved() locks m_mutex itself, so it has to be called while the loop has
            // released it.
            markUnsaved(!outcome.ok);
            auto weak = weak_from_this();
            if (m_options.post) {
                m_options.post([weak, generation, outcome] {
                    if (auto self = weak.lock())
                        self->finishWrites(generation, outcome);
                });
            }
            keepCopies(keep);
            lock.lock();
            // A failed write counts as done too, otherwise the loop would try again at once
            // without end. The failure travels to finishWrites() in the outcome.
            m_written = generation;
            m_busy = false;
            m_idle.notify_all();
            continue;
        }
        // Reached only when no write is due, since a write takes the keep requests along with it.
        if (!m_keepRequests.empty()) {
            const std::vector<KeepRequest> keep = std::exchange(m_keepRequests, {});
            m_busy = true;
            lock.unlock();
            keepCopies(keep);
            lock.lock();
            m_busy = false;
            m_idle.notify_all();
            continue;
        }
        if (!m_backupReads.empty()) {
            // One request per pass, so a change made during a slow read is written before the next
            // backup is read.
            BackupRequest request = std::move(m_backupReads.front());
            m_backupReads.pop_front();
            m_busy = true;
            lock.unlock();
            auto file = std::make_shared<BackupFile>(readBackupOnWorker(request));
            if (!file->reason.empty())
                log("Backup " + pathToUtf8(file->path) + " refused: " + file->reason);
            auto weak = weak_from_this();
            if (m_options.post) {
                m_options.post([weak, file, done = std::move(request.done)] {
                    if (weak.lock() && done)
                        done(std::move(*file));
                });
            }
            lock.lock();
            m_busy = false;
            m_idle.notify_all();
            continue;
        }
        if (!m_copies.empty()) {
            CopyRequest request = std::move(m_copies.front());
            m_copies.pop_front();
            // Built from memory before the lock is released, not copied from the file, so the copy
            // also holds changes that could not be written to the store's own file.
            const std::string text = fileText(m_data, m_asRead);
            m_busy = true;
            lock.unlock();
            const std::string name = pathToUtf8(request.path.filename());
            CopyResult result;
            // A path that ends in a separator has an empty file name.
            if (name.empty()) {
                // Tested before request.replace is considered: leave to replace a file never
                // extends to the application's own files.
                result.reason = "no file name";
            } else if (ownsPath(request.path)) {
                result.kind = FailureKind::OwnFile;
                result.reason = "one of the application's own files";
            } else if (!request.replace && m_options.files->exists(request.path)) {
                result.fileThere = true;
                result.reason = "a file is there";
            } else {
                const WriteOutcome outcome = replaceOnWorker(request.path, name + ".tmp-", text, false);
                result = CopyResult{outcome.ok, outcome.kind, outcome.reason};
            }
            auto weak = weak_from_this();
            if (m_options.post) {
                m_options.post([weak, result, done = std::move(request.done)] {
                    if (weak.lock() && done && *done)
                        (*done)(result);
                });
            }
            lock.lock();
            m_busy = false;
            m_idle.notify_all();
            continue;
        }
        // Only reached when no branch above found anything to do, so stopping does not drop
        // waiting work.
        if (m_stop)
            return;
    }
}

// Acts only when the state changes. Two failed writes followed by a good one leave the note once
// and remove it once.
void PreferencesStore::markUnsaved(bool unsaved)
{
    std::filesystem::path folder;
    std::int64_t since = 0;
    {
        // The folder and time are copied out so that the file work below runs without the mutex.
        std::lock_guard lock(m_mutex);
        if (unsaved == m_markerLeft)
            return;
        folder = m_folder;
        since = m_unsavedSince;
        m_markerLeft = unsaved;
    }
    if (folder.empty())
        return;
    auto &files = *m_options.files;
    const auto marker = folder / pathFromUtf8(m_options.unsavedMarkerName);
    const auto spare = spareMarker(folder);
    // Which of the two places took the note is not remembered, so both are cleared.
    if (!unsaved) {
        files.remove(marker);
        if (spare)
            files.remove(*spare);
        return;
    }
    // On a full disk the text may not fit where the name still does: an empty
    // marker still says that something was lost.
    auto leave = [&](const std::filesystem::path &at, std::string &error) {
        files.remove(at);
        if (!files.createNew(at, error))
            return false;
        files.write(std::to_string(since), error);
        files.close(error);
        return true;
    };
    std::string error;
    if (leave(marker, error))
        return;
    // A folder that takes no files (read-only, full, not allowed): the note
    // goes where the next start looks as well.
    std::string spareError = "no second place";
    if (spare) {
        // An error here needs no handling of its own: without the folder the note cannot be
        // created either, and that error is the one reported.
        std::string ignored;
        files.createDirectories(spare->parent_path(), ignored);
        if (leave(*spare, spareError))
            return;
    }
    const std::string line = "Changes are not reaching the disk, and no note of it could be left for the next "
                             "start (" + pathToUtf8(marker) + ": " + error + "; " +
                             (spare ? pathToUtf8(*spare) + ": " : std::string()) + spareError + ")";
    log(line);
    if (m_options.systemLog)
        m_options.systemLog(line);
}

// Gives nothing when no spare folder is configured or the configured function returns an empty
// path; markUnsaved() then has only the data folder to use.
std::optional<std::filesystem::path> PreferencesStore::spareMarker(const std::filesystem::path &folder) const
{
    if (!m_options.spareNoteFolder)
        return std::nullopt;
    const auto spare = m_options.spareNoteFolder();
    if (spare.empty())
        return std::nullopt;
    // One note per data folder, named by its path as written (FNV-1a).
    std::uint64_t hash = 14695981039346656037ull;
    // The name must come out the same at every start. Normalizing makes "a/./b" and "a/b" agree,
    // and unsigned bytes keep non-ASCII characters from being sign-extended into the upper bits.
    // The multiplication is meant to wrap at 64 bits.
    for (const unsigned char c : pathToUtf8(folder.lexically_normal())) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // The prefix, 16 zero-padded hex digits and the terminator take 25 of the 40 bytes.
    char name[40];
    std::snprintf(name, sizeof name, "unsaved-%016llx", static_cast<unsigned long long>(hash));
    return spare / pathFromUtf8(std::string(name) + ".note");
}

} // namespace qc::prefs
