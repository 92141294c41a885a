#include "preferences_store.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>

#ifdef _WIN32
#include <windows.h>
#include <process.h>
#else
#include <pthread.h>
#endif

#include "clock.h"
#include "flat_object.h"
#include "numbers.h"

namespace qc::prefs {

namespace {

// Whether arrays and objects nest deeper than `limit` anywhere in the text.
// Brackets inside strings do not count; the text need not be valid JSON.
bool nestsDeeperThan(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > limit)
                return true;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

std::string uniqueSuffix()
{
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    const std::uint64_t n = counter.fetch_add(1) + 1;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%016llx%llx", static_cast<unsigned long long>(seed),
                  static_cast<unsigned long long>(n));
    return buf;
}

} // namespace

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

namespace {
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's stack frames are several times larger than the real ones.
constexpr std::size_t kStackScale = 8;
#else
constexpr std::size_t kStackScale = 1;
#endif
} // namespace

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
    bool started = false;
    static void *run(void *store)
    {
        static_cast<PreferencesStore *>(store)->workerLoop();
        return nullptr;
    }
#endif
};

PreferencesStore::~PreferencesStore()
{
    {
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

PreferencesStore::Batch::Batch(PreferencesStore &store)
    : m_store(store)
{
    std::lock_guard lock(m_store.m_mutex);
    ++m_store.m_batches;
}

PreferencesStore::Batch::~Batch()
{
    m_store.endBatch();
}

void PreferencesStore::endBatch()
{
    {
        std::lock_guard lock(m_mutex);
        --m_batches;
    }
    m_wake.notify_all();
}

void PreferencesStore::log(const std::string &line) const
{
    if (m_options.log)
        m_options.log(line);
}

void PreferencesStore::whenOpen(std::function<void(bool)> callback)
{
    switch (m_state) {
    case State::Open:
        callback(true);
        return;
    case State::Failed:
        callback(false);
        return;
    case State::Opening:
        m_openWaiters.push_back(std::move(callback));
        return;
    case State::Closed:
        m_state = State::Opening;
        m_openWaiters.push_back(std::move(callback));
        {
            std::lock_guard lock(m_mutex);
            m_openRequested = true;
        }
        m_wake.notify_all();
        return;
    }
}

void PreferencesStore::whenOpenPrepared(std::shared_ptr<Preparation> preparation, std::function<void(bool)> callback)
{
    if (m_state == State::Open) {
        // Only this thread changes the members, so reading them needs no lock.
        preparation->run(View(m_data, m_options.prefix));
        callback(true);
        return;
    }
    if (m_state == State::Opening || m_state == State::Closed) {
        std::lock_guard lock(m_mutex);
        m_preparations.push_back(preparation);
    }
    whenOpen([this, preparation = std::move(preparation), callback = std::move(callback)](bool opened) {
        // Asked for after the worker had read the file: prepared here instead.
        if (opened && !preparation->done)
            preparation->run(View(m_data, m_options.prefix));
        callback(opened);
    });
}

std::optional<std::string_view> PreferencesStore::View::getString(const std::string &key) const
{
    const auto it = m_data.find(m_prefix + key);
    if (it == m_data.end() || !it->is_string())
        return std::nullopt;
    return std::string_view(it->get_ref<const std::string &>());
}

void PreferencesStore::finishOpen(OpenOutcome outcome)
{
    const bool ok = outcome.ok;
    if (ok) {
        std::lock_guard lock(m_mutex);
        m_data = std::move(outcome.data);
    }
    m_hasFolder = outcome.hasFolder;
    m_file = outcome.health.file;
    m_state = ok ? State::Open : State::Failed;
    const bool reopened = m_reopening && ok;
    m_reopening = false;
    setHealth(std::move(outcome.health));
    // Whatever the waiters write in answer reaches the disk in one replacement.
    const Batch together(*this);
    while (!m_openWaiters.empty()) {
        auto waiter = std::move(m_openWaiters.front());
        m_openWaiters.pop_front();
        waiter(ok);
    }
    if (reopened) {
        for (const auto &listener : m_reloadListeners)
            listener();
    }
}

void PreferencesStore::setHealth(Health health)
{
    if (health == m_health)
        return;
    m_health = std::move(health);
    for (const auto &listener : m_healthListeners)
        listener(m_health);
}

void PreferencesStore::retry()
{
    if (m_state == State::Failed) {
        m_state = State::Opening;
        m_reopening = true;
        {
            std::lock_guard lock(m_mutex);
            m_openRequested = true;
        }
        m_wake.notify_all();
        return;
    }
    if (m_state == State::Open && m_health.state == Health::State::WritesFailing)
        changed({});
}

std::optional<std::int64_t> PreferencesStore::getInt(const std::string &key) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_data.find(m_options.prefix + key);
    if (it == m_data.end())
        return std::nullopt;
    if (it->is_number_integer() && !it->is_number_unsigned())
        return it->get<std::int64_t>();
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(INT64_MAX) ? std::optional<std::int64_t>(static_cast<std::int64_t>(v))
                                                          : std::nullopt;
    }
    if (it->is_number_float()) {
        const double v = it->get<double>();
        if (std::isfinite(v) && std::fabs(v) < 9223372036854775808.0)
            return truncToInt(v);
    }
    return std::nullopt;
}

