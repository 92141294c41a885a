#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clock.h"
#include "daily_totals.h"
#include "ordered_map.h"

namespace qc {

using MonthCounts = OrderedMap<std::int64_t, std::int64_t>; // month key -> completions

// The history of completed make-up prayers: per prayer and month, and per day.
struct AnalyticsHistory {
    OrderedMap<std::string, MonthCounts> monthlyCounts = initialMonthlyCounts();
    DailyTotals dailyTotals;

    static OrderedMap<std::string, MonthCounts> initialMonthlyCounts();

    // Where one completion went and what stood there before, so that it can
    // be taken back on another day than the one it was recorded on.
    struct Completion {
        std::string name;
        std::int64_t monthKey = 0;
        std::int64_t day = 0; // day number of the local date
        std::optional<std::int64_t> monthBefore; // nothing: the month was new
        std::optional<std::int64_t> dayBefore;   // nothing: the day was new
    };

    // One completion of `name` at the local date of `now`.
    Completion record(const std::string &name, Instant now);
    // Puts the month and the day back as they were before `completion`; a
    // month or day that was new is removed again.
    void takeBack(const Completion &completion);
};

// "202401:12,202402:3"; an empty map gives "".
std::string monthCountsText(const MonthCounts &counts);

// The tolerant reader of that text. Parts without ":" or with a piece that is
// not an integer are skipped; a part counts by its first two pieces. A repeated
// key keeps the later count at the first position. Nothing is returned for the
// empty text.
std::optional<MonthCounts> parseMonthCountsText(std::string_view text);

} // namespace qc
