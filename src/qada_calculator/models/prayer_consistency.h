#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clock.h"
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
    // Calendar years whose Ramadan was kept, in the order chosen (repeats count).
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

    // The missed prayers of one prayer, never negative.
    std::int64_t calculateMissedPrayers(const std::string &name) const;
    // The five prayers in their fixed order, whatever the maps list.
    PrayerCountMap calculateAllMissedPrayers() const;
};

} // namespace qc
