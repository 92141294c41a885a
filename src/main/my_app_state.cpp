#include "my_app_state.h"

#include "app_store.h"
#include "numbers.h"
#include "prayer_analytics_service.h"

MyAppState::MyAppState(QObject *parent)
    : MyAppState(qc::appPreferencesStore(), parent)
{
}

MyAppState::MyAppState(std::shared_ptr<qc::prefs::PreferencesStore> store, QObject *parent)
    : QObject(parent)
    , m_core(store, [this] { emit changed(); })
    , m_dataFile(new DataFileStatus(store, this))
{
}

QStringList MyAppState::prayerNames()
{
    QStringList names;
    for (const auto name : qc::kPrayerNames)
        names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    return names;
}

QStringList MyAppState::countTexts() const
{
    QStringList texts;
    for (const auto name : qc::kPrayerNames)
        texts << QString::number(static_cast<qlonglong>(m_core.countOf(std::string(name))));
    return texts;
}

QList<bool> MyAppState::markable() const
{
    QList<bool> flags;
    for (const auto name : qc::kPrayerNames)
        flags << (m_core.countOf(std::string(name)) > 0);
    return flags;
}

QString MyAppState::daysRemainingText() const
{
    return QString::number(static_cast<qlonglong>(m_core.daysRemaining()));
}

QString MyAppState::totalRemainingText() const
{
    return QString::number(static_cast<qlonglong>(qc::totalOf(m_core.prayerCounts())));
}

QString MyAppState::countText(const QString &name) const
{
    return QString::number(static_cast<qlonglong>(m_core.countOf(name.toStdString())));
}

void MyAppState::markPrayerDone(const QString &name, PrayerAnalyticsService *analytics)
{
    m_core.markPrayerDone(name.toStdString(), [analytics](const std::string &prayer) {
        if (analytics)
            analytics->recordCompletedPrayer(QString::fromStdString(prayer));
    });
}

bool MyAppState::setDaysRemainingFromText(const QString &text)
{
    const auto days = qc::parseInteger(text.toStdString());
    if (!days || *days <= 0)
        return false;
    setDaysRemaining(*days);
    return true;
}

void MyAppState::setDaysRemaining(qint64 days)
{
    m_core.setDaysRemaining(days);
}

void MyAppState::applyQadaEstimate(const QadaEstimateValue &estimate)
{
    if (const qc::QadaEstimate *e = estimate.get())
        m_core.applyQadaEstimate(*e);
}
