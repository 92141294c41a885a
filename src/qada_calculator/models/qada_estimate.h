#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "clock.h"
#include "prayers.h"

namespace qc {

// The calculator's result: made once, never changed.
struct QadaEstimate {
    PrayerCountMap prayerCounts;
    Instant estimatedCompletionDate;
    std::int64_t dailyPace = 0;
    std::string calculationMethod;
    nlohmann::ordered_json metadata = nlohmann::ordered_json::object();

    // Sum of the counts (saturating).
    std::int64_t totalPrayers() const;
    // Days at dailyPace, rounded up; 0 without a positive pace.
    std::int64_t estimatedDaysToComplete() const;
    // The interchange form: prayerCounts, estimatedCompletionDate, dailyPace,
    // calculationMethod, metadata, in this order.
    nlohmann::ordered_json toJson() const;
};

} // namespace qc
