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
#include "local_time.h"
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

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The members of `text`, which must be a valid JSON object, each with the text
// of its value as written there (white space between tokens left out), in
// file order. Iterative: the nesting is limited before this runs, but not
// trusted to a recursion.
std::vector<std::pair<std::string, std::string>> memberValueTexts(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> members;
    std::size_t at = 0;
    const std::size_t end = text.size();
    auto skipSpace = [&] {
        while (at < end && isJsonSpace(text[at]))
            ++at;
    };
    // From an opening quote to just past its closing one.
    auto stringEnd = [&](std::size_t from) {
        std::size_t i = from + 1;
        while (i < end && text[i] != '"')
            i += text[i] == '\\' ? 2 : 1;
        return std::min(i + 1, end);
    };
    auto valueText = [&] {
        std::string value;
        int depth = 0;
        while (at < end) {
            const char c = text[at];
            if (c == '"') {
                const std::size_t close = stringEnd(at);
                value.append(text.substr(at, close - at));
                at = close;
                if (depth == 0)
                    break;
                continue;
            }
            if (depth == 0 && (c == ',' || c == '}' || c == ']' || isJsonSpace(c)))
                break;
            if (c == '{' || c == '[')
                ++depth;
            else if (c == '}' || c == ']')
                --depth;
            if (!isJsonSpace(c))
                value.push_back(c);
            ++at;
            if (depth == 0 && (c == '}' || c == ']'))
                break;
        }
        return value;
    };

    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        at = 3; // a byte order mark, which the parser skips as well
    skipSpace();
    if (at >= end || text[at] != '{')
        return members;
    ++at;
    skipSpace();
    while (at < end && text[at] == '"') {
        const std::size_t close = stringEnd(at);
        const auto name = nlohmann::ordered_json::parse(text.substr(at, close - at), nullptr, false);
        at = close;
        skipSpace();
        if (at < end && text[at] == ':')
            ++at;
        skipSpace();
        std::string value = valueText();
        if (name.is_string())
            members.emplace_back(name.get<std::string>(), std::move(value));
        skipSpace();
        if (at < end && text[at] == ',')
            ++at;
        skipSpace();
    }
    return members;
}

std::string dumpValue(const nlohmann::ordered_json &value)
{
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The file's text: compact, in member order, each value as read where it was
// kept so.
std::string fileText(const nlohmann::ordered_json &data, const PreferencesStore::TextsAsRead &asRead)
{
    if (asRead.empty())
        return dumpValue(data);
    std::string text = "{";
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (text.size() > 1)
            text.push_back(',');
        text += dumpValue(nlohmann::ordered_json(it.key()));
        text.push_back(':');
        const auto kept = asRead.find(it.key());
        text += kept != asRead.end() ? kept->second : dumpValue(*it);
    }
    text.push_back('}');
    return text;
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
        setState(State::Opening);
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
        m_asRead = std::move(outcome.asRead);
    }
    m_hasFolder = outcome.hasFolder;
    m_file = outcome.health.file;
    if (ok)
        ++m_reading;
    const bool reopened = m_reopening && ok;
    m_reopening = false;
    setHealth(std::move(outcome.health));
    setState(ok ? State::Open : State::Failed);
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

std::optional<std::string> PreferencesStore::startOver()
{
    if (m_state != State::Failed || m_health.state != Health::State::Unreadable || m_file.empty())
        return std::nullopt;
    const LocalDateTime now = toLocal(clock::now());
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04lld%02d%02d-%02d%02d%02d", static_cast<long long>(now.year), now.month,
                  now.day, now.hour, now.minute, now.second);
    const std::filesystem::path name = pathFromUtf8(m_options.fileName);
    const std::string keptAs =
        pathToUtf8(name.stem()) + ".unreadable-" + stamp + pathToUtf8(name.extension());
    m_reopening = true;
    setState(State::Opening);
    {
        std::lock_guard lock(m_mutex);
        m_setAsideAs = keptAs;
        m_openRequested = true;
    }
    m_wake.notify_all();
    return keptAs;
}

void PreferencesStore::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    for (const auto &listener : m_openStateListeners)
        listener();
}

