/*
 * Connects the QML dialog to the calculation rules: date-time texts and variant lists come in, are
 * turned into instants and numbers, go through a rule, and come back as an estimate, a list or a
 * map of texts. The methods that need the questionnaire's answers build their record in
 * _consistencyOf, so the Ramadan summary, the review and the estimate read the same answers alike.
 * The calculate methods end in _keep, which stores the estimate and announces it. The other
 * questions QML asks are answered by static methods, which need no earlier call and leave the
 * stored estimate alone.
 */
#include "qada_calculator_service.h"

#include <algorithm>

#include <QMetaType>
#include <QStringList>

#include "estimation_rules.h"
#include "local_time.h"
#include "numbers.h"

namespace {

QString number(std::int64_t value)
{
    return QString::number(static_cast<qlonglong>(value));
}

// Callers with two dates pass the same fallback for both, so two unreadable texts give one and the
// same moment rather than two readings of the clock.
qc::Instant instantOf(const QString &dateTimeText, qc::Instant fallback)
{
    return qc::parseDateTimeText(dateTimeText.toStdString()).value_or(fallback);
}

// A whole number from QML: integers as they are, JavaScript numbers rounded.
std::int64_t wholeNumberOf(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return value.toLongLong();
    default:
        return qc::roundHalfAwayFromZero(value.toDouble());
    }
}

} // namespace

QadaCalculatorService::QadaCalculatorService(QObject *parent)
    : QObject(parent)
{
}

QadaEstimateValue QadaCalculatorService::calculateQuickStart(const QString &daysText, int pace)
{
    // Unreadable text still leads to a calculation, for 0 days, and its result replaces the stored
    // estimate.
    return calculateQuickStart(qc::parseDigits(qc::withAsciiDigits(daysText.toStdString())).value_or(0), static_cast<qint64>(pace));
}

QadaEstimateValue QadaCalculatorService::calculateQuickStart(qint64 days, qint64 pace)
{
    return _keep(qc::calculateQuickStart(days, pace, qc::clock::now()));
}

QadaEstimateValue QadaCalculatorService::calculateAdvanced(const QString &startDateTimeText,
                                                           const QString &endDateTimeText, bool attendedJumuah,
                                                           const QVariantList &averageWeeklyPrayers,
                                                           const QVariantList &consistentRamadanYears, int pace,
                                                           const QVariantList &manualAdjustments)
{
    // Read once, so that a date standing for the present and the estimate itself start from the
    // same moment.
    const qc::Instant now = qc::clock::now();
    const qc::PrayerConsistency consistency =
        _consistencyOf(startDateTimeText, endDateTimeText, attendedJumuah, averageWeeklyPrayers,
                       consistentRamadanYears, manualAdjustments, now);
    return _keep(qc::calculateAdvanced(consistency, pace, now));
}

QadaEstimateValue QadaCalculatorService::calculateAdvanced(const qc::PrayerConsistency &consistency, qint64 pace)
{
    return _keep(qc::calculateAdvanced(consistency, pace, qc::clock::now()));
}

QVariantList QadaCalculatorService::getYearsBetween(const QString &startDateTimeText, const QString &endDateTimeText)
{
    const qc::Instant now = qc::clock::now();
    const auto years = qc::getYearsBetween(instantOf(startDateTimeText, now), instantOf(endDateTimeText, now));
    QVariantList list;
    list.reserve(static_cast<qsizetype>(years.size()));
    // The rules keep the years within 1 to 9999, so each fits QML's 32-bit int.
    for (const std::int64_t year : years)
        list.append(static_cast<int>(year));
    return list;
}

QVariantList QadaCalculatorService::getRamadanYearsBetween(const QString &startDateTimeText,
                                                          const QString &endDateTimeText)
{
    // ramadanYearsWithin looks at the two dates only, so the other answers are left empty.
    const qc::PrayerConsistency consistency =
        _consistencyOf(startDateTimeText, endDateTimeText, false, {}, {}, {}, qc::clock::now());
    QVariantList list;
    for (const std::int64_t year : consistency.ramadanYearsWithin())
        list.append(static_cast<int>(year));
    return list;
}

