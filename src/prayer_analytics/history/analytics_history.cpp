/*
 * Records completions in the month and day counts, takes them back, and converts month counts to
 * and from their stored text. Both counts change together. A Completion carries the earlier values
 * that takeBack writes back, so several completions have to be taken back newest first.
 */
#include "analytics_history.h"

#include <algorithm>

#include "local_time.h"
#include "numbers.h"
#include "prayers.h"
#include "text_parts.h"

namespace qc {

OrderedMap<std::string, MonthCounts> AnalyticsHistory::initialMonthlyCounts()
{
    // Seeding the names matters beyond the counts: the store derives the keys it reads and writes
    // from the entries of this map.
    OrderedMap<std::string, MonthCounts> counts;
    for (const auto name : kPrayerNames)
        counts.set(std::string(name), MonthCounts{});
    return counts;
}

AnalyticsHistory::Completion AnalyticsHistory::record(const std::string &name, Instant now)
{
    const LocalDateTime local = toLocal(now);
    // March 2024 becomes 202403, the same key getPrayerCountForMonth builds for its lookup.
    Completion completion{name, local.year * 100 + local.month, dayNumber(local.year, local.month, local.day),
                          std::nullopt, std::nullopt};
    MonthCounts &months = monthlyCounts.at(name);
    // Both old values are read before the increments; afterwards a new month or day could not be
    // told from one that held 0.
    if (const auto *before = months.find(completion.monthKey))
        completion.monthBefore = *before;
    if (const auto *before = dailyTotals.find(completion.day))
        completion.dayBefore = *before;
    std::int64_t &month = months.at(completion.monthKey);
    month = saturatingAdd(month, 1);
    std::int64_t &day = dailyTotals.at(completion.day);
    day = saturatingAdd(day, 1);
    return completion;
}

void AnalyticsHistory::takeBack(const Completion &completion)
{
    // Values are put back, not subtracted. Two completions on a day holding 3 remember 3 and 4:
    // undone newest first the day ends at 3, the other way round at 4.
    if (MonthCounts *months = monthlyCounts.find(completion.name)) {
        if (completion.monthBefore)
            months->set(completion.monthKey, *completion.monthBefore);
        else
            months->erase(completion.monthKey);
    }
    if (completion.dayBefore)
        dailyTotals.set(completion.day, *completion.dayBefore);
    else
        dailyTotals.erase(completion.day);
}

std::string monthCountsText(const MonthCounts &counts)
{
    std::string out;
    out.reserve(counts.size() * 12);
    for (const auto &[key, count] : counts) {
        if (!out.empty())
            out += ',';
        appendDecimal(out, key);
        out += ':';
        appendDecimal(out, count);
    }
    return out;
}

std::optional<MonthCounts> parseMonthCountsText(std::string_view text)
{
    // Nothing differs from an empty map here: the store keeps its present counts for nothing, but
    // replaces them with an empty map.
    if (text.empty())
        return std::nullopt;
    MonthCounts counts;
    counts.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
    forEachPart(text, ',', [&](std::string_view part) {
        const std::size_t colon = part.find(':');
        if (colon == std::string_view::npos)
            return;
        const std::size_t second = part.find(':', colon + 1);
        const auto key = parseInteger(part.substr(0, colon));
        // In "202401:12:9" the colons stand at 6 and 9, so the count is the two characters between
        // them, 12.
        const auto count = parseInteger(part.substr(colon + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                               : second - colon - 1));
        if (key && count)
            counts.set(*key, *count);
    });
    return counts;
}

} // namespace qc
