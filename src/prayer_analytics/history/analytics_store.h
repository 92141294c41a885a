#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics_history.h"
#include "lifetime.h"
#include "preferences_store.h"

namespace qc {

// Keeps the completion history in the preferences store: loads it, records a
// completion, writes every entry back in one replacement of the file, and clears it.
// Observers hear of a recording only after its save has finished.
class AnalyticsStore {
public:
    using Notify = std::function<void()>;

    AnalyticsStore(std::shared_ptr<prefs::PreferencesStore> store, Notify notify);

    const AnalyticsHistory &history() const { return m_history; }

    void loadStats();
    // Asks for the history of `store` to be parsed where the file is read,
    // before any model exists: the first loadStats() of a model on that store
    // takes what was parsed (or waits for it) instead of parsing again on its
    // own thread. Later loads read the store afresh. Call on the thread that
    // uses the store, right after it was opened.
    static void preload(const std::shared_ptr<prefs::PreferencesStore> &store);
    // Returns where the completion went, for taking it back.
    AnalyticsHistory::Completion recordCompletedPrayer(const std::string &name);
    void saveStats(std::function<void()> done);
    // Refused, changing nothing, until the store has read the file or while it
    // cannot be read (as every change is); returns whether it was done.
    bool clearAllData();

    // Some of the stored history could not be read as it stands (a part that
    // is not a day or a month with its count, a count that does not fit, a
    // date twice, a value that is not a text): what was read is used, and
    // before anything is written over those texts the file as it was is kept
    // among the store's copies. `listener` hears the copy's file name once it
    // is on disk (the history is then written as read, so this happens once).
    void onSetAside(std::function<void(const std::string &keptAs)> listener) { m_setAsideListener = std::move(listener); }

    // The store keys this history is kept under.
    std::vector<std::string> storeKeys() const;
    // Undo: memory only (the caller restores the store's entries), one notification.
    // Completions are taken back newest first.
    void takeBack(const std::vector<AnalyticsHistory::Completion> &completions);
    void restoreHistory(AnalyticsHistory history);

    static std::string prayerKey(const std::string &name) { return "analytics_" + name; }
    static constexpr const char *kDailyKey = "analytics_daily_totals";

    // What the six texts hold, parsed; an empty text is no value.
    struct Stored {
        std::vector<std::optional<MonthCounts>> months;
        std::optional<DailyTotals> daily;
        bool lossy = false; // a text would be written otherwise than it stands
    };

private:
    static std::vector<std::string> prayerNames(const AnalyticsHistory &history);
    static Stored readStored(const std::vector<std::string> &names, const prefs::PreferencesStore::View &view);
    void applyStored(const std::vector<std::string> &names, Stored stored);
    void keepSetAside();

    std::shared_ptr<prefs::PreferencesStore> m_store;
    Notify m_notify;
    AnalyticsHistory m_history;
    // Moves on with every undo, so that a clear still finishing does not empty
    // the history an undo has just put back.
    std::uint64_t m_undoGeneration = 0;
    // The history read leaves something out: None, Due (no copy yet), Asked.
    enum class SetAside { None, Due, Asked } m_setAside = SetAside::None;
    std::function<void(const std::string &)> m_setAsideListener;
    Lifetime m_lifetime;
};

} // namespace qc
