#include "preferences_store.h"

#include <atomic>
#include <cmath>
#include <random>

#include "numbers.h"

namespace qc::prefs {

namespace {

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

PreferencesStore::~PreferencesStore()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

void PreferencesStore::startWorker()
{
    m_worker = std::thread([this] { workerLoop(); });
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

void PreferencesStore::finishOpen(bool ok, nlohmann::ordered_json data, bool hasFolder)
{
    {
        std::lock_guard lock(m_mutex);
        m_data = std::move(data);
    }
    m_hasFolder = hasFolder;
    m_state = ok ? State::Open : State::Failed;
    while (!m_openWaiters.empty()) {
        auto waiter = std::move(m_openWaiters.front());
        m_openWaiters.pop_front();
        waiter(ok);
    }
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

void PreferencesStore::finishWrites(std::uint64_t upTo, bool ok)
{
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

void PreferencesStore::workerLoop()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stop || m_openRequested || m_requested > m_written; });
        if (m_openRequested) {
            m_busy = true;
            lock.unlock();
            openOnWorker();
            lock.lock();
            m_openRequested = false;
            m_busy = false;
            m_idle.notify_all();
            continue;
        }
        if (m_requested > m_written) {
            const std::uint64_t generation = m_requested;
            const nlohmann::ordered_json snapshot = m_data;
            m_busy = true;
            lock.unlock();
            const bool ok = writeOnWorker(snapshot.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
            auto weak = weak_from_this();
            if (m_options.post) {
                m_options.post([weak, generation, ok] {
                    if (auto self = weak.lock())
                        self->finishWrites(generation, ok);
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

void PreferencesStore::openOnWorker()
{
    const FolderLookup lookup = m_options.folder();
    auto finish = [this](bool ok, nlohmann::ordered_json data, bool hasFolder) {
        auto weak = weak_from_this();
        auto shared = std::make_shared<nlohmann::ordered_json>(std::move(data));
        m_options.post([weak, ok, shared, hasFolder] {
            if (auto self = weak.lock())
                self->finishOpen(ok, std::move(*shared), hasFolder);
        });
    };
    if (lookup.status == FolderLookup::Status::Failed)
        return finish(false, nlohmann::ordered_json::object(), false);
    if (lookup.status == FolderLookup::Status::Undetermined)
        return finish(true, nlohmann::ordered_json::object(), false);

    {
        std::lock_guard lock(m_mutex);
        m_folder = lookup.path;
    }
    auto &files = *m_options.files;
    // Leftovers of a write that a crash interrupted.
    const std::string tmpPrefix = temporaryPrefix();
    for (const auto &name : files.listNames(lookup.path)) {
        if (name.rfind(tmpPrefix, 0) == 0)
            files.remove(lookup.path / pathFromUtf8(name));
    }

    const auto read = files.readFile(lookup.path / pathFromUtf8(m_options.fileName));
    if (read.status == FileOps::ReadResult::Status::Error)
        return finish(false, nlohmann::ordered_json::object(), true);
    if (read.status == FileOps::ReadResult::Status::Missing || read.content.empty())
        return finish(true, nlohmann::ordered_json::object(), true);
    auto parsed = nlohmann::ordered_json::parse(read.content, nullptr, false);
    if (parsed.is_discarded())
        return finish(false, nlohmann::ordered_json::object(), true);
    if (!parsed.is_object())
        return finish(true, nlohmann::ordered_json::object(), true);
    finish(true, std::move(parsed), true);
}

bool PreferencesStore::writeOnWorker(const std::string &text)
{
    std::filesystem::path folder;
    {
        std::lock_guard lock(m_mutex);
        folder = m_folder;
    }
    if (folder.empty()) {
        log("Unable to determine where to write preferences.");
        return false;
    }
    auto &files = *m_options.files;
    std::string error;
    auto fail = [&](const std::filesystem::path *temporary) {
        if (temporary)
            files.remove(*temporary);
        log("Error saving preferences to disk: " + error);
        return false;
    };

    if (!files.exists(folder)) {
        if (pathLength(folder) > kMaxFolderPathLength) {
            error = "the folder path is longer than " + std::to_string(kMaxFolderPathLength) + " characters";
            return fail(nullptr);
        }
        if (!files.createDirectories(folder, error))
            return fail(nullptr);
    }

    const auto temporary = folder / pathFromUtf8(temporaryPrefix() + uniqueSuffix());
    const auto target = folder / pathFromUtf8(m_options.fileName);
    if (!files.createNew(temporary, error))
        return fail(nullptr);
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
    if (!files.syncFolder(folder, error))
        return fail(nullptr);
    return true;
}

} // namespace qc::prefs