QVariantMap QadaCalculatorService::ramadanSummary(const QString &startDateTimeText, const QString &endDateTimeText,
                                                  const QVariantList &averageWeeklyPrayers,
                                                  const QVariantList &consistentRamadanYears)
{
    const qc::PrayerConsistency consistency = _consistencyOf(
        startDateTimeText, endDateTimeText, false, averageWeeklyPrayers, consistentRamadanYears, {}, qc::clock::now());
    // Each prayer's deduction is rounded before it is added, just as deductedCount takes it off.
    // With 30 Ramadan days and 5 prayed days a week for all five, that is 5 * 9 = 45, where
    // rounding the sum of 42.86 would show 43.
    std::int64_t prayers = 0;
    for (const auto name : qc::kPrayerNames)
        prayers += consistency.ramadanDeduction(consistency.averageWeeklyPrayers.valueOr(std::string(name), 0));
    return {
        {QStringLiteral("daysText"), number(consistency.ramadanDaysWithin())},
        {QStringLiteral("prayersText"), number(prayers)},
    };
}

QVariantMap QadaCalculatorService::periodSummary(const QString &startDateTimeText, const QString &endDateTimeText)
{
    const qc::Instant now = qc::clock::now();
    const qc::PeriodSummary summary =
        qc::summarizePeriod(instantOf(startDateTimeText, now), instantOf(endDateTimeText, now));
    return {
        {QStringLiteral("daysText"), number(summary.days)},
        {QStringLiteral("yearsText"), QString::fromStdString(qc::formatOneDecimal(summary.years))},
        {QStringLiteral("potentialMissedText"), number(summary.potentialMissed)},
    };
}

QVariantMap QadaCalculatorService::reviewSummary(const QString &startDateTimeText, const QString &endDateTimeText,
                                                 bool attendedJumuah, const QVariantList &averageWeeklyPrayers,
                                                 const QVariantList &consistentRamadanYears, int pace,
                                                 const QVariantList &manualAdjustments)
{
    const qc::PrayerConsistency consistency =
        _consistencyOf(startDateTimeText, endDateTimeText, attendedJumuah, averageWeeklyPrayers,
                       consistentRamadanYears, manualAdjustments, qc::clock::now());
    // These counts already include the adjustments and the floor at 0, so the total below is the
    // sum of the rows as they are shown.
    const qc::PrayerCountMap counts = consistency.calculateAllMissedPrayers();
    const std::int64_t total = qc::totalOf(counts);
    // Both figures come from the same total, but only the days are rounded up: 1001 prayers at 5 a
    // day are 201 days, while the months are 200.2 / 30 = 6.67.
    const qc::CompletionOutlook outlook = qc::completionOutlook(total, pace);

    QStringList names;
    QStringList countTexts;
    QVariantList adjusted;
    bool anyAdjusted = false;
    // The three lists are filled in step, so the same position in each belongs to the same prayer.
    for (const auto &[name, count] : counts) {
        names << QString::fromStdString(name);
        countTexts << number(count);
        // _consistencyOf stores no entry for an adjustment of 0, so a missing entry and a 0 both
        // read as not refined.
        const bool refined = consistency.manualAdjustments.valueOr(name, 0) != 0;
        adjusted << refined;
        anyAdjusted = anyAdjusted || refined;
    }
    // The completion texts are filled in for a total of 0 as well; hasCompletion is what tells
    // that case apart.
    return {
        {QStringLiteral("totalDaysText"), number(consistency.totalDays())},
        {QStringLiteral("totalYearsText"), number(consistency.totalYears())},
        {QStringLiteral("prayerNames"), names},
        {QStringLiteral("countTexts"), countTexts},
        {QStringLiteral("adjusted"), adjusted},
        {QStringLiteral("anyAdjusted"), anyAdjusted},
        {QStringLiteral("totalText"), number(total)},
        {QStringLiteral("hasCompletion"), total > 0},
        {QStringLiteral("completionDaysText"), number(outlook.days)},
        {QStringLiteral("completionMonthsText"), QString::fromStdString(qc::formatOneDecimal(outlook.months))},
    };
}

QString QadaCalculatorService::adjustmentFor(const QString &startDateTimeText, const QString &endDateTimeText,
                                             bool attendedJumuah, const QVariantList &averageWeeklyPrayers,
                                             const QVariantList &consistentRamadanYears, int index,
                                             const QString &countText, int step)
{
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= qc::kPrayerNames.size())
        return {};
    const auto typed = qc::parseInteger(qc::withAsciiDigits(countText.toStdString()));
    if (!typed || *typed < 0)
        return {};
    // The step is added to the typed count before the floor: 3 with a step of -5 counts 0, and a
    // count near the 64-bit limit saturates instead of wrapping.
    const std::int64_t count = std::max<std::int64_t>(0, qc::saturatingAdd(*typed, step));
    // The record is built without adjustments, and the answer is the full difference from the
    // rules' figure. It therefore replaces the row's earlier adjustment and must not be added to
    // it: with a figure of 100, a typed 120 gives 20 whatever the row held before.
    const qc::PrayerConsistency consistency =
        _consistencyOf(startDateTimeText, endDateTimeText, attendedJumuah, averageWeeklyPrayers,
                       consistentRamadanYears, {}, qc::clock::now());
    return number(consistency.adjustmentToReach(std::string(qc::kPrayerNames[static_cast<std::size_t>(index)]), count));
}

