/*
 * Derives the paces, completion estimates and suggested daily paces of a statistics panel from the
 * service's history and two totals that arrive as text. updateTotals() parses the totals before it
 * calls rebuild(), because the estimates and suggestions are worked out from the remaining count;
 * a change in the service's history calls rebuild() alone. rebuild() replaces the lists and the
 * trend in full and announces them with one signal at the end.
 */
#include "pace_analytics.h"

#include <array>

#include "analytics_metrics.h"
#include "clock.h"
#include "numbers.h"
#include "prayer_analytics_service.h"

namespace {

// The spans of the two suggestions: 180 and 365 days from a reading of the clock.
constexpr double kSixMonthsSeconds = 15552000.0;
constexpr double kOneYearSeconds = 31536000.0;

std::int64_t countOf(const QString &text)
{
    // Text that does not parse counts as 0, and goalReached() takes a remaining count of 0 or less
    // as reached.
    return qc::parseInteger(text.toStdString()).value_or(0);
}

QString textOf(std::int64_t count)
{
    return QString::number(static_cast<qlonglong>(count));
}

} // namespace

PaceAnalytics::PaceAnalytics(QObject *parent)
    : QObject(parent)
{
    rebuild();
}

void PaceAnalytics::setService(PrayerAnalyticsService *service)
{
    if (m_service == service)
        return;
    disconnect(m_serviceConnection);
    m_service = service;
    if (service)
        m_serviceConnection = connect(service, &PrayerAnalyticsService::changed, this, &PaceAnalytics::rebuild);
    emit serviceChanged();
    rebuild();
}

void PaceAnalytics::setTotalRemaining(const QString &text)
{
    if (m_totalRemaining == text)
        return;
    m_totalRemaining = text;
    updateTotals();
}

void PaceAnalytics::setTotalGoal(const QString &text)
{
    if (m_totalGoal == text)
        return;
    m_totalGoal = text;
    updateTotals();
}

QString PaceAnalytics::completed() const
{
    return textOf(m_progress.completed);
}

bool PaceAnalytics::goalReached() const
{
    return m_remaining <= 0;
}

void PaceAnalytics::classBegin()
{
    m_complete = false;
}

void PaceAnalytics::componentComplete()
{
    m_complete = true;
    // While QML is still setting properties, the setters parse the totals but rebuild() returns
    // early. This call fills the lists once both totals and the service are in place.
    updateTotals();
}

void PaceAnalytics::updateTotals()
{
    m_remaining = countOf(m_totalRemaining);
    m_progress = qc::goalProgress(countOf(m_totalGoal), m_remaining);
    emit totalsChanged();
    // The estimates and suggestions depend on the remaining count.
    rebuild();
}

void PaceAnalytics::rebuild()
{
    if (!m_complete)
        return;

    // Asked in the panel's order: the two recent paces, the average, the trend.
    const PrayerAnalyticsService *service = m_service;
    const double pace7 = service ? service->getPaceForLastDays(7) : 0.0;
    const double pace30 = service ? service->getPaceForLastDays(30) : 0.0;
    const double paceAllTime = service ? service->getAllTimeDailyAverage() : 0.0;
    m_trend = service ? service->getPaceTrend() : 0.0;

    // What the paces count, and the rate kept over every day, from one
    // reading of the clock.
    const qc::Instant now = qc::clock::now();
    // A named local, so that the reference below stays valid to the end of the function when there
    // is no service.
    const qc::AnalyticsHistory empty;
    const qc::AnalyticsHistory &history = service ? service->history() : empty;
    const qc::WindowTotals week = qc::getTotalsForLastDays(history, 7, now);
    const qc::WindowTotals month = qc::getTotalsForLastDays(history, 30, now);
    const std::array<std::int64_t, 3> activeDays{week.activeDays, month.activeDays,
                                                 static_cast<std::int64_t>(history.dailyTotals.size())};
    const double keptSinceFirst = qc::getKeptRateSinceFirst(history, now);
    const std::array<double, 3> kept{qc::getKeptRateForLastDays(history, 7, now),
                                     qc::getKeptRateForLastDays(history, 30, now), keptSinceFirst};

    m_paces.clear();
    const std::array<double, 3> paces{pace7, pace30, paceAllTime};
    // One index runs through paces, activeDays and kept: 0 is the last 7 days, 1 the last 30 and 2
    // all time. A change to the order of one array has to be made in all three.
    for (std::size_t i = 0; i < paces.size(); ++i) {
        m_paces.append(QVariantMap{{QStringLiteral("daily"), paces[i]},
                                   {QStringLiteral("weekly"), qc::perWeek(paces[i])},
                                   {QStringLiteral("activeDays"), static_cast<qlonglong>(activeDays[i])},
                                   {QStringLiteral("kept"), kept[i]}});
    }

    // One slot per pace, so that the rows keep their places when one comes or goes.
    auto estimateAt = [this](double pace) {
        // Written as a negation so that a pace that is not a number is hidden too. The hidden slot
        // carries the same keys as a shown one, so readers find each field either way.
        if (!(pace > 0.0))
            return QVariantMap{{QStringLiteral("shown"), false}, {QStringLiteral("value"), 0.0},
                               {QStringLiteral("inYears"), false}};
        const qc::Duration duration = qc::durationOf(qc::getCompletionEstimateInMonths(m_remaining, pace));
        return QVariantMap{{QStringLiteral("shown"), true}, {QStringLiteral("value"), duration.value},
                           {QStringLiteral("inYears"), duration.inYears}};
    };
    QVariantList perWindow;
    // The three slots start hidden, and only those with a row below are overwritten.
    for (int window = 0; window < 3; ++window)
        perWindow.append(estimateAt(0.0));
    const auto rows = qc::completionEstimates(m_remaining, {pace7, pace30, paceAllTime});
    for (const qc::EstimateRow &row : rows) {
        // The row's window value is the slot index, so it must stay within 0 to 2 and follow the
        // order of the paces passed in. A single row with window 1 fills the middle slot and
        // leaves the first and last hidden.
        perWindow[static_cast<int>(row.window)] = QVariantMap{{QStringLiteral("shown"), true},
                                                          {QStringLiteral("value"), row.duration.value},
                                                          {QStringLiteral("inYears"), row.duration.inYears}};
    }
    // The fourth slot uses the rate kept over every day since the first. It is not among the rows,
    // so m_hasEstimates below can be false while this slot is shown.
    perWindow.append(estimateAt(keptSinceFirst));
    m_estimates = perWindow;
    m_hasEstimates = !rows.empty();

    // Each target comes from its own reading of the clock, six months first.
    m_suggestions.clear();
    // The parsed count is turned back into text for the service, so input that did not parse is
    // passed on as "0", in agreement with the estimates.
    const QString remaining = textOf(m_remaining);
    for (const double span : {kSixMonthsSeconds, kOneYearSeconds}) {
        const double pace = service ? service->getSuggestedDailyPaceForSpan(remaining, span) : 0.0;
        // The tone is judged against the pace of the last 7 days, so it can change with recent
        // activity even when the suggested pace does not.
        m_suggestions.append(QVariantMap{{QStringLiteral("pace"), pace},
                                         {QStringLiteral("tone"), static_cast<int>(qc::suggestionTone(pace, pace7))}});
    }

    // Sent only after every list is complete, so handlers do not see new paces beside old
    // estimates or suggestions.
    emit figuresChanged();
}