std::optional<std::string> PreferencesStore::getString(const std::string &key) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_data.find(m_options.prefix + key);
    if (it == m_data.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

void PreferencesStore::report(Done done, bool ok)
{
    if (!done)
        return;
    auto weak = weak_from_this();
    m_options.post([weak, done = std::move(done), ok] {
        if (weak.lock())
            done(ok);
    });
}

void PreferencesStore::changed(Done done)
{
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_mutex);
        generation = ++m_requested;
    }
    if (m_firstUnsavedGeneration == 0) {
        m_firstUnsavedGeneration = generation;
        m_firstUnsavedMicros = clock::now().time_since_epoch().count();
    }
    m_pending.push_back(Pending{generation, std::move(done)});
    m_wake.notify_all();
}

void PreferencesStore::setInt(const std::string &key, std::int64_t value, Done done)
{
    if (m_state != State::Open)
        return report(std::move(done), false);
    {
        std::lock_guard lock(m_mutex);
        m_data[m_options.prefix + key] = value;
    }
    changed(std::move(done));
}

void PreferencesStore::setString(const std::string &key, std::string value, Done done)
{
    if (m_state != State::Open)
        return report(std::move(done), false);
    {
        std::lock_guard lock(m_mutex);
        m_data[m_options.prefix + key] = std::move(value);
    }
    changed(std::move(done));
}

void PreferencesStore::remove(const std::string &key, Done done)
{
    if (m_state != State::Open)
        return report(std::move(done), false);
    {
        std::lock_guard lock(m_mutex);
        m_data.erase(m_options.prefix + key);
    }
    changed(std::move(done));
}

PreferencesStore::Snapshot PreferencesStore::snapshot(const std::vector<std::string> &keys) const
{
    Snapshot snapshot;
    std::lock_guard lock(m_mutex);
    for (const auto &key : keys) {
        Snapshot::Entry entry{m_options.prefix + key, std::nullopt, 0};
        std::size_t position = 0;
        for (auto it = m_data.begin(); it != m_data.end(); ++it, ++position) {
            if (it.key() == entry.member) {
                entry.value = *it;
                entry.position = position;
                break;
            }
        }
        snapshot.entries.push_back(std::move(entry));
    }
    return snapshot;
}

