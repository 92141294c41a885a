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
    m_store->whenOpen([this, alive = m_lifetime.guard()](bool opened) {
        if (alive.expired() || !opened)
            return;
        auto &monthly = m_history.monthlyCounts;
        for (std::size_t i = 0; i < monthly.size(); ++i) {
            const std::string name = monthly.entryAt(i).first;
            if (auto parsed = parseMonthCountsText(m_store->getString(prayerKey(name)).value_or("")))
                monthly.set(name, std::move(*parsed));
        }
        if (auto parsed = parseDailyTotalsText(m_store->getString(kDailyKey).value_or("")))
            m_history.dailyTotals = std::move(*parsed);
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
