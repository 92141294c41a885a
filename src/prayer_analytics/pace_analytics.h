#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "analytics_figures.h"
#include "prayer_analytics_service.h"

// The figures of the goal and pace panel. The two totals are fixed by whoever
// opens the panel; everything else is asked of the service again each time it
// notifies: the paces of the last 7 and 30 days and of all time, the trend,
// the months to finish at each pace, and the daily paces that would finish in
// six months and in one year. Counts are text, as QML's int is 32-bit.
class PaceAnalytics : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(PrayerAnalyticsService *service READ service WRITE setService NOTIFY serviceChanged)
    // Decimal counts; unreadable text reads as 0.
    Q_PROPERTY(QString totalRemaining READ totalRemaining WRITE setTotalRemaining NOTIFY totalsChanged)
    Q_PROPERTY(QString totalGoal READ totalGoal WRITE setTotalGoal NOTIFY totalsChanged)

    Q_PROPERTY(QString completed READ completed NOTIFY totalsChanged)
    // Of the goal, 0 to 100 in the ordinary case; 0 for a goal of 0.
    Q_PROPERTY(double progressPercent READ progressPercent NOTIFY totalsChanged)
    Q_PROPERTY(bool goalReached READ goalReached NOTIFY totalsChanged)

    // For the last 7 days, the last 30 days and all time: {"daily", "weekly"}
    // per day on which prayers were made up, "activeDays" (how many such days
    // there were), and "kept", the rate actually kept over every day (of the
    // window; for all time, since the first recorded date).
    Q_PROPERTY(QVariantList paces READ paces NOTIFY figuresChanged)
    Q_PROPERTY(double trend READ trend NOTIFY figuresChanged)
    Q_PROPERTY(Trend trendKind READ trendKind NOTIFY figuresChanged)
    // For the same three paces, then for the rate kept since the first
    // recorded date: {"shown", "value", "inYears"}, shown only for a pace
    // above 0; the value in months, or in years from 12 months on.
    Q_PROPERTY(QVariantList estimates READ estimates NOTIFY figuresChanged)
    // Whether any of the three paces is above 0.
    Q_PROPERTY(bool hasEstimates READ hasEstimates NOTIFY figuresChanged)
    // To finish in six months, then in one year: {"pace", "tone": Tone}.
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY figuresChanged)

public:
    enum Tone {
        Blue = static_cast<int>(qc::Tone::Blue),
        Green = static_cast<int>(qc::Tone::Green),
        Orange = static_cast<int>(qc::Tone::Orange),
        Red = static_cast<int>(qc::Tone::Red),
    };
    Q_ENUM(Tone)

    enum Trend {
        Rising = static_cast<int>(qc::Trend::Rising),
        Steady = static_cast<int>(qc::Trend::Steady),
        Falling = static_cast<int>(qc::Trend::Falling),
    };
    Q_ENUM(Trend)

    enum PaceWindow {
        LastWeek = static_cast<int>(qc::PaceWindow::LastWeek),
        LastMonth = static_cast<int>(qc::PaceWindow::LastMonth),
        AllTime = static_cast<int>(qc::PaceWindow::AllTime),
    };
    Q_ENUM(PaceWindow)

    explicit PaceAnalytics(QObject *parent = nullptr);

    PrayerAnalyticsService *service() const { return m_service; }
    void setService(PrayerAnalyticsService *service);
    QString totalRemaining() const { return m_totalRemaining; }
    void setTotalRemaining(const QString &text);
    QString totalGoal() const { return m_totalGoal; }
    void setTotalGoal(const QString &text);

    QString completed() const;
    double progressPercent() const { return m_progress.percent; }
    bool goalReached() const;

    QVariantList paces() const { return m_paces; }
    double trend() const { return m_trend; }
    Trend trendKind() const { return static_cast<Trend>(qc::trendOf(m_trend)); }
    QVariantList estimates() const { return m_estimates; }
    bool hasEstimates() const { return m_hasEstimates; }
    QVariantList suggestions() const { return m_suggestions; }

    void classBegin() override;
    void componentComplete() override;

signals:
    void serviceChanged();
    void totalsChanged();
    void figuresChanged();

private:
    void updateTotals();
    void rebuild();

    QPointer<PrayerAnalyticsService> m_service;
    QMetaObject::Connection m_serviceConnection;
    QString m_totalRemaining = QStringLiteral("0");
    QString m_totalGoal = QStringLiteral("0");
    std::int64_t m_remaining = 0;
    qc::GoalProgress m_progress;

    QVariantList m_paces;
    double m_trend = 0.0;
    QVariantList m_estimates;
    bool m_hasEstimates = false;
    QVariantList m_suggestions;
    bool m_complete = true;
};
