#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clock.h"
#include "ordered_map.h"

namespace qc {

using MonthCounts = OrderedMap<std::int64_t, std::int64_t>; // month key -> completions
using DailyTotals = OrderedMap<std::string, std::int64_t>;  // date key -> completions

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
        std::string dateKey;
        std::optional<std::int64_t> monthBefore; // nothing: the month was new
        std::optional<std::int64_t> dayBefore;   // nothing: the day was new
    };

    // One completion of `name` at the local date of `now`.
    Completion record(const std::string &name, Instant now);
    // Puts the month and the day back as they were before `completion`; a
    // month or day that was new is removed again.
    void takeBack(const Completion &completion);
};

// "202401:12,202402:3" and "2024-01-30:4,2024-02-01:1"; empty maps give "".
std::string monthCountsText(const MonthCounts &counts);
std::string dailyTotalsText(const DailyTotals &totals);

// The tolerant readers of those texts. Parts without ":" or with a piece that is
// not an integer are skipped; a month part counts by its first two pieces, a
// daily part must have exactly two. A repeated key keeps the later count at the
// first position. Nothing is returned for the empty text.
std::optional<MonthCounts> parseMonthCountsText(std::string_view text);
std::optional<DailyTotals> parseDailyTotalsText(std::string_view text);

} // namespace qc