void PreferencesStore::restore(const Snapshot &snapshot, Done done)
{
    if (m_state != State::Open)
        return report(std::move(done), false);
    {
        std::lock_guard lock(m_mutex);
        for (const auto &entry : snapshot.entries)
            m_data.erase(entry.member);
        // The members that were there go back to their places, lowest first:
        // what stood before each of them is back in place by then.
        std::vector<const Snapshot::Entry *> present;
        for (const auto &entry : snapshot.entries) {
            if (entry.value)
                present.push_back(&entry);
        }
        std::sort(present.begin(), present.end(), [](auto *a, auto *b) { return a->position < b->position; });
        nlohmann::ordered_json rebuilt = nlohmann::ordered_json::object();
        std::size_t next = 0;
        for (auto it = m_data.begin(); it != m_data.end(); ++it) {
            for (; next < present.size() && present[next]->position <= rebuilt.size(); ++next)
                rebuilt[present[next]->member] = *present[next]->value;
            rebuilt[it.key()] = std::move(*it);
        }
        for (; next < present.size(); ++next)
            rebuilt[present[next]->member] = *present[next]->value;
        m_data = std::move(rebuilt);
    }
    changed(std::move(done));
}

void PreferencesStore::finishWrites(std::uint64_t upTo, const WriteOutcome &outcome)
{
    const bool ok = outcome.ok;
    Health health = m_health;
    if (ok) {
        // Everything up to `upTo` is on disk; a later change may still be on its way.
        if (m_firstUnsavedGeneration != 0 && m_firstUnsavedGeneration <= upTo)
            m_firstUnsavedGeneration = 0;
        if (health.state == Health::State::WritesFailing)
            health = Health{Health::State::Fine, FailureKind::Other, false, false, {}, m_file, std::nullopt};
    } else {
        health = Health{Health::State::WritesFailing, outcome.kind, false, outcome.noFolder, outcome.reason, m_file,
                        m_firstUnsavedGeneration != 0 ? std::optional<std::int64_t>(m_firstUnsavedMicros)
                                                       : m_health.unsavedSinceMicros};
    }
    setHealth(std::move(health));
    while (!m_pending.empty() && m_pending.front().generation <= upTo) {
        Done done = std::move(m_pending.front().done);
        m_pending.pop_front();
        if (done)
            done(ok);
    }
}

void PreferencesStore::flush()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_busy && !m_openRequested && m_written >= m_requested; });
}

bool PreferencesStore::waitForRead(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, limit, [this] { return !m_busy && !m_openRequested; });
}

void PreferencesStore::workerLoop()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        // Never a snapshot while a batch is open: it would carry half an action.
        m_wake.wait(lock, [this] {
            return m_openRequested || (m_batches == 0 && (m_stop || m_requested > m_written));
        });
        if (m_openRequested) {
            // Taken before the answer is posted: a retry that follows it at once
            // asks again rather than being swallowed.
            m_openRequested = false;
            m_busy = true;
            lock.unlock();
            auto outcome = std::make_shared<OpenOutcome>(openOnWorker());
            lock.lock();
            const auto preparations = std::move(m_preparations);
            m_preparations.clear();
            lock.unlock();
            if (outcome->ok) {
                const View view(outcome->data, m_options.prefix);
                for (const auto &preparation : preparations) {
                    preparation->run(view);
                    preparation->done = true;
                }
            }
            if (m_options.post) {
                auto weak = weak_from_this();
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
            const std::uint64_t generation = m_requested;
            const nlohmann::ordered_json snapshot = m_data;
            m_busy = true;
            lock.unlock();
            const WriteOutcome outcome =
                writeOnWorker(snapshot.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
            auto weak = weak_from_this();
            if (m_options.post) {
                m_options.post([weak, generation, outcome] {
                    if (auto self = weak.lock())
                        self->finishWrites(generation, outcome);
                });
            }
            lock.lock();
            m_written = generation;
            m_busy = false;
            m_idle.notify_all();
            continue;
        }
        if (m_stop)
            return;
    }
}

