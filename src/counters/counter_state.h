#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "lifetime.h"
#include "prayers.h"
#include "preferences_store.h"
#include "qada_estimate.h"

namespace qc {

// The five qada counters and the days figure, kept in the preferences store.
// Every change is made in memory, the save is started, and observers are told
// at once: nothing waits for the disk.
class CounterState {
public:
    using Notify = std::function<void()>;

    // Starts loading from the store without waiting for it.
    CounterState(std::shared_ptr<prefs::PreferencesStore> store, Notify notify);

    std::int64_t daysRemaining() const { return m_daysRemaining; }
    const PrayerCountMap &prayerCounts() const { return m_prayerCounts; }
    // A name that is not in the map counts 0.
    std::int64_t countOf(const std::string &name) const { return m_prayerCounts.valueOr(name, 0); }

    // Whether the counts can be changed: only once the store has read the file,
    // and not while it cannot be read. Each change below is refused otherwise
    // and returns false, changing nothing.
    bool acceptsChanges() const { return m_store->acceptsChanges(); }

    // Lowers the prayer's count by one and hands the completion to `record`,
    // unless the count is already 0 or below. Returns whether anything changed.
    bool markPrayerDone(const std::string &name, const std::function<void(const std::string &)> &record);
    bool setDaysRemaining(std::int64_t days);
    // One prayer's count set by hand; the others and the days figure stay.
    // Returns false, changing nothing, for a name that has no count or
    // before the file is read.
    bool setPrayerCount(const std::string &name, std::int64_t count);
    bool applyQadaEstimate(const QadaEstimate &estimate);

    // What an undo puts back: the days figure and the counts.
    struct Saved {
        std::int64_t daysRemaining = 0;
        PrayerCountMap prayerCounts;
    };
    Saved saved() const { return {m_daysRemaining, m_prayerCounts}; }
    // Undo: memory only (the caller restores the store's entries), one notification.
    void restore(Saved saved);
    // The store keys the counters are kept under.
    std::vector<std::string> storeKeys() const;

    void loadPreferences();
    // `done` runs once the days entry is written; the five counts are written
    // in the same replacement of the file.
    void savePreferences(std::function<void()> done = {});

    static constexpr const char *kDaysKey = "daysRemaining";
    // The counts take any 64-bit number that is not negative: the manual entry
    // and the estimate set no upper limit of their own.
    static constexpr std::int64_t kLargestCount = std::numeric_limits<std::int64_t>::max();
    static std::string countKey(const std::string &name) { return "prayer_" + name; }

private:
    std::shared_ptr<prefs::PreferencesStore> m_store;
    Notify m_notify;
    std::int64_t m_daysRemaining = 0;
    PrayerCountMap m_prayerCounts = uniformPrayerCounts(0);
    Lifetime m_lifetime;
};

} // namespace qc