QString QadaCalculatorService::nowDateTimeText()
{
    return QString::fromStdString(qc::dateTimeText(qc::clock::now()));
}

QString QadaCalculatorService::localMidnightText(int year, int month, int day)
{
    // Years beyond the date-time text are taken at its ends; further out, the
    // conversion to an instant would leave the 64-bit range.
    return QString::fromStdString(qc::dateTimeText(qc::localMidnight(std::clamp(year, 1, 9999), month, day)));
}

// Text that cannot be read gives the fields of today's date.
QVariantMap QadaCalculatorService::dateFields(const QString &dateTimeText)
{
    const qc::LocalDateTime local = qc::toLocal(instantOf(dateTimeText, qc::clock::now()));
    return {
        {QStringLiteral("year"), static_cast<int>(local.year)},
        {QStringLiteral("month"), local.month},
        {QStringLiteral("day"), local.day},
    };
}

bool QadaCalculatorService::isLater(const QString &dateTimeText, const QString &otherDateTimeText)
{
    const qc::Instant now = qc::clock::now();
    // With one shared reading of the clock, two unreadable texts are equal and the answer is
    // false; separate readings could make either one later.
    return instantOf(dateTimeText, now) > instantOf(otherDateTimeText, now);
}

// Builds the record afresh from what QML passes. Weekly answers and adjustments carry no names:
// their position in the list decides the prayer, in the order of kPrayerNames, so callers must
// keep that order.
qc::PrayerConsistency QadaCalculatorService::_consistencyOf(const QString &startDateTimeText,
                                                            const QString &endDateTimeText, bool attendedJumuah,
                                                            const QVariantList &averageWeeklyPrayers,
                                                            const QVariantList &consistentRamadanYears,
                                                            const QVariantList &manualAdjustments, qc::Instant now)
{
    std::vector<double> weekly;
    weekly.reserve(static_cast<std::size_t>(averageWeeklyPrayers.size()));
    // A value that is no number becomes 0, that is, a prayer not prayed on any day of the week.
    for (const QVariant &value : averageWeeklyPrayers)
        weekly.push_back(value.toDouble());

    qc::PrayerConsistency consistency;
    consistency.startDate = instantOf(startDateTimeText, now);
    consistency.endDate = instantOf(endDateTimeText, now);
    consistency.attendedJumuah = attendedJumuah;
    consistency.averageWeeklyPrayers = qc::weeklyPrayersFromAnswers(weekly);
    consistency.consistentRamadanYears.reserve(static_cast<std::size_t>(consistentRamadanYears.size()));
    // Years are taken over as listed, repeats included; ramadanDaysWithin removes the repeats when
    // it counts.
    for (const QVariant &year : consistentRamadanYears)
        consistency.consistentRamadanYears.push_back(wholeNumberOf(year));
    // Only the refined rows carry an entry; text that is no whole number refines nothing.
    const qsizetype refined = std::min<qsizetype>(manualAdjustments.size(), std::ssize(qc::kPrayerNames));
    // A list shorter than five leaves the remaining prayers without an adjustment, and entries
    // past the fifth are not read.
    for (qsizetype i = 0; i < refined; ++i) {
        const QVariant &value = manualAdjustments.at(i);
        // Text is parsed as a whole number directly, so an adjustment made by adjustmentFor comes
        // back with all its digits; going through a double could change a large one.
        const std::int64_t adjustment = value.metaType().id() == QMetaType::QString
                                            ? qc::parseInteger(value.toString().toStdString()).value_or(0)
                                            : wholeNumberOf(value);
        if (adjustment != 0)
            consistency.manualAdjustments.set(std::string(qc::kPrayerNames[static_cast<std::size_t>(i)]), adjustment);
    }
    return consistency;
}

// The estimate is stored before the signal goes out, so a handler that reads currentEstimate gets
// the new one. The signal is sent after every calculation, even when the result equals the one
// before.
QadaEstimateValue QadaCalculatorService::_keep(qc::QadaEstimate estimate)
{
    m_currentEstimate = QadaEstimateValue(std::move(estimate));
    emit estimateChanged();
    return m_currentEstimate;
}
