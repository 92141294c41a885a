#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clock.h"
#include "islamic_calendar.h"
#include "prayers.h"

namespace qc {

// The answers of the advanced questionnaire, and the rules that turn them into
// missed-prayer counts. Nothing is cached: every getter works from the fields.
struct PrayerConsistency {
    Instant startDate;
    Instant endDate;
    bool attendedJumuah = false;
    // Per prayer, on how many days of an average week it was still prayed; a
    // prayer without an entry counts as 0.
    PrayerCountMap averageWeeklyPrayers;
    // Calendar years whose Ramadan was kept, in the order chosen: each stands
    // for the Ramadans that began in it (islamic_calendar.h). A year listed
    // twice counts once, one outside the period not at all.
    std::vector<std::int64_t> consistentRamadanYears;
    // Added to a prayer's count after every deduction.
    PrayerCountMap manualAdjustments;

    // Days of the period with both ends included: whole 24-hour spans + 1, so
    // 0 or less when the end lies a whole day or more before the start.
    std::int64_t totalDays() const;
    // totalDays / 7, rounded up.
    std::int64_t totalWeeks() const;
    // totalDays / 365.25, rounded to the nearest whole number, halves away from zero.
    std::int64_t totalYears() const;

    // The period's days as calendar days: from the start's local date, totalDays long.
    DaySpan periodDays() const;
    // The calendar years whose Ramadan has days inside the period, ascending.
    std::vector<std::int64_t> ramadanYearsWithin() const;
    // The days inside the period of the Ramadans of the listed years.
    std::int64_t ramadanDaysWithin() const;
    // What the kept Ramadans take off a prayer prayed on w days of a week:
    // each of their days inside the period at the share the weekly answer
    // has not taken already, (7 - w) / 7, summed and then rounded.
    std::int64_t ramadanDeduction(std::int64_t perWeek) const;

    // The missed prayers of one prayer, never negative: deductedCount plus the
    // prayer's manual adjustment, 0 when that is below 0.
    std::int64_t calculateMissedPrayers(const std::string &name) const;
    // The period's days less every deduction the answers make (the prayed
    // days, the Friday prayer, the Ramadans), before the manual adjustment and
    // before the floor at 0: it may be negative.
    std::int64_t deductedCount(const std::string &name) const;
    // The manual adjustment under which the prayer's missed count is `count`
    // (0 or more): the difference from deductedCount. It stays a difference
    // when the answers change afterwards.
    std::int64_t adjustmentToReach(const std::string &name, std::int64_t count) const;
    // The five prayers in their fixed order, whatever the maps list.
    PrayerCountMap calculateAllMissedPrayers() const;
};

} // namespace qc
