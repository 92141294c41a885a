// Taking members out and putting them back in their places, for undo.

#include "preferences_store.h"

#include <algorithm>

namespace qc::prefs {

// A key with no member still gets an entry, with an empty value, so that restore() takes out
// whatever was added under that name since. Positions count all members, not just the listed ones.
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
            // fileText() prefers a kept text to the member's value, so an entry left in m_asRead
            // would put outdated text in the file instead of the restored value.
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
        // Starting from an object rather than null keeps the store an empty object when no member
        // is left.
        nlohmann::ordered_json rebuilt = nlohmann::ordered_json::object();
        std::size_t next = 0;
        for (auto it = m_data.begin(); it != m_data.end(); ++it) {
            // The size of rebuilt is the position the next member will take. With A, B, C, D and a
            // snapshot of B (1) and D (3), A goes in first, B follows at size 1, then C.
            for (; next < present.size() && present[next]->position <= rebuilt.size(); ++next)
                rebuilt[present[next]->member] = *present[next]->value;
            rebuilt[it.key()] = std::move(*it);
        }
        // Members that stood behind all the remaining ones, like D at position 3 above, are still
        // waiting here.
        for (; next < present.size(); ++next)
            rebuilt[present[next]->member] = *present[next]->value;
        m_data = std::move(rebuilt);
    }
    ++m_changes;
    changed(std::move(done));
}

} // namespace qc::prefs
