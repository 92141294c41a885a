#include "prayer_analytics_service.h"

#include "app_store.h"
#include "numbers.h"

PrayerAnalyticsService::PrayerAnalyticsService(QObject *parent)
    : PrayerAnalyticsService(qc::appPreferencesStore(), parent)
{
}

PrayerAnalyticsService::PrayerAnalyticsService(std::shared_ptr<qc::prefs::PreferencesStore> store, QObject *parent)
    : QObject(parent)
    , m_core(std::move(store), [this] {
        ++m_revision;
        emit changed();
    })
{
}

void PrayerAnalyticsService::loadStats()
{
    m_core.loadStats();
}

void PrayerAnalyticsService::recordCompletedPrayer(const QString &name)
{
    m_core.recordCompletedPrayer(name.toStdString());
}

void PrayerAnalyticsService::clearAllData()
{
    m_core.clearAllData();
}

QString PrayerAnalyticsService::prayerCountForMonthText(const QString &name, int year, int month) const
{
    const auto *counts = history().monthlyCounts.find(name.toStdString());
    const std::int64_t count = counts ? counts->valueOr(static_cast<std::int64_t>(year) * 100 + month, 0) : 0;
    return QString::number(static_cast<qlonglong>(count));
}

QString PrayerAnalyticsService::totalAllTimeText() const
{
    std::int64_t total = 0;
    for (const auto &[date, count] : history().dailyTotals)
        total = qc::saturatingAdd(total, count);
    return QString::number(static_cast<qlonglong>(total));
}
