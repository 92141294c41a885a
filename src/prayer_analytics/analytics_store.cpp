#include "analytics_store.h"

#include "clock.h"

namespace qc {

AnalyticsStore::AnalyticsStore(std::shared_ptr<prefs::PreferencesStore> store, Notify notify)
    : m_store(std::move(store))
    , m_notify(std::move(notify))
{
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

void AnalyticsStore::recordCompletedPrayer(const std::string &name)
{
    m_history.record(name, clock::now());
    saveStats([this, alive = m_lifetime.guard()] {
        if (!alive.expired())
            m_notify();
    });
}

void AnalyticsStore::saveStats(std::function<void()> done)
{
    // Whether or not the store opened, every write is attempted; a store that
    // could not open refuses each one, and the caller goes on regardless.
    m_store->whenOpen([this, alive = m_lifetime.guard(), done = std::move(done)](bool) mutable {
        if (!alive.expired())
            saveFrom(0, std::move(done));
    });
}

void AnalyticsStore::saveFrom(std::size_t index, std::function<void()> done)
{
    auto next = [this, alive = m_lifetime.guard(), index, done](bool) mutable {
        if (!alive.expired())
            saveFrom(index + 1, std::move(done));
    };
    const auto &monthly = m_history.monthlyCounts;
    if (index < monthly.size()) {
        const auto &[name, counts] = monthly.entryAt(index);
        m_store->setString(prayerKey(name), monthCountsText(counts), std::move(next));
    } else if (index == monthly.size()) {
        m_store->setString(kDailyKey, dailyTotalsText(m_history.dailyTotals), std::move(next));
    } else if (done) {
        done();
    }
}

void AnalyticsStore::clearAllData()
{
    m_store->whenOpen([this, alive = m_lifetime.guard()](bool) {
        if (!alive.expired())
            clearFrom(0);
    });
}

void AnalyticsStore::clearFrom(std::size_t index)
{
    auto &monthly = m_history.monthlyCounts;
    if (index < monthly.size()) {
        const std::string name = monthly.entryAt(index).first;
        m_store->remove(prayerKey(name), [this, alive = m_lifetime.guard(), index, name](bool) {
            if (alive.expired())
                return;
            m_history.monthlyCounts.set(name, MonthCounts{});
            clearFrom(index + 1);
        });
    } else {
        m_store->remove(kDailyKey, [this, alive = m_lifetime.guard()](bool) {
            if (alive.expired())
                return;
            m_history.dailyTotals = DailyTotals{};
            m_notify();
        });
    }
}

} // namespace qc
