#include "analytics_store.h"

#include "clock.h"

namespace qc {

AnalyticsStore::AnalyticsStore(std::shared_ptr<prefs::PreferencesStore> store, Notify notify)
    : m_store(std::move(store))
    , m_notify(std::move(notify))
{
    m_store->onReload([this, alive = m_lifetime.guard()] {
        if (!alive.expired())
            loadStats();
    });
}

void AnalyticsStore::loadStats()
{
    // What the six texts hold, read where the file was read: a century of days
    // is parsed off the interface thread.
    struct Stored {
        std::vector<std::optional<MonthCounts>> months;
        std::optional<DailyTotals> daily;
    };
    std::vector<std::string> names;
    for (const auto &[name, counts] : m_history.monthlyCounts)
        names.push_back(name);
    m_store->whenOpen<Stored>(
        [names](const prefs::PreferencesStore::View &view) {
            Stored stored;
            for (const auto &name : names)
                stored.months.push_back(parseMonthCountsText(view.getString(prayerKey(name)).value_or("")));
            stored.daily = parseDailyTotalsText(view.getString(kDailyKey).value_or(""));
            return stored;
        },
        [this, names, alive = m_lifetime.guard()](bool opened, Stored stored) {
            if (alive.expired() || !opened)
                return;
            // An empty text leaves its map as it is.
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (stored.months[i])
                    m_history.monthlyCounts.set(names[i], std::move(*stored.months[i]));
            }
            if (stored.daily)
                m_history.dailyTotals = std::move(*stored.daily);
            m_notify();
        });
}

AnalyticsHistory::Completion AnalyticsStore::recordCompletedPrayer(const std::string &name)
{
    auto completion = m_history.record(name, clock::now());
    saveStats([this, alive = m_lifetime.guard()] {
        if (!alive.expired())
            m_notify();
    });
    return completion;
}

std::vector<std::string> AnalyticsStore::storeKeys() const
{
    std::vector<std::string> keys;
    for (const auto &[name, counts] : m_history.monthlyCounts)
        keys.push_back(prayerKey(name));
    keys.push_back(kDailyKey);
    return keys;
}

void AnalyticsStore::takeBack(const std::vector<AnalyticsHistory::Completion> &completions)
{
    ++m_undoGeneration;
    for (auto it = completions.rbegin(); it != completions.rend(); ++it)
        m_history.takeBack(*it);
    m_notify();
}

void AnalyticsStore::restoreHistory(AnalyticsHistory history)
{
    ++m_undoGeneration;
    m_history = std::move(history);
    m_notify();
}

void AnalyticsStore::saveStats(std::function<void()> done)
{
    // Whether or not the store opened, every write is attempted; a store that
    // could not open refuses each one, and the caller goes on regardless.
    m_store->whenOpen([this, alive = m_lifetime.guard(), done = std::move(done)](bool) mutable {
        if (alive.expired())
            return;
        // Every entry in one replacement of the file; `done` follows the last.
        const auto together = m_store->batch();
        for (const auto &[name, counts] : m_history.monthlyCounts)
            m_store->setString(prayerKey(name), monthCountsText(counts));
        m_store->setString(kDailyKey, dailyTotalsText(m_history.dailyTotals), [alive, done = std::move(done)](bool) {
            if (!alive.expired() && done)
                done();
        });
    });
}

void AnalyticsStore::clearAllData()
{
    m_store->whenOpen([this, alive = m_lifetime.guard()](bool) {
        if (alive.expired())
            return;
        // Every removal in one replacement; each map empties once its removal
        // is through, and observers hear of it after the last.
        const auto together = m_store->batch();
        const std::uint64_t generation = m_undoGeneration;
        for (std::size_t i = 0; i < m_history.monthlyCounts.size(); ++i) {
            const std::string name = m_history.monthlyCounts.entryAt(i).first;
            m_store->remove(prayerKey(name), [this, alive, name, generation](bool) {
                if (!alive.expired() && generation == m_undoGeneration)
                    m_history.monthlyCounts.set(name, MonthCounts{});
            });
        }
        m_store->remove(kDailyKey, [this, alive, generation](bool) {
            if (alive.expired() || generation != m_undoGeneration)
                return;
            m_history.dailyTotals = DailyTotals{};
            m_notify();
        });
    });
}

} // namespace qc
