/*
 * Puts the completion history and its statistics within reach of QML, holding the store, the
 * history core and at most one undo record. Changes go through the core, whose callback moves the
 * revision and emits the change signal, so bindings then ask for their figures again. The figures
 * are computed from the current history on each call and not cached here. Clearing leaves an undo
 * record behind, which lasts until it is used, replaced by a later clear, or dropped when the
 * store reloads.
 */
#include "prayer_analytics_service.h"

#include "analytics_metrics.h"
#include "app_store.h"
#include "local_time.h"
#include "numbers.h"
#include "ui_language.h"

#include <QPointer>

namespace {

// A written "0" and unreadable text give the same result, so callers cannot tell them apart.
std::int64_t remainingOf(const QString &text)
{
    return qc::parseInteger(text.toStdString()).value_or(0);
}

} // namespace

PrayerAnalyticsService::PrayerAnalyticsService(QObject *parent)
    : PrayerAnalyticsService(qc::appPreferencesStore(), parent)
{
}

PrayerAnalyticsService::PrayerAnalyticsService(std::shared_ptr<qc::prefs::PreferencesStore> store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_core(store, [this] {
        // Moved before the signal, so that a binding evaluated in response already reads the new
        // number.
        ++m_revision;
        emit changed();
    })
    , m_dataFile(DataFileStatus::of(store))
{
    m_core.onSetAside([this](const std::string &keptAs) {
        emit historySetAside(tr("Some of your history could not be read as it was stored and has been left out. "
                                "The data file as it was is kept among the automatic copies as %1.")
                                 .arg(UiLanguage::isolated(QString::fromStdString(keptAs))));
    });
    // An undo record belongs to the reading of the file it was taken from.
    store->onReload([self = QPointer<PrayerAnalyticsService>(this)] {
        // The store is shared and may outlive this object, hence the guarded pointer in place of a
        // bare `this`.
        if (self && self->m_undoClear) {
            self->m_undoClear.reset();
            emit self->undoChanged();
        }
    });
}

void PrayerAnalyticsService::loadStats()
{
    m_core.loadStats();
}

void PrayerAnalyticsService::recordCompletedPrayer(const QString &name)
{
    // The completion is dropped without a signal or a return value; the interface has to consult
    // `dataFile` to know.
    if (!m_store->acceptsChanges())
        return;
    m_core.recordCompletedPrayer(name.toStdString());
}

bool PrayerAnalyticsService::clearAllData()
{
    // Taken before the clear, while there is still a history to keep. If the clear is refused,
    // this record is discarded and an earlier one stays usable.
    auto record = qc::UndoRecord::beforeClear(*m_store, m_core);
    if (!m_core.clearAllData())
        return false;
    m_undoClear = std::move(record);
    emit undoChanged();
    return true;
}

bool PrayerAnalyticsService::undoClear()
{
    if (!m_undoClear)
        return false;
    const qc::UndoRecord record = std::move(*m_undoClear);
    // Emptied before the undo runs, so a reload during it finds no record to drop. The record is
    // spent even if the undo fails.
    m_undoClear.reset();
    const bool undone = record.undo(*m_store, nullptr, &m_core);
    emit undoChanged();
    return undone;
}

QString PrayerAnalyticsService::getPrayerCountForMonth(const QString &name, int year, int month) const
{
    const std::int64_t count = qc::getPrayerCountForMonth(history(), name.toStdString(), year, month);
    return QString::number(static_cast<qlonglong>(count));
}

QString PrayerAnalyticsService::getTotalAllTimePrayers() const
{
    return QString::number(static_cast<qlonglong>(qc::getTotalAllTimePrayers(history())));
}

double PrayerAnalyticsService::getAllTimeDailyAverage() const
{
    return qc::getAllTimeDailyAverage(history());
}

double PrayerAnalyticsService::getPaceForLastDays(int days) const
{
    // Without a day to look at, the clock is not read.
    if (days < 1)
        return 0.0;
    return qc::getPaceForLastDays(history(), days, qc::clock::now());
}

double PrayerAnalyticsService::getPaceTrend() const
{
    // The two halves read the clock each for themselves.
    const double recent = qc::getPaceForLastDays(history(), 7, qc::clock::now());
    // Positive when the last 7 days were faster than the range they are compared with, negative
    // when slower.
    return recent - qc::paceForDaysRange(history(), qc::clock::now());
}

double PrayerAnalyticsService::getCompletionEstimateInMonths(const QString &remainingText, double pace) const
{
    return qc::getCompletionEstimateInMonths(remainingOf(remainingText), pace);
}

double PrayerAnalyticsService::getSuggestedDailyPace(const QString &remainingText,
                                                     const QString &targetDateTimeText) const
{
    const qc::Instant now = qc::clock::now();
    const qc::Instant target = qc::parseDateTimeText(targetDateTimeText.toStdString()).value_or(now);
    return qc::getSuggestedDailyPace(remainingOf(remainingText), target, now);
}

double PrayerAnalyticsService::getSuggestedDailyPaceForSpan(const QString &remainingText, double secondsFromNow) const
{
    const qc::Instant reading = qc::clock::now();
    // Seconds become whole microseconds, so 1.5 gives 1,500,000; the sum below saturates rather
    // than overflowing.
    const std::int64_t span = qc::roundHalfAwayFromZero(secondsFromNow * 1e6);
    const qc::Instant target(qc::Micros(qc::saturatingAdd(reading.time_since_epoch().count(), span)));
    return qc::getSuggestedDailyPace(remainingOf(remainingText), target, qc::clock::now());
}

QString PrayerAnalyticsService::totalGoalText(const QString &remainingText) const
{
    // With 1200 completions recorded, "300" gives "1500", and unreadable text gives "1200".
    const std::int64_t goal = qc::saturatingAdd(qc::getTotalAllTimePrayers(history()), remainingOf(remainingText));
    return QString::number(static_cast<qlonglong>(goal));
}
