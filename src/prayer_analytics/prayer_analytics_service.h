#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "analytics_store.h"
#include "data_file_status.h"
#include "undo_record.h"

// The completion history as the interface sees it. `revision` moves on every
// notification so that bindings reading the figures are evaluated again.
class PrayerAnalyticsService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // Whether the latest clear can be undone.
    Q_PROPERTY(bool canUndoClear READ canUndoClear NOTIFY undoChanged)
    // Whether the history can be changed now, and if not, why.
    Q_PROPERTY(DataFileStatus *dataFile READ dataFile CONSTANT)

public:
    explicit PrayerAnalyticsService(QObject *parent = nullptr);
    PrayerAnalyticsService(std::shared_ptr<qc::prefs::PreferencesStore> store, QObject *parent = nullptr);

    int revision() const { return m_revision; }
    const qc::AnalyticsHistory &history() const { return m_core.history(); }
    qc::AnalyticsStore &core() { return m_core; }
    DataFileStatus *dataFile() const { return m_dataFile.get(); }

    Q_INVOKABLE void loadStats();
    Q_INVOKABLE void recordCompletedPrayer(const QString &name);
    // Refused (false) while the data file has not been read or cannot be read.
    Q_INVOKABLE bool clearAllData();
    bool canUndoClear() const { return m_undoClear.has_value(); }
    // Puts back the history and its entries as they were before the latest clear.
    Q_INVOKABLE bool undoClear();

    // The figures of the statistics screens (analytics_metrics.h). Counts are
    // text, since QML's int is 32-bit; paces and months are doubles, positive
    // infinity where a goal cannot be reached. A figure that depends on the date
    // reads the clock once per call and measures everything from that reading.
    Q_INVOKABLE QString getPrayerCountForMonth(const QString &name, int year, int month) const;
    Q_INVOKABLE QString getTotalAllTimePrayers() const;
    Q_INVOKABLE double getAllTimeDailyAverage() const;
    Q_INVOKABLE double getPaceForLastDays(int days) const;
    Q_INVOKABLE double getPaceTrend() const;
    // `remainingText` is a decimal count (unreadable text reads as 0).
    Q_INVOKABLE double getCompletionEstimateInMonths(const QString &remainingText, double pace) const;
    // Against a target given as date-time text ("2026-06-12T10:00:00.000", local;
    // unreadable text stands for the present, which leaves no whole day).
    Q_INVOKABLE double getSuggestedDailyPace(const QString &remainingText, const QString &targetDateTimeText) const;
    // Against a target `secondsFromNow` after a reading of the clock; the pace is
    // then taken at a second reading, as getSuggestedDailyPace does.
    Q_INVOKABLE double getSuggestedDailyPaceForSpan(const QString &remainingText, double secondsFromNow) const;

    // The completions recorded so far plus `remainingText`, saturating: the whole
    // goal of the statistics dialog.
    Q_INVOKABLE QString totalGoalText(const QString &remainingText) const;

signals:
    void changed();
    void undoChanged();
    // Some of the stored history could not be read as it stood; the data file
    // as it was is kept among the copies, as `message` says (once).
    void historySetAside(const QString &message);

private:
    std::shared_ptr<qc::prefs::PreferencesStore> m_store;
    qc::AnalyticsStore m_core;
    std::shared_ptr<DataFileStatus> m_dataFile; // shared with all that use the same store
    std::optional<qc::UndoRecord> m_undoClear;
    int m_revision = 0;
};
