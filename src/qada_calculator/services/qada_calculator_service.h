#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "clock.h"
#include "prayer_consistency.h"
#include "qada_estimate_value.h"

// The calculator of one open calculator dialog. The rules are the functions of
// estimation_rules.h; this class reads the clock, converts what QML passes and
// keeps the latest estimate.
//
// Dates cross from QML as date-time text in the form of the estimate's metadata
// ("2020-01-01T00:00:00.000", optionally with microseconds): exact to the
// microsecond, in local time. localMidnightText() makes the text of a picked
// calendar day, nowDateTimeText() that of the present. Text that cannot be read
// stands for the present. Counts go back to QML as text (QML's int is 32-bit).
class QadaCalculatorService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QadaEstimateValue currentEstimate READ currentEstimate NOTIFY estimateChanged)

public:
    explicit QadaCalculatorService(QObject *parent = nullptr);

    // The latest estimate of this instance; not valid before the first calculation.
    QadaEstimateValue currentEstimate() const { return m_currentEstimate; }

    // The quick form: `daysText` in decimal digits (unreadable or too long reads
    // as 0), `pace` prayers a day.
    Q_INVOKABLE QadaEstimateValue calculateQuickStart(const QString &daysText, int pace);
    QadaEstimateValue calculateQuickStart(qint64 days, qint64 pace);

    // The questionnaire: the period as date-time text, the weekly answers as up
    // to five numbers in prayer order (rounded to whole days), the selected years,
    // and the review's refinements: up to five adjustments in prayer order, each
    // the difference from the rules' figure, as text (64-bit) or a number.
    Q_INVOKABLE QadaEstimateValue calculateAdvanced(const QString &startDateTimeText, const QString &endDateTimeText,
                                                    bool attendedJumuah, const QVariantList &averageWeeklyPrayers,
                                                    const QVariantList &consistentRamadanYears, int pace,
                                                    const QVariantList &manualAdjustments = {});
    QadaEstimateValue calculateAdvanced(const qc::PrayerConsistency &consistency, qint64 pace);

    // The calendar years of the period, ascending, as ints.
    Q_INVOKABLE static QVariantList getYearsBetween(const QString &startDateTimeText, const QString &endDateTimeText);

    // The years whose Ramadan has days inside the period, ascending, as ints:
    // the years the Ramadan step offers.
    Q_INVOKABLE static QVariantList getRamadanYearsBetween(const QString &startDateTimeText,
                                                           const QString &endDateTimeText);
    // What the chosen Ramadans take off: {"daysText": their days inside the
    // period, "prayersText": the prayers that takes off the five counts
    // together, at the share the weekly answers leave}.
    Q_INVOKABLE static QVariantMap ramadanSummary(const QString &startDateTimeText, const QString &endDateTimeText,
                                                  const QVariantList &averageWeeklyPrayers,
                                                  const QVariantList &consistentRamadanYears);

    // The first step's summary: {"daysText": "366", "yearsText": "1.0", "potentialMissedText": "1830"}.
    Q_INVOKABLE static QVariantMap periodSummary(const QString &startDateTimeText, const QString &endDateTimeText);

    // The review, from the same record that calculateAdvanced builds:
    // {"totalDaysText", "totalYearsText", "prayerNames" (list), "countTexts" (list),
    //  "adjusted" (list: whether each row carries a refinement), "anyAdjusted",
    //  "totalText", "hasCompletion" (total above 0), "completionDaysText",
    //  "completionMonthsText" (one decimal)}.
    Q_INVOKABLE static QVariantMap reviewSummary(const QString &startDateTimeText, const QString &endDateTimeText,
                                                 bool attendedJumuah, const QVariantList &averageWeeklyPrayers,
                                                 const QVariantList &consistentRamadanYears, int pace,
                                                 const QVariantList &manualAdjustments = {});

    // A row of the review refined: the adjustment (as text) under which prayer
    // `index` counts `countText` + `step`, where `countText` is a whole number
    // as the manual entry reads it; a sum below 0 counts 0. An empty text when
    // `countText` is no whole number, is below 0, or `index` names no prayer.
    Q_INVOKABLE static QString adjustmentFor(const QString &startDateTimeText, const QString &endDateTimeText,
                                             bool attendedJumuah, const QVariantList &averageWeeklyPrayers,
                                             const QVariantList &consistentRamadanYears, int index,
                                             const QString &countText, int step = 0);

    // Date-time text of the present (the questionnaire's default end date).
    Q_INVOKABLE static QString nowDateTimeText();
    // Date-time text of 00:00 local time on a calendar day (a picked date), the
    // year taken within 1 to 9999.
    Q_INVOKABLE static QString localMidnightText(int year, int month, int day);
    // {"year", "month", "day"} of the local date of a date-time text, the form
    // the date picker takes.
    Q_INVOKABLE static QVariantMap dateFields(const QString &dateTimeText);
    // Whether the first moment lies after the second.
    Q_INVOKABLE static bool isLater(const QString &dateTimeText, const QString &otherDateTimeText);

signals:
    void estimateChanged();

private:
    static qc::PrayerConsistency _consistencyOf(const QString &startDateTimeText, const QString &endDateTimeText,
                                                bool attendedJumuah, const QVariantList &averageWeeklyPrayers,
                                                const QVariantList &consistentRamadanYears,
                                                const QVariantList &manualAdjustments, qc::Instant now);
    QadaEstimateValue _keep(qc::QadaEstimate estimate);

    QadaEstimateValue m_currentEstimate;
};
