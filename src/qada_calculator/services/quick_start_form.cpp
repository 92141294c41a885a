/*
 * Derives days and pace from the typed texts and keeps both as 64-bit numbers. A setter that sees
 * a change stores it, emits its own signal, then has the days or the pace worked out again, which
 * signals only if the number moved. The displayed totals are computed on request from those two
 * numbers, and calculate() passes the same two to the service, so it never parses text itself.
 */
#include "quick_start_form.h"

#include <algorithm>

#include "estimation_rules.h"
#include "numbers.h"
#include "qada_calculator_service.h"

namespace {

constexpr qint64 kDefaultPace = 5;
constexpr qint64 kMinPace = 1;
constexpr qint64 kMaxPace = 20;
constexpr double kDaysPerYear = 365.25;
constexpr qint64 kPrayersPerDay = 5;

QString number(qint64 value)
{
    return QString::number(static_cast<qlonglong>(value));
}

} // namespace

QuickStartForm::QuickStartForm(QObject *parent)
    : QObject(parent)
{
}

void QuickStartForm::setNumberText(const QString &text)
{
    if (text == m_numberText)
        return;
    m_numberText = text;
    emit numberTextChanged();
    _onInputChanged();
}

void QuickStartForm::setSelectedUnit(int unit)
{
    // Normalizing comes before the comparison, so going from 0 to 7 counts as no change and emits
    // nothing.
    const int normalized = unit == 1 ? 1 : 0;
    if (normalized == m_selectedUnit)
        return;
    m_selectedUnit = normalized;
    emit selectedUnitChanged();
    _onInputChanged();
}

void QuickStartForm::setPaceText(const QString &text)
{
    if (text == m_paceText)
        return;
    m_paceText = text;
    emit paceTextChanged();
    _onPaceChanged();
}

QString QuickStartForm::totalDaysText() const
{
    return number(m_totalDays);
}

QString QuickStartForm::totalPrayersText() const
{
    // The typed number can be close to the 64-bit limit, where a plain multiplication by 5 would
    // overflow.
    return number(qc::saturatingMul(m_totalDays, kPrayersPerDay));
}

QString QuickStartForm::completionDaysText() const
{
    return number(qc::daysToFinish(qc::saturatingMul(m_totalDays, kPrayersPerDay), m_dailyPace));
}

qint64 QuickStartForm::daysFrom(const QString &numberText, int unit)
{
    const qint64 value = qc::parseDigits(qc::withAsciiDigits(numberText.toStdString())).value_or(0);
    // For example, 1 year gives 365.25 and so 365 days, while 2 years give 730.5 and so 731.
    if (unit == 1)
        return qc::roundHalfAwayFromZero(static_cast<double>(value) * kDaysPerYear);
    return value;
}

qint64 QuickStartForm::paceFrom(const QString &paceText)
{
    const qint64 value = qc::parseDigits(qc::withAsciiDigits(paceText.toStdString())).value_or(kDefaultPace);
    // A typed 0 becomes 1 and 50 becomes 20. The bounds also let dailyPace() narrow the value to
    // int without loss.
    return std::clamp(value, kMinPace, kMaxPace);
}

QadaEstimateValue QuickStartForm::calculate(QadaCalculatorService *service) const
{
    if (!service || m_totalDays <= 0)
        return {};
    return service->calculateQuickStart(m_totalDays, m_dailyPace);
}

void QuickStartForm::_onInputChanged()
{
    const qint64 days = daysFrom(m_numberText, m_selectedUnit);
    if (days == m_totalDays)
        return;
    m_totalDays = days;
    emit totalDaysChanged();
    // The completion figure depends on both days and pace, so both handlers emit this signal. The
    // new value is stored before any signal, since directly connected receivers read it back at
    // once.
    emit completionDaysChanged();
}

void QuickStartForm::_onPaceChanged()
{
    const qint64 pace = paceFrom(m_paceText);
    if (pace == m_dailyPace)
        return;
    m_dailyPace = pace;
    emit dailyPaceChanged();
    emit completionDaysChanged();
}
