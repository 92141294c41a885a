// What the store tells its listeners about the file: fine, unreadable, or
// writes failing (since when), and the completions of finished writes.

#include "preferences_store.h"

namespace qc::prefs {

void PreferencesStore::setHealth(Health health)
{
    if (health == m_health)
        return;
    m_health = std::move(health);
    for (const auto &listener : m_healthListeners)
        listener(m_health);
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
        if (m_firstUnsavedGeneration != 0 && upTo >= newest) {
            m_firstUnsavedGeneration = 0;
            std::lock_guard lock(m_mutex);
            m_unsavedSince = 0;
        }
        if (health.state == Health::State::WritesFailing)
            health = Health{Health::State::Fine, FailureKind::Other, false, false, {}, m_file, std::nullopt, std::nullopt};
    } else {
        health = Health{Health::State::WritesFailing, outcome.kind, false, outcome.noFolder, outcome.reason, m_file,
                        m_firstUnsavedGeneration != 0 ? std::optional<std::int64_t>(m_firstUnsavedMicros)
                                                       : m_health.unsavedSinceMicros,
                        std::nullopt};
    }
    setHealth(std::move(health));
    while (!m_pending.empty() && m_pending.front().generation <= upTo) {
        Done done = std::move(m_pending.front().done);
        m_pending.pop_front();
        if (done)
            done(ok);
    }
}

} // namespace qc::prefs
