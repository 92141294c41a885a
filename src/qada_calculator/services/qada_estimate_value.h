#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "qada_estimate.h"

// An estimate as the screens see it: an immutable value, with every figure
// already formatted in C++ so that 64-bit counts never pass through JavaScript.
class QadaEstimateValue {
    Q_GADGET
    QML_VALUE_TYPE(qadaEstimate)
    Q_PROPERTY(bool valid READ valid)
    Q_PROPERTY(QString calculationMethod READ calculationMethod)
    Q_PROPERTY(QString totalText READ totalText)
    Q_PROPERTY(QStringList prayerNames READ prayerNames)
    Q_PROPERTY(QStringList countTexts READ countTexts)
    Q_PROPERTY(QString dailyPaceText READ dailyPaceText)
    Q_PROPERTY(QString estimatedDaysText READ estimatedDaysText)
    Q_PROPERTY(QString targetDateText READ targetDateText)
    Q_PROPERTY(bool hasMetadata READ hasMetadata)
    Q_PROPERTY(QString calculatedAtText READ calculatedAtText)
    Q_PROPERTY(QString jsonText READ jsonText)

public:
    QadaEstimateValue() = default;
    explicit QadaEstimateValue(qc::QadaEstimate estimate);

    const qc::QadaEstimate *get() const { return m_estimate.get(); }

    bool valid() const { return m_estimate != nullptr; }
    QString calculationMethod() const;
    QString totalText() const;
    QStringList prayerNames() const;
    QStringList countTexts() const;
    QString dailyPaceText() const;
    QString estimatedDaysText() const;
    // Day/month/year of the completion date, without leading zeros (5/3/2026).
    QString targetDateText() const;
    bool hasMetadata() const;
    // "2026-03-05 14:07:09" from the "calculatedAt" entry, or "Unknown".
    QString calculatedAtText() const;
    QString jsonText() const;

    friend bool operator==(const QadaEstimateValue &a, const QadaEstimateValue &b) { return a.m_estimate == b.m_estimate; }

private:
    std::shared_ptr<const qc::QadaEstimate> m_estimate;
};
