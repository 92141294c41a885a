#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "analytics_figures.h"
#include "clock.h"
#include "prayer_analytics_service.h"

// The figures of the monthly statistics card for one selected month. The
// selection starts at the present instant (the clock's reading when the object
// is made) and moves to 00:00 on the 1st of a month with every step or pick.
// The figures follow the service's notifications and the selection; counts
// cross into QML as text.
class MonthlyAnalytics : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(PrayerAnalyticsService *service READ service WRITE setService NOTIFY serviceChanged)
    // The selected instant as local date-time text ("2024-03-01T00:00:00.000").
    Q_PROPERTY(QString selectedMonth READ selectedMonth NOTIFY selectedMonthChanged)
    Q_PROPERTY(int year READ year NOTIFY selectedMonthChanged)
    Q_PROPERTY(int month READ month NOTIFY selectedMonthChanged)
    // "March 2024" and "Mar 2024".
    Q_PROPERTY(QString title READ title NOTIFY selectedMonthChanged)
    Q_PROPERTY(QString shortTitle READ shortTitle NOTIFY selectedMonthChanged)
    Q_PROPERTY(QStringList prayerNames READ prayerNames CONSTANT)
    Q_PROPERTY(QStringList countTexts READ countTexts NOTIFY figuresChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY figuresChanged)
    Q_PROPERTY(double completionPercent READ completionPercent NOTIFY figuresChanged)
    Q_PROPERTY(QString bestPrayer READ bestPrayer NOTIFY figuresChanged)
    // Whether the selection is not after the present instant, read whenever the
    // figures change: true on the current month, false one month ahead.
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY figuresChanged)

public:
    explicit MonthlyAnalytics(QObject *parent = nullptr);

    PrayerAnalyticsService *service() const { return m_service; }
    void setService(PrayerAnalyticsService *service);

    QString selectedMonth() const;
    int year() const;
    int month() const { return m_month.month; }
    QString title() const;
    QString shortTitle() const;
    static QStringList prayerNames();
    QStringList countTexts() const;
    QString totalText() const;
    double completionPercent() const { return m_figures.completionPercent; }
    // The name of the prayer made up most this month, as shown; "None" when none was.
    QString bestPrayer() const;
    bool nextEnabled() const;

    Q_INVOKABLE void showPreviousMonth();
    // Does nothing while nextEnabled is false.
    Q_INVOKABLE void showNextMonth();
    // The month of a picked date; the day does not matter.
    Q_INVOKABLE void selectMonth(int year, int month);

    // Dates for the month picker as {year, month, day}: the selected date, the
    // first date it offers (1 January 2020), and today by a fresh reading of
    // the clock.
    Q_INVOKABLE QVariantMap selectedDate() const;
    Q_INVOKABLE static QVariantMap earliestPickableDate();
    Q_INVOKABLE static QVariantMap today();

    void classBegin() override;
    void componentComplete() override;

signals:
    void serviceChanged();
    void selectedMonthChanged();
    void figuresChanged();

private:
    QString monthTitle(QLocale::FormatType form) const;
    void select(qc::YearMonth month);
    void refresh();

    QPointer<PrayerAnalyticsService> m_service;
    QMetaObject::Connection m_serviceConnection;
    qc::Instant m_selected;
    qc::YearMonth m_month;
    qc::MonthFigures m_figures;
    bool m_complete = true;
};
