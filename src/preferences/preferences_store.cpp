/*
 * Answers reads from the JSON object in memory and turns each change into a numbered generation
 * for the worker to write. A setter edits m_data under m_mutex, then changed() raises m_requested,
 * queues the completion and wakes the worker through m_wake; flush() and waitForRead() block on
 * m_idle. m_state, m_pending, m_changes and the listeners are used without the lock because the
 * interface thread owns them, so setters belong on that thread.
 */
#include "preferences_store.h"

#include <cmath>

#include "clock.h"
#include "numbers.h"
#include "own_files.h"

namespace qc::prefs {

PreferencesStore::Batch::Batch(PreferencesStore &store)
    : m_store(store)
{
    std::lock_guard lock(m_store.m_mutex);
    // A count, not a flag, lets batches nest: with two alive it stands at 2, and both must end
    // before it is 0 again.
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

void PreferencesStore::setState(State state)
{
    if (state == m_state)
        return;
    // Set before the listeners run, so that isOpen() and isReading() already give them the new
    // answer.
    m_state = state;
    for (const auto &listener : m_openStateListeners)
        listener();
}

std::optional<std::int64_t> PreferencesStore::getInt(const std::string &key) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_data.find(m_options.prefix + key);
    if (it == m_data.end())
        return std::nullopt;
    // is_number_integer() is true for unsigned values as well, so those are set aside for the
    // range check below.
    if (it->is_number_integer() && !it->is_number_unsigned())
        return it->get<std::int64_t>();
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        // 9223372036854775808 is one past INT64_MAX and would turn negative in the cast; it reads
        // as absent instead.
        return v <= static_cast<std::uint64_t>(INT64_MAX) ? std::optional<std::int64_t>(static_cast<std::int64_t>(v))
                                                          : std::nullopt;
    }
    if (it->is_number_float()) {
        const double v = it->get<double>();
        // The bound is 2^63, the first double too large for int64; NaN and infinities are refused
        // as well.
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
    // The task may run after the store is gone; the weak pointer then drops the completion instead
    // of keeping the store alive.
    auto weak = weak_from_this();
    m_options.post([weak, done = std::move(done), ok] {
        if (weak.lock())
            done(ok);
    });
}

// Call only after m_data has been edited: were the generation raised first, the worker could write
// the old members and count the new change as done.
void PreferencesStore::changed(Done done)
{
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_mutex);
        generation = ++m_requested;
        m_lastChangeMicros = clock::now().time_since_epoch().count();
        // Zero means nothing is unsaved. If changes 5, 6 and 7 come before any is written,
        // generation 5 and its time stay.
        if (m_firstUnsavedGeneration == 0) {
            m_firstUnsavedGeneration = generation;
            m_firstUnsavedMicros = m_lastChangeMicros;
            m_unsavedSince = m_firstUnsavedMicros;
        }
    }
    m_pending.push_back(Pending{generation, std::move(done)});
    m_wake.notify_all();
}

void PreferencesStore::setInt(const std::string &key, std::int64_t value, Done done)
{
    if (!acceptsChanges())
        return report(std::move(done), false);
    {
        std::lock_guard lock(m_mutex);
        m_data[m_options.prefix + key] = value;
        // Otherwise the old spelling, say 1E2, could be written back in place of the new value.
        m_asRead.erase(m_options.prefix + key);
    }
    // Makes canPutBack() false for any replacement made before this change.
    ++m_changes;
    changed(std::move(done));
}

void PreferencesStore::setString(const std::string &key, std::string value, Done done)
{
    if (!acceptsChanges())
        return report(std::move(done), false);
    {
        std::lock_guard lock(m_mutex);
        m_data[m_options.prefix + key] = std::move(value);
        m_asRead.erase(m_options.prefix + key);
    }
    ++m_changes;
    changed(std::move(done));
}

void PreferencesStore::remove(const std::string &key, Done done)
{
    if (!acceptsChanges())
        return report(std::move(done), false);
    {
        std::lock_guard lock(m_mutex);
        // Removing an absent key alters no member, yet still counts as a change below.
        m_data.erase(m_options.prefix + key);
        m_asRead.erase(m_options.prefix + key);
    }
    ++m_changes;
    changed(std::move(done));
}

void PreferencesStore::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    {
        std::lock_guard lock(m_mutex);
        m_sweepAllowed = !readOnly;
    }
    // What was shown may have been changed by the other writer meanwhile.
    if (!readOnly && (m_state == State::Open || m_state == State::Failed)) {
        readAgain();
        return;
    }
    // acceptsChanges() may have changed although m_state has not, so setState() would not tell the
    // listeners.
    for (const auto &listener : m_openStateListeners)
        listener();
}

void PreferencesStore::saveCopy(std::filesystem::path path, std::function<void(const CopyResult &)> done, bool replace)
{
    {
        std::lock_guard lock(m_mutex);
        m_copies.push_back(CopyRequest{std::move(path),
                                       std::make_shared<std::function<void(const CopyResult &)>>(std::move(done)),
                                       replace});
    }
    m_wake.notify_all();
}

bool PreferencesStore::ownsPath(const std::filesystem::path &path) const
{
    std::filesystem::path folder;
    {
        std::lock_guard lock(m_mutex);
        // Copied so that the file system is asked without holding the lock.
        folder = m_folder;
    }
    if (folder.empty())
        return false;
    if (liesInFolder(path, folder) || sameFile(path, folder / pathFromUtf8(m_options.fileName)))
        return true;
    return m_options.spareNoteFolder && liesInFolder(path, m_options.spareNoteFolder());
}

void PreferencesStore::whenWritten(Done done)
{
    if (m_pending.empty())
        return report(std::move(done), m_health.state != Health::State::WritesFailing);
    std::uint64_t newest = 0;
    {
        std::lock_guard lock(m_mutex);
        newest = m_requested;
    }
    // Reuses the newest generation without raising it, so waiting asks for no further write.
    m_pending.push_back(Pending{newest, std::move(done)});
}

void PreferencesStore::flush()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock,
                [this] {
        // m_written counts generations finished with, failed ones included, so a failing disk does
        // not block this forever.
        return !m_busy && !m_openRequested && m_written >= m_requested && m_copies.empty() && m_backupReads.empty() &&
               m_keepRequests.empty();
    });
}

bool PreferencesStore::waitForRead(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    // Gives the condition's value when time runs out, so an answer just in time still counts.
    return m_idle.wait_for(lock, limit, [this] { return !m_busy && !m_openRequested; });
}

} // namespace qc::prefs
