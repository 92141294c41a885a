/*
 * Keeps the days remaining and the count per prayer in memory and copies them to the preferences
 * store. Each mutator changes memory, starts a save and then notifies, without waiting for the
 * save to complete. Store callbacks carry a lifetime guard and do nothing once this object is
 * gone.
 */
#include "counter_state.h"

#include "numbers.h"

namespace qc {

CounterState::CounterState(std::shared_ptr<prefs::PreferencesStore> store, Notify notify)
    : m_store(std::move(store))
    , m_notify(std::move(notify))
{
    loadPreferences();
}

void CounterState::loadPreferences()
{
    m_store->whenOpen([this, alive = m_lifetime.guard()](bool opened) {
        if (alive.expired() || !opened)
            return;
        m_daysRemaining = m_store->getInt(kDaysKey).value_or(0);
        PrayerCountMap loaded;
        // Only names already in the map are looked up; one without a stored entry becomes 0.
        for (const auto &[name, count] : m_prayerCounts)
            loaded.set(name, m_store->getInt(countKey(name)).value_or(0));
        m_prayerCounts = std::move(loaded);
        m_notify();
    });
}

void CounterState::savePreferences(std::function<void()> done)
{
    m_store->whenOpen([this, alive = m_lifetime.guard(), done = std::move(done)](bool) mutable {
        if (alive.expired())
            return;
        m_store->setInt(kDaysKey, m_daysRemaining, [this, alive, done = std::move(done)](bool) {
            if (alive.expired())
                return;
            // The counts as they stand now, after the days entry is on disk.
            for (const auto &[name, count] : m_prayerCounts)
                m_store->setInt(countKey(name), count);
            // Runs after the counts were passed to the store, without waiting for their own
            // completions.
            if (done)
                done();
        });
    });
}

bool CounterState::markPrayerDone(const std::string &name, const std::function<void(const std::string &)> &record)
{
    const std::int64_t count = countOf(name);
    // Zero is the floor: nothing is recorded, saved or notified.
    if (count <= 0)
        return false;
    m_prayerCounts.set(name, count - 1);
    if (record)
        record(name);
    savePreferences();
    m_notify();
    return true;
}

void CounterState::setDaysRemaining(std::int64_t days)
{
    m_daysRemaining = days;
    PrayerCountMap counts;
    for (const auto &[name, count] : m_prayerCounts)
        counts.set(name, days);
    m_prayerCounts = std::move(counts);
    savePreferences();
    m_notify();
}

void CounterState::applyQadaEstimate(const QadaEstimate &estimate)
{
    m_prayerCounts = estimate.prayerCounts;
    // A partial day counts as a whole one: 10 prayers at a pace of 3 give 3.33, so 4 days. A pace
    // of 0 keeps the old value.
    if (estimate.dailyPace > 0)
        m_daysRemaining = ceilToInt(static_cast<double>(estimate.totalPrayers()) / static_cast<double>(estimate.dailyPace));
    savePreferences();
    m_notify();
}

} // namespace qc
