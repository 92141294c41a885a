#pragma once

#include <optional>
#include <vector>

#include "analytics_store.h"
#include "counter_state.h"
#include "preferences_store.h"

namespace qc {

// Everything one user action changed, enough to put it all back exactly: the
// file's entries (their values, their places among the members, or their
// absence), the counters, and the history.
class UndoRecord {
public:
    // Taken just before a change of the counters; with `analytics`, before a
    // press, whose history entries are kept as well.
    static UndoRecord beforeCounters(const prefs::PreferencesStore &store, const CounterState &counters,
                                     const AnalyticsStore *analytics);
    // Taken just before the history is cleared.
    static UndoRecord beforeClear(const prefs::PreferencesStore &store, const AnalyticsStore &analytics);

    // Taken from a replacement of the whole contents (a restore): its undo
    // puts the whole previous file back, and every model loads afresh.
    static UndoRecord afterReplacement(prefs::PreferencesStore::Replaced replaced);

    // A press's completion, to be taken back from the day it was recorded on.
    void addCompletion(AnalyticsHistory::Completion completion) { m_completions.push_back(std::move(completion)); }
    std::size_t completions() const { return m_completions.size(); }

    // Whether undo() would put anything back: only into the same reading of
    // the file the record was taken from.
    bool applies(const prefs::PreferencesStore &store) const
    {
        return m_whole ? store.canPutBack(*m_whole) : store.canRestore(m_file);
    }
    // Puts everything back in one replacement of the file; each model tells
    // its observers once. Does nothing, and returns false, when the record does
    // not apply: it never removes what its action did not add.
    bool undo(prefs::PreferencesStore &store, CounterState *counters, AnalyticsStore *analytics) const;

private:
    prefs::PreferencesStore::Snapshot m_file;
    std::optional<prefs::PreferencesStore::Replaced> m_whole;
    std::optional<CounterState::Saved> m_counters;
    std::vector<AnalyticsHistory::Completion> m_completions;
    std::optional<AnalyticsHistory> m_history;
};

} // namespace qc