void PreferencesStore::retry()
{
    if (m_state == State::Failed) {
        m_reopening = true;
        setState(State::Opening);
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
        m_asRead.erase(m_options.prefix + key);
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
        m_asRead.erase(m_options.prefix + key);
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
        m_asRead.erase(m_options.prefix + key);
    }
    changed(std::move(done));
}

PreferencesStore::Snapshot PreferencesStore::snapshot(const std::vector<std::string> &keys) const
{
    Snapshot snapshot;
    snapshot.reading = m_state == State::Open ? m_reading : 0;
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
    if (!canRestore(snapshot))
        return report(std::move(done), false);
    {
        std::lock_guard lock(m_mutex);
        for (const auto &entry : snapshot.entries) {
            m_data.erase(entry.member);
            m_asRead.erase(entry.member);
        }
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
        // Everything up to `upTo` is on disk. A later change may still be on
        // its way and fail: the time of the first unsaved change is kept
        // until everything is written.
        std::uint64_t newest = 0;
        {
            std::lock_guard lock(m_mutex);
            newest = m_requested;
        }
        if (m_firstUnsavedGeneration != 0 && upTo >= newest)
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
            const auto setAsideAs = std::exchange(m_setAsideAs, std::nullopt);
            lock.unlock();
            auto outcome = std::make_shared<OpenOutcome>(openOnWorker(setAsideAs));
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
            const TextsAsRead asRead = m_asRead;
            m_busy = true;
            lock.unlock();
            const WriteOutcome outcome = writeOnWorker(fileText(snapshot, asRead));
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

PreferencesStore::OpenOutcome PreferencesStore::openOnWorker(const std::optional<std::string> &setAsideAs)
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
    auto sweep = [&](const std::filesystem::path &folder) {
        for (const auto &name : files.listNames(folder)) {
            if (name.rfind(tmpPrefix, 0) == 0)
                files.remove(folder / pathFromUtf8(name));
        }
    };
    sweep(lookup.path);
    // A data file that is a link is replaced in its target's folder, so a
    // write cut short there leaves its temporary file there.
    const auto targetFolder = files.resolveLinks(file).parent_path();
    if (targetFolder != lookup.path)
        sweep(targetFolder);

    auto unreadable = [&](FailureKind kind, std::string reason, bool tooDeep) {
        outcome.health.state = Health::State::Unreadable;
        outcome.health.kind = kind;
        outcome.health.tooDeep = tooDeep;
        outcome.health.reason = std::move(reason);
        return std::move(outcome);
    };
    if (setAsideAs) {
        const auto keptAs = lookup.path / pathFromUtf8(*setAsideAs);
        std::string error;
        if (files.exists(keptAs))
            return unreadable(FailureKind::Other, *setAsideAs + " exists already", false);
        if (!files.replace(file, keptAs, error))
            return unreadable(files.lastFailure(), "could not be renamed: " + error, false);
        std::string ignored;
        files.syncFolder(lookup.path, ignored);
    }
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
    // A NUL can stand nowhere in JSON; the general parser would take it for
    // the end of the text and drop whatever follows.
    if (read.content.find('\0') != std::string::npos) {
        outcome.ok = false;
        return unreadable(FailureKind::Other, "not valid JSON", false);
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
    if (parsed.is_object()) {
        for (auto &[name, text] : memberValueTexts(read.content)) {
            const auto value = parsed.find(name);
            if (value != parsed.end() && dumpValue(*value) != text)
                outcome.asRead[name] = std::move(text);
            else
                outcome.asRead.erase(name); // a later member of the same name reads as written
        }
        outcome.data = std::move(parsed);
    }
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
    if (!files.close(error))
        return fail(&temporary);
    if (!files.replace(temporary, target, error)) {
        WriteOutcome refused = fail(&temporary);
        // The folder took the new file: what refuses is the data file itself
        // (immutable, or another's in a shared folder).
        if (refused.kind == FailureKind::NoPermission)
            refused.kind = FailureKind::FileRefuses;
        return refused;
    }
    if (!files.syncFolder(targetFolder, error))
        return fail(nullptr);
    outcome.ok = true;
    return outcome;
}

} // namespace qc::prefs