PreferencesStore::OpenOutcome PreferencesStore::openOnWorker()
{
    OpenOutcome outcome;
    outcome.data = nlohmann::ordered_json::object();
    const FolderLookup lookup = m_options.folder();
    if (lookup.status == FolderLookup::Status::Failed)
        return outcome;
    if (lookup.status == FolderLookup::Status::Undetermined) {
        outcome.ok = true;
        return outcome;
    }

    outcome.hasFolder = true;
    const auto file = lookup.path / pathFromUtf8(m_options.fileName);
    {
        std::lock_guard lock(m_mutex);
        m_folder = lookup.path;
    }
    outcome.health.file = file;
    auto &files = *m_options.files;
    // Leftovers of a write that a crash interrupted. Only one process writes a
    // data folder at a time, so none of these can be another's write in progress.
    const std::string tmpPrefix = temporaryPrefix();
    for (const auto &name : files.listNames(lookup.path)) {
        if (name.rfind(tmpPrefix, 0) == 0)
            files.remove(lookup.path / pathFromUtf8(name));
    }

    auto unreadable = [&](FailureKind kind, std::string reason, bool tooDeep) {
        outcome.health.state = Health::State::Unreadable;
        outcome.health.kind = kind;
        outcome.health.tooDeep = tooDeep;
        outcome.health.reason = std::move(reason);
        return std::move(outcome);
    };
    const auto read = files.readFile(file);
    if (read.status == FileOps::ReadResult::Status::Error)
        return unreadable(read.kind, read.error, false);
    outcome.ok = true;
    if (read.status == FileOps::ReadResult::Status::Missing || read.content.empty())
        return outcome;
    // The file as this application writes it is read without the general
    // parser, which takes about 5 ns a byte (3 ms for a century of history).
    if (auto flat = parseFlatObject(read.content)) {
        outcome.data = std::move(*flat);
        return outcome;
    }
    if (nestsDeeperThan(read.content, kMaxNesting)) {
        outcome.ok = false;
        return unreadable(FailureKind::Other, "nested more than " + std::to_string(kMaxNesting) + " levels deep", true);
    }
    auto parsed = nlohmann::ordered_json::parse(read.content, nullptr, false);
    if (parsed.is_discarded()) {
        outcome.ok = false;
        return unreadable(FailureKind::Other, "not valid JSON", false);
    }
    if (parsed.is_object())
        outcome.data = std::move(parsed);
    return outcome;
}

PreferencesStore::WriteOutcome PreferencesStore::writeOnWorker(const std::string &text)
{
    std::filesystem::path folder;
    {
        std::lock_guard lock(m_mutex);
        folder = m_folder;
    }
    WriteOutcome outcome;
    if (folder.empty()) {
        log("Unable to determine where to write preferences.");
        outcome.noFolder = true;
        outcome.reason = "no folder for the data file";
        return outcome;
    }
    auto &files = *m_options.files;
    std::string error;
    auto fail = [&](const std::filesystem::path *temporary) {
        outcome.kind = files.lastFailure();
        if (temporary)
            files.remove(*temporary);
        log("Error saving preferences to disk: " + error);
        outcome.reason = error;
        return outcome;
    };

    if (!files.exists(folder)) {
        if (pathLength(folder) > kMaxFolderPathLength) {
            error = "the folder path is longer than " + std::to_string(kMaxFolderPathLength) + " characters";
            return fail(nullptr);
        }
        if (!files.createDirectories(folder, error))
            return fail(nullptr);
    }

    // A link is replaced at its target, in the target's folder, so it stays a link.
    const auto target = files.resolveLinks(folder / pathFromUtf8(m_options.fileName));
    const auto targetFolder = target.parent_path();
    const auto temporary = targetFolder / pathFromUtf8(temporaryPrefix() + uniqueSuffix());
    if (!files.createNew(temporary, error))
        return fail(nullptr);
    files.keepPermissionsOf(target);
    const std::size_t wrote = files.write(text, error);
    if (wrote != text.size()) {
        if (error.empty())
            error = "only " + std::to_string(wrote) + " of " + std::to_string(text.size()) + " bytes were written";
        std::string ignored;
        files.close(ignored);
        return fail(&temporary);
    }
    if (!files.syncFile(error)) {
        std::string ignored;
        files.close(ignored);
        return fail(&temporary);
    }
    if (!files.close(error) || !files.replace(temporary, target, error))
        return fail(&temporary);
    if (!files.syncFolder(targetFolder, error))
        return fail(nullptr);
    outcome.ok = true;
    return outcome;
}

} // namespace qc::prefs
