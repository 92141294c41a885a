/*
 * Holds the counts and the days figure in memory and writes them through to the preferences store.
 * A change first asks acceptsChanges, then updates the members, starts the save and notifies; the
 * changes that overwrite counts by hand or estimate also ask for a copy of the file first.
 * Callbacks given to the store carry a lifetime guard and test it before touching the object,
 * since they may run after it is gone.
 */
#include "counter_state.h"

#include "numbers.h"

namespace qc {

// The notify function is called without a test, so it must not be empty.
CounterState::CounterState(std::shared_ptr<prefs::PreferencesStore> store, Notify notify)
    : m_store(std::move(store))
    , m_notify(std::move(notify))
{
    loadPreferences();
    // A data file that could not be read and now can: show what it holds.
    m_store->onReload([this, alive = m_lifetime.guard()] {
        if (!alive.expired())
            loadPreferences();
    });
}

void CounterState::restore(Saved saved)
{
    m_daysRemaining = saved.daysRemaining;
    m_prayerCounts = std::move(saved.prayerCounts);
    m_notify();
}

// These are the same entries savePreferences writes, so a snapshot of them covers a whole save.
std::vector<std::string> CounterState::storeKeys() const
{
    std::vector<std::string> keys{kDaysKey};
    for (const auto &[name, count] : m_prayerCounts)
        keys.push_back(countKey(name));
    return keys;
}

void CounterState::loadPreferences()
{
    m_store->whenOpen([this, alive = m_lifetime.guard()](bool opened) {
        // If the store did not open, the figures in memory stay as they are and nobody is
        // notified.
        if (alive.expired() || !opened)
            return;
        m_daysRemaining = m_store->getInt(kDaysKey).value_or(0);
        // Built apart because the loop walks m_prayerCounts for its names; an entry missing from
        // the store loads as 0.
        PrayerCountMap loaded;
        for (const auto &[name, count] : m_prayerCounts)
            loaded.set(name, m_store->getInt(countKey(name)).value_or(0));
        m_prayerCounts = std::move(loaded);
        m_notify();
    });
}

void CounterState::savePreferences(std::function<void()> done)
{
    // The members are read when this callback runs, not when the save is asked for, so a save that
    // waited writes the latest figures.
    m_store->whenOpen([this, alive = m_lifetime.guard(), done = std::move(done)](bool) mutable {
        if (alive.expired())
            return;
        // The days entry first, then the counts; all of them reach the disk in
        // one replacement, so a crash never leaves the days without the counts.
        const auto together = m_store->batch();
        m_store->setInt(kDaysKey, m_daysRemaining, [alive, done = std::move(done)](bool) {
            if (!alive.expired() && done)
                done();
        });
        for (const auto &[name, count] : m_prayerCounts)
            m_store->setInt(countKey(name), count);
    });
}

bool CounterState::markPrayerDone(const std::string &name, const std::function<void(const std::string &)> &record)
{
    // An unknown name counts 0 and is refused here, so no new entry can appear in the map.
    const std::int64_t count = countOf(name);
    if (count <= 0 || !acceptsChanges())
        return false;
    m_prayerCounts.set(name, count - 1);
    // The count and the completion's history reach the disk together.
    const auto together = m_store->batch();
    if (record)
        record(name);
    savePreferences();
    m_notify();
    return true;
}

bool CounterState::setDaysRemaining(std::int64_t days)
{
    if (!acceptsChanges())
        return false;
    m_store->keepCopyBeforeChange("manual-entry");
    m_daysRemaining = days;
    PrayerCountMap counts;
    // Each counter gets the number of days itself: 30 days set every count to 30.
    for (const auto &[name, count] : m_prayerCounts)
        counts.set(name, days);
    m_prayerCounts = std::move(counts);
    savePreferences();
    m_notify();
    return true;
}

bool CounterState::setPrayerCount(const std::string &name, std::int64_t count)
{
    if (!acceptsChanges() || !m_prayerCounts.find(name))
        return false;
    m_store->keepCopyBeforeChange("manual-entry");
    m_prayerCounts.set(name, count);
    savePreferences();
    m_notify();
    return true;
}

bool CounterState::applyQadaEstimate(const QadaEstimate &estimate)
{
    if (!acceptsChanges())
        return false;
    m_store->keepCopyBeforeChange("estimate");
    m_prayerCounts = estimate.prayerCounts;
    // A pace of 0 leaves the days figure alone and avoids dividing by it. The casts keep the part
    // day for ceilToInt: 100 prayers at 15 a day are 6.67, where integer division would give 6.
    if (estimate.dailyPace > 0)
        m_daysRemaining = ceilToInt(static_cast<double>(estimate.totalPrayers()) / static_cast<double>(estimate.dailyPace));
    savePreferences();
    m_notify();
    return true;
}

} // namespace qc
