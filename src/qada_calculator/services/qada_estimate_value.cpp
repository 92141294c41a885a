/*
 * Turns one estimate into the texts a screen shows. The constructor moves the estimate into a
 * shared pointer to const, so copies of the value share it and equality compares that pointer, not
 * the figures. A default-constructed value holds no estimate, so each getter tests the pointer
 * first and falls back to empty text, "0", an empty list, false or "Unknown".
 */
#include "qada_estimate_value.h"

#include "local_time.h"

namespace {
QString number(std::int64_t value)
{
    return QString::number(static_cast<qlonglong>(value));
}
} // namespace

QadaEstimateValue::QadaEstimateValue(qc::QadaEstimate estimate)
    : m_estimate(std::make_shared<const qc::QadaEstimate>(std::move(estimate)))
{
}

QString QadaEstimateValue::calculationMethod() const
{
    return m_estimate ? QString::fromStdString(m_estimate->calculationMethod) : QString();
}

QString QadaEstimateValue::totalText() const
{
    return m_estimate ? number(m_estimate->totalPrayers()) : QStringLiteral("0");
}

QStringList QadaEstimateValue::prayerNames() const
{
    QStringList names;
    if (m_estimate) {
        for (const auto &[name, count] : m_estimate->prayerCounts)
            names << QString::fromStdString(name);
    }
    return names;
}

// Walks the same map as prayerNames(), so entry i here is the count for entry i there. Changing
// the order or skipping entries in just one of them would pair names with the wrong counts.
QStringList QadaEstimateValue::countTexts() const
{
    QStringList texts;
    if (m_estimate) {
        for (const auto &[name, count] : m_estimate->prayerCounts)
            texts << number(count);
    }
    return texts;
}

QString QadaEstimateValue::dailyPaceText() const
{
    return m_estimate ? number(m_estimate->dailyPace) : QStringLiteral("0");
}

QString QadaEstimateValue::estimatedDaysText() const
{
    return m_estimate ? number(m_estimate->estimatedDaysToComplete()) : QStringLiteral("0");
}

QString QadaEstimateValue::targetDateText() const
{
    if (!m_estimate)
        return {};
    const qc::LocalDateTime local = qc::toLocal(m_estimate->estimatedCompletionDate);
    return QStringLiteral("%1/%2/%3").arg(local.day).arg(local.month).arg(static_cast<qlonglong>(local.year));
}

bool QadaEstimateValue::hasMetadata() const
{
    return m_estimate && !m_estimate->metadata.empty();
}

QString QadaEstimateValue::calculatedAtText() const
{
    if (!m_estimate)
        return QStringLiteral("Unknown");
    const auto &metadata = m_estimate->metadata;
    const auto it = metadata.find("calculatedAt");
    // The type is checked before the read because get<std::string>() throws on any other JSON
    // type. A missing or non-string entry goes on to the parser as empty text.
    const std::string text = it != metadata.end() && it->is_string() ? it->get<std::string>() : std::string();
    const auto instant = qc::parseDateTimeText(text);
    if (!instant)
        return QStringLiteral("Unknown");
    const qc::LocalDateTime l = qc::toLocal(*instant);
    // Variadic arguments are not converted to fit the format, so the year is cast to match %lld.
    return QString::asprintf("%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(l.year), l.month, l.day, l.hour,
                             l.minute, l.second);
}

QString QadaEstimateValue::jsonText() const
{
    return m_estimate ? QString::fromStdString(m_estimate->toJson().dump()) : QString();
}
