#pragma once

#include <memory>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "counter_state.h"
#include "data_file_status.h"
#include "qada_estimate_value.h"

#include "prayer_analytics_service.h"

// The counters as the interface sees them. Counts cross into QML as text (a
// JavaScript number is exact only to 2^53); the rules live in CounterState.
class MyAppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList prayerNames READ prayerNames CONSTANT)
    Q_PROPERTY(QStringList countTexts READ countTexts NOTIFY changed)
    Q_PROPERTY(QList<bool> markable READ markable NOTIFY changed)
    Q_PROPERTY(QString daysRemainingText READ daysRemainingText NOTIFY changed)
    // The sum of all counts, whatever their names (saturating).
    Q_PROPERTY(QString totalRemainingText READ totalRemainingText NOTIFY changed)
    // Whether changes reach the disk, for the home screen's banner.
    Q_PROPERTY(DataFileStatus *dataFile READ dataFile CONSTANT)

public:
    explicit MyAppState(QObject *parent = nullptr);
    MyAppState(std::shared_ptr<qc::prefs::PreferencesStore> store, QObject *parent = nullptr);

    // The five names in card order.
    static QStringList prayerNames();
    // The count of each of prayerNames(), looked up by name (a missing name reads 0).
    QStringList countTexts() const;
    // Whether each of prayerNames() has a count above 0.
    QList<bool> markable() const;
    QString daysRemainingText() const;
    QString totalRemainingText() const;

    Q_INVOKABLE QString countText(const QString &name) const;
    Q_INVOKABLE void markPrayerDone(const QString &name, PrayerAnalyticsService *analytics);
    // The manual entry: sets every count when the text is a whole number above 0.
    Q_INVOKABLE bool setDaysRemainingFromText(const QString &text);
    Q_INVOKABLE void applyQadaEstimate(const QadaEstimateValue &estimate);
    void setDaysRemaining(qint64 days);

    const qc::CounterState &core() const { return m_core; }
    DataFileStatus *dataFile() const { return m_dataFile; }

signals:
    void changed();

private:
    qc::CounterState m_core;
    DataFileStatus *m_dataFile;
};
