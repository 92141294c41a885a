#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "analytics_store.h"

// The completion history as the interface sees it. `revision` moves on every
// notification so that bindings reading the figures are evaluated again.
class PrayerAnalyticsService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    explicit PrayerAnalyticsService(QObject *parent = nullptr);
    PrayerAnalyticsService(std::shared_ptr<qc::prefs::PreferencesStore> store, QObject *parent = nullptr);

    int revision() const { return m_revision; }
    const qc::AnalyticsHistory &history() const { return m_core.history(); }

    Q_INVOKABLE void loadStats();
    Q_INVOKABLE void recordCompletedPrayer(const QString &name);
    Q_INVOKABLE void clearAllData();

    // Completions of one prayer in one month, as text.
    Q_INVOKABLE QString prayerCountForMonthText(const QString &name, int year, int month) const;
    Q_INVOKABLE QString totalAllTimeText() const;

signals:
    void changed();

private:
    qc::AnalyticsStore m_core;
    int m_revision = 0;
};
