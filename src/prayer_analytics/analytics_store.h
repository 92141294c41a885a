#pragma once

#include <functional>
#include <memory>
#include <string>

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
    void recordCompletedPrayer(const std::string &name);
    void saveStats(std::function<void()> done);
    void clearAllData();

    static std::string prayerKey(const std::string &name) { return "analytics_" + name; }
    static constexpr const char *kDailyKey = "analytics_daily_totals";

private:
    std::shared_ptr<prefs::PreferencesStore> m_store;
    Notify m_notify;
    AnalyticsHistory m_history;
    Lifetime m_lifetime;
};

} // namespace qc
