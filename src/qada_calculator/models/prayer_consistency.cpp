#include "prayer_consistency.h"

#include "local_time.h"
#include "numbers.h"

namespace qc {

namespace {
constexpr std::int64_t kRamadanDays = 30;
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
    missed = saturatingSub(missed, saturatingMul(perWeek, weeks));

    // The Friday prayer stands in for Dhuhr on most Fridays.
    if (attendedJumuah && name == "Dhuhr")
        missed = saturatingSub(missed, roundHalfAwayFromZero(static_cast<double>(weeks) * kFridayAttendance));

    // A month of every prayer for each listed Ramadan within the period's years.
    const std::int64_t firstYear = toLocal(startDate).year;
    const std::int64_t lastYear = toLocal(endDate).year;
    for (const std::int64_t year : consistentRamadanYears) {
        if (firstYear <= year && year <= lastYear)
            missed = saturatingSub(missed, kRamadanDays);
    }

    return missed;
}

std::int64_t PrayerConsistency::calculateMissedPrayers(const std::string &name) const
{
    std::int64_t missed = deductedCount(name);
    if (const std::int64_t *adjustment = manualAdjustments.find(name))
        missed = saturatingAdd(missed, *adjustment);
    return missed < 0 ? 0 : missed;
}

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
