/*
 * Writes the history as comma-separated text in two sections, days and then months, by copying the
 * entries that name a real date or month into local vectors, sorting those and appending line by
 * line. The history itself keeps its own order.
 */
#include "history_csv.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "local_time.h"
#include "text_parts.h"

namespace qc {

std::string historyCsv(const AnalyticsHistory &history)
{
    std::string out = "date,prayers\n";
    std::vector<DailyTotals::Entry> days;
    for (const auto &entry : history.dailyTotals.entries()) {
        if (history.dailyTotals.isDate(entry))
            days.push_back(entry);
    }
    // The entries stand in the order they were first recorded. Comparing day numbers gives
    // calendar order, which comparing key texts would not for years of unequal length.
    std::sort(days.begin(), days.end(), [](const auto &a, const auto &b) { return a.day < b.day; });
    for (const auto &entry : days) {
        out += history.dailyTotals.keyText(entry);
        out += ',';
        appendDecimal(out, entry.count);
        out += '\n';
    }

    out += "\nmonth,prayer,count\n";
    // (month key, position of the prayer, count): sorted by month, then prayer.
    std::vector<std::tuple<std::int64_t, std::size_t, std::int64_t>> months;
    for (std::size_t prayer = 0; prayer < history.monthlyCounts.size(); ++prayer) {
        for (const auto &[key, count] : history.monthlyCounts.entryAt(prayer).second) {
            // The key is the year times 100 plus the month: 202403 gives month 3, while 202413 or
            // a negative key is dropped.
            const int month = static_cast<int>(key % 100);
            if (key > 0 && month >= 1 && month <= 12)
                months.emplace_back(key, prayer, count);
        }
    }
    std::sort(months.begin(), months.end());
    for (const auto &[key, prayer, count] : months) {
        // The month as the date keys write it, without the day.
        const std::string date = dateKey(key / 100, static_cast<int>(key % 100), 1);
        // "2024-03-01" without its last three characters is "2024-03".
        out.append(date, 0, date.size() - 3);
        out += ',';
        out += history.monthlyCounts.entryAt(prayer).first;
        out += ',';
        appendDecimal(out, count);
        out += '\n';
    }
    return out;
}

} // namespace qc
