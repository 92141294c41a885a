/*
 * Captures state around a user's action and puts it back on request. beforeCounters and
 * beforeClear copy the state as it stands, so they must run ahead of the change; undo acts on
 * whichever members the maker filled.
 */
#include "undo_record.h"

namespace qc {

UndoRecord UndoRecord::beforeCounters(const prefs::PreferencesStore &store, const CounterState &counters,
                                      const AnalyticsStore *analytics)
{
    UndoRecord record;
    auto keys = counters.storeKeys();
    // Without analytics the record covers the counters' entries alone.
    if (analytics) {
        const auto history = analytics->storeKeys();
        keys.insert(keys.end(), history.begin(), history.end());
    }
    record.m_file = store.snapshot(keys);
    record.m_counters = counters.saved();
    return record;
}

UndoRecord UndoRecord::beforeClear(const prefs::PreferencesStore &store, const AnalyticsStore &analytics)
{
    UndoRecord record;
    record.m_file = store.snapshot(analytics.storeKeys());
    record.m_history = analytics.history();
    return record;
}

UndoRecord UndoRecord::afterReplacement(prefs::PreferencesStore::Replaced replaced)
{
    UndoRecord record;
    record.m_whole = std::move(replaced);
    return record;
}

bool UndoRecord::undo(prefs::PreferencesStore &store, CounterState *counters, AnalyticsStore *analytics) const
{
    if (!applies(store))
        return false;
    // The models hear of it from the store, as after a restore.
    if (m_whole)
        return store.putBack(*m_whole);
    // Held to the end of the function, so that writes the models start below join the restored
    // entries.
    const auto together = store.batch();
    store.restore(m_file);
    if (counters && m_counters)
        counters->restore(*m_counters);
    if (analytics && m_history)
        analytics->restoreHistory(*m_history);
    if (analytics && !m_completions.empty())
        analytics->takeBack(m_completions);
    return true;
}

} // namespace qc
