/*
 * Holds one selected month for a QML card and recomputes its figures when the month or the
 * service's history changes. Steps and picks go through select(), which moves the month and the
 * instant together; refresh() then reads the history into m_figures, which the text getters
 * format. Between classBegin() and componentComplete() refresh() does nothing, so that loading
 * computes the figures once, after the QML properties are set.
 */
#include "monthly_analytics.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

#include "local_time.h"
#include "prayers.h"
#include "ui_language.h"

namespace {

QString textOf(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QVariantMap dateMap(const qc::LocalDateTime &local)
{
    return {{QStringLiteral("year"), static_cast<int>(local.year)},
            {QStringLiteral("month"), local.month},
            {QStringLiteral("day"), local.day}};
}

// The calendar has no year before 1, so stepping back stops at January of it.
constexpr std::int64_t kFirstYear = 1;
constexpr std::int64_t kLastYear = 9999;

} // namespace

MonthlyAnalytics::MonthlyAnalytics(QObject *parent)
    : QObject(parent)
    , m_selected(qc::clock::now())
{
    const qc::LocalDateTime local = qc::toLocal(m_selected);
    m_month = {local.year, local.month};
    // The titles are said again in a newly chosen language.
    connect(UiLanguage::notifier(), &LanguageNotifier::changed, this, [this] {
        // Both signals are needed: the titles notify through the first and bestPrayer through the
        // second. The figures are not recomputed, since only their wording changes.
        emit selectedMonthChanged();
        emit figuresChanged();
    });
}

void MonthlyAnalytics::setService(PrayerAnalyticsService *service)
{
    if (m_service == service)
        return;
    // The previous service is cut off first, or its later changes would still trigger refresh().
    disconnect(m_serviceConnection);
    m_service = service;
    if (service)
        m_serviceConnection = connect(service, &PrayerAnalyticsService::changed, this, &MonthlyAnalytics::refresh);
    emit serviceChanged();
    refresh();
}

QString MonthlyAnalytics::selectedMonth() const
{
    return QString::fromStdString(qc::dateTimeText(m_selected));
}

int MonthlyAnalytics::year() const
{
    return static_cast<int>(std::clamp<std::int64_t>(m_month.year, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// "March 2024" in the language of the screens: its month names, its order.
QString MonthlyAnalytics::monthTitle(QLocale::FormatType form) const
{
    const QString language = UiLanguage::installed();
    // The source language takes its month names from the program's own functions, other languages
    // from their locale. The standalone form is for a month named without a day, which some
    // languages spell differently.
    const QString name = language == QLatin1String(UiLanguage::kSource)
                             ? textOf(form == QLocale::LongFormat ? qc::monthName(m_month.month)
                                                                  : qc::shortMonthName(m_month.month))
                             : UiLanguage::locale(language).standaloneMonthName(m_month.month, form);
    return QCoreApplication::translate("CalendarMath", "%1 %2", "month, year")
        .arg(name, QString::number(m_month.year));
}

QString MonthlyAnalytics::bestPrayer() const
{
    const QString best = QString::fromStdString(m_figures.bestPrayer);
    // "None" marks a month without a best prayer and is not a prayer's name, so it is translated
    // here instead of going through prayerName().
    return best == QLatin1String("None") ? tr("None") : UiLanguage::prayerName(best);
}

QString MonthlyAnalytics::title() const
{
    return monthTitle(QLocale::LongFormat);
}

QString MonthlyAnalytics::shortTitle() const
{
    return monthTitle(QLocale::ShortFormat);
}

QStringList MonthlyAnalytics::prayerNames()
{
    QStringList names;
    for (const auto name : qc::kPrayerNames)
        names << textOf(name);
    return names;
}

QStringList MonthlyAnalytics::countTexts() const
{
    QStringList texts;
    for (const std::int64_t count : m_figures.counts)
        texts << QString::number(static_cast<qlonglong>(count));
    return texts;
}

QString MonthlyAnalytics::totalText() const
{
    return QString::number(static_cast<qlonglong>(m_figures.total));
}

bool MonthlyAnalytics::nextEnabled() const
{
    // The selection is the present reading itself when the card opens; that
    // is still the current month, so only a selection after now stops the step.
    return m_selected <= qc::clock::now();
}

void MonthlyAnalytics::showPreviousMonth()
{
    if (m_month.year <= kFirstYear && m_month.month <= 1)
        return;
    select(qc::previousMonth(m_month));
}

void MonthlyAnalytics::showNextMonth()
{
    // With the clock at 15 March 2024, a step from 1 February lands on 1 March 00:00 and the next
    // on 1 April. That is after now, so a further step changes nothing.
    if (!nextEnabled() || (m_month.year >= kLastYear && m_month.month >= 12))
        return;
    select(qc::nextMonth(m_month));
}

void MonthlyAnalytics::selectMonth(int year, int month)
{
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12)
        return;
    select({year, month});
}

QVariantMap MonthlyAnalytics::selectedDate() const
{
    return dateMap(qc::toLocal(m_selected));
}

QVariantMap MonthlyAnalytics::earliestPickableDate()
{
    return dateMap({2020, 1, 1});
}

QVariantMap MonthlyAnalytics::today()
{
    return dateMap(qc::toLocal(qc::clock::now()));
}

void MonthlyAnalytics::classBegin()
{
    // The flag starts out true, so an object made directly in C++, where the QML engine does not
    // make these two calls, refreshes at once.
    m_complete = false;
}

void MonthlyAnalytics::componentComplete()
{
    m_complete = true;
    refresh();
}

void MonthlyAnalytics::select(qc::YearMonth month)
{
    m_month = month;
    m_selected = qc::localMidnight(month.year, month.month, 1);
    // Month and instant are both set by now, so handlers read a matching pair. The figures still
    // belong to the earlier selection until refresh() has replaced them.
    emit selectedMonthChanged();
    refresh();
}

void MonthlyAnalytics::refresh()
{
    if (!m_complete)
        return;
    // m_service reads as null once the service is destroyed, so a later refresh shows default
    // figures instead of following a dangling pointer.
    m_figures = m_service ? qc::monthFigures(m_service->history(), m_month) : qc::MonthFigures{};
    emit figuresChanged();
}
