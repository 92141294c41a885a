/*
 * Works out missed-prayer counts from the questionnaire's answers. A count starts at the days of
 * the period and loses, in turn, the days still prayed, the Fridays (Dhuhr only) and the kept
 * Ramadans; deductedCount stops there, and calculateMissedPrayers then adds the manual adjustment
 * and floors the result at 0. adjustmentToReach runs the same path backwards from deductedCount,
 * so both must keep the same base.
 */
#include "prayer_consistency.h"

#include <algorithm>

#include "local_time.h"
#include "numbers.h"

namespace qc {

namespace {
constexpr double kFridayAttendance = 0.8;
} // namespace

std::int64_t PrayerConsistency::totalDays() const
{
    return inclusiveDays(startDate, endDate);
}

std::int64_t PrayerConsistency::totalWeeks() const
{
    return ceilToInt(static_cast<double>(totalDays()) / 7.0);
}

std::int64_t PrayerConsistency::totalYears() const
{
    return roundHalfAwayFromZero(static_cast<double>(totalDays()) / 365.25);
}

std::int64_t PrayerConsistency::deductedCount(const std::string &name) const
{
    const std::int64_t weeks = totalWeeks();
    std::int64_t missed = totalDays();

    // The days on which the prayer was still prayed: that many days of every
    // week of the period. "Every day" (7) takes off the whole period.
    const std::int64_t perWeek = averageWeeklyPrayers.valueOr(name, 0);
    // Weeks are rounded up, so this can take off more days than the period has: 10 days make 2
    // weeks, and 7 prayed days a week leave 10 - 14 = -4.
    missed = saturatingSub(missed, saturatingMul(perWeek, weeks));

    // The Friday prayer stands in for Dhuhr on most Fridays.
    if (attendedJumuah && name == "Dhuhr")
        missed = saturatingSub(missed, roundHalfAwayFromZero(static_cast<double>(weeks) * kFridayAttendance));

    missed = saturatingSub(missed, ramadanDeduction(perWeek));
    return missed;
}

// The last day follows from totalDays, not from the end's local date, so the span and the count
// agree: 18:00 to 06:00 the next morning is one day, though it touches two dates.
DaySpan PrayerConsistency::periodDays() const
{
    const std::int64_t first = localDayNumber(startDate);
    const std::int64_t days = totalDays();
    return {first, days > 0 ? saturatingAdd(first, days - 1) : first - 1};
}

std::vector<std::int64_t> PrayerConsistency::ramadanYearsWithin() const
{
    std::vector<std::int64_t> years;
    const DaySpan period = periodDays();
    if (period.length() == 0)
        return years;
    // A Ramadan that began the year before may reach into the period.
    const std::int64_t firstYear = toLocal(startDate).year - 1;
    const std::int64_t lastYear = toLocal(endDate).year;
    for (std::int64_t year = firstYear; year <= lastYear; ++year) {
        for (const DaySpan &ramadan : ramadansBeginningIn(year)) {
            if (ramadan.within(period).length() > 0) {
                years.push_back(year);
                // A year in which two Ramadans begin is still listed once.
                break;
            }
        }
    }
    return years;
}

std::int64_t PrayerConsistency::ramadanDaysWithin() const
{
    const DaySpan period = periodDays();
    std::vector<std::int64_t> years = consistentRamadanYears;
    // std::unique drops only neighbouring duplicates, so the copy is sorted first; the field keeps
    // the order chosen.
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    std::int64_t days = 0;
    for (const std::int64_t year : years) {
        for (const DaySpan &ramadan : ramadansBeginningIn(year))
            days += ramadan.within(period).length();
    }
    return days;
}

std::int64_t PrayerConsistency::ramadanDeduction(std::int64_t perWeek) const
{
    const std::int64_t notYetTaken = 7 - std::clamp<std::int64_t>(perWeek, 0, 7);
    // For 5 prayed days a week and 30 Ramadan days: 2 * 30 / 7 = 8.57, so 9 come off.
    return roundHalfAwayFromZero(static_cast<double>(notYetTaken * ramadanDaysWithin()) / 7.0);
}

std::int64_t PrayerConsistency::calculateMissedPrayers(const std::string &name) const
{
    std::int64_t missed = deductedCount(name);
    if (const std::int64_t *adjustment = manualAdjustments.find(name))
        missed = saturatingAdd(missed, *adjustment);
    return missed < 0 ? 0 : missed;
}

// Measured from the unfloored figure: at a deductedCount of -4, reaching 10 takes 14. Starting
// from the floored 0 would give 10, and the count would then come out as 6.
std::int64_t PrayerConsistency::adjustmentToReach(const std::string &name, std::int64_t count) const
{
    return saturatingSub(count, deductedCount(name));
}

PrayerCountMap PrayerConsistency::calculateAllMissedPrayers() const
{
    PrayerCountMap counts;
    for (const auto name : kPrayerNames) {
        const std::string key(name);
        counts.set(key, calculateMissedPrayers(key));
    }
    return counts;
}

} // namespace qc
