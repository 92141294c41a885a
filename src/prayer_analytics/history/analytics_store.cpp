#include "analytics_store.h"

#include "clock.h"

#include <utility>

namespace qc {

AnalyticsStore::AnalyticsStore(std::shared_ptr<prefs::PreferencesStore> store, Notify notify)
    : m_store(std::move(store))
    , m_notify(std::move(notify))
{
    // Loaded afresh after a retry or a restore: nothing of the history held
    // before stays, and a clear still finishing leaves the new one alone.
    m_store->onReload([this, alive = m_lifetime.guard()] {
        if (alive.expired())
            return;
        ++m_undoGeneration;
        m_history = AnalyticsHistory{};
        m_setAside = SetAside::None;
        loadStats();
    });
}

namespace {

// The one preload waiting for its first model (interface thread only).
struct Preload {
    std::weak_ptr<prefs::PreferencesStore> store;
    std::vector<std::string> names;
    bool finished = false;
    bool opened = false;
    AnalyticsStore::Stored stored;
    std::function<void(bool opened, AnalyticsStore::Stored stored)> taker;
};

std::shared_ptr<Preload> &pendingPreload()
{
    static std::shared_ptr<Preload> preload;
    return preload;
}

} // namespace

std::vector<std::string> AnalyticsStore::prayerNames(const AnalyticsHistory &history)
{
    std::vector<std::string> names;
    for (const auto &[name, counts] : history.monthlyCounts)
        names.push_back(name);
    return names;
}

AnalyticsStore::Stored AnalyticsStore::readStored(const std::vector<std::string> &names,
                                                  const prefs::PreferencesStore::View &view)
{
    Stored stored;
    // A text that does not come back as it stands once parsed would lose or
    // change something at the next write; so would a value of another type.
    auto text = [&](const std::string &key) -> std::string_view {
        const auto *value = view.find(key);
        if (!value)
            return {};
        if (!value->is_string()) {
            stored.lossy = true;
            return {};
        }
        return value->get_ref<const std::string &>();
    };
    for (const auto &name : names) {
        const std::string_view months = text(prayerKey(name));
        stored.months.push_back(parseMonthCountsText(months));
        if (!months.empty() && (!stored.months.back() || monthCountsText(*stored.months.back()) != months))
            stored.lossy = true;
    }
    const std::string_view daily = text(kDailyKey);
    stored.daily = parseDailyTotalsText(daily);
    if (!daily.empty() && (!stored.daily || dailyTotalsText(*stored.daily) != daily))
        stored.lossy = true;
    return stored;
}

void AnalyticsStore::applyStored(const std::vector<std::string> &names, Stored stored)
{
    // An empty text leaves its map as it is.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (stored.months[i])
            m_history.monthlyCounts.set(names[i], std::move(*stored.months[i]));
    }
    if (stored.daily)
        m_history.dailyTotals = std::move(*stored.daily);
    m_setAside = stored.lossy ? SetAside::Due : SetAside::None;
    m_notify();
    keepSetAside();
}

void AnalyticsStore::keepSetAside()
{
    if (m_setAside != SetAside::Due || !m_store->acceptsChanges())
        return;
    m_setAside = SetAside::Asked;
    // The copy holds the texts as they stand now, whatever is written after.
    m_store->keepCopyBeforeChange("history", [this, alive = m_lifetime.guard()](std::optional<std::string> keptAs) {
        if (alive.expired() || m_setAside != SetAside::Asked)
            return;
        if (!keptAs) {
            m_setAside = SetAside::Due; // tried again before the next write
            return;
        }
        m_setAside = SetAside::None;
        // Written as read, so that the next start finds nothing to set aside.
        saveStats({});
        if (m_setAsideListener)
            m_setAsideListener(*keptAs);
    });
}

void AnalyticsStore::preload(const std::shared_ptr<prefs::PreferencesStore> &store)
{
    auto preload = std::make_shared<Preload>();
    preload->store = store;
    preload->names = prayerNames(AnalyticsHistory{});
    pendingPreload() = preload;
    store->whenOpen<Stored>(
        [names = preload->names](const prefs::PreferencesStore::View &view) { return readStored(names, view); },
        [preload](bool opened, Stored stored) {
            preload->finished = true;
            if (preload->taker) {
                preload->taker(opened, std::move(stored));
                return;
            }
            preload->opened = opened;
            preload->stored = std::move(stored);
        });
}

void AnalyticsStore::loadStats()
{
    const std::vector<std::string> names = prayerNames(m_history);
    auto apply = [this, names, alive = m_lifetime.guard()](bool opened, Stored stored) {
        if (!alive.expired() && opened)
            applyStored(names, std::move(stored));
    };

    // The first load on a preloaded store takes what the preload parsed; a
    // file that could not be read is read afresh.
    std::shared_ptr<Preload> preload = std::exchange(pendingPreload(), nullptr);
    if (preload && preload->store.lock() == m_store && preload->names == names
        && (!preload->finished || preload->opened)) {
        if (preload->finished)
            apply(preload->opened, std::move(preload->stored));
        else
            preload->taker = std::move(apply);
        return;
    }

    // What the six texts hold, read where the file was read: a century of days
    // is parsed off the interface thread when asked for before the read.
    m_store->whenOpen<Stored>(
        [names](const prefs::PreferencesStore::View &view) { return readStored(names, view); }, std::move(apply));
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
        // Nothing the reading left out is written over before its copy is asked for.
        keepSetAside();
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

bool AnalyticsStore::clearAllData()
{
    if (!m_store->acceptsChanges())
        return false;
    m_store->keepCopyBeforeChange("clear"); // holds whatever the reading left out, too
    m_setAside = SetAside::None;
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
    return true;
}

} // namespace qc
