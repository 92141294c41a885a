/*
 * Counts completed prayers by month and by day, and turns those counts into compact text and back.
 * Recording returns a receipt holding the earlier values, which taking back uses to restore both
 * maps. AnalyticsStore saves the texts and, on loading, replaces a map only when its reader
 * returns one.
 */
#include "analytics_history.h"

#include <charconv>

#include "local_time.h"
#include "numbers.h"
#include "prayers.h"

namespace qc {

namespace {

template <typename Fn>
void forEachPart(std::string_view text, char separator, Fn &&fn)
{
    // Empty text still yields one empty part, and so does a trailing separator; both readers drop
    // these because they hold no colon.
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        fn(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return;
        start = end + 1;
    }
}

void appendNumber(std::string &out, std::int64_t value)
{
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

template <typename Map, typename KeyFn>
std::string mapText(const Map &map, KeyFn &&appendKey)
{
    std::string out;
    out.reserve(map.size() * 16);
    bool first = true;
    for (const auto &[key, count] : map) {
        if (!first)
            out += ',';
        first = false;
        appendKey(out, key);
        out += ':';
        appendNumber(out, count);
    }
    return out;
}

} // namespace

OrderedMap<std::string, MonthCounts> AnalyticsHistory::initialMonthlyCounts()
{
    OrderedMap<std::string, MonthCounts> counts;
    for (const auto name : kPrayerNames)
        counts.set(std::string(name), MonthCounts{});
    return counts;
}

AnalyticsHistory::Completion AnalyticsHistory::record(const std::string &name, Instant now)
{
    const LocalDateTime local = toLocal(now);
    Completion completion{name, local.year * 100 + local.month, dateKey(local.year, local.month, local.day),
                          std::nullopt, std::nullopt};
    // The earlier values are copied before the counts are raised; read afterwards, they would
    // include this completion and taking back would change nothing.
    MonthCounts &months = monthlyCounts.at(name);
    if (const auto *before = months.find(completion.monthKey))
        completion.monthBefore = *before;
    if (const auto *before = dailyTotals.find(completion.dateKey))
        completion.dayBefore = *before;
    std::int64_t &month = months.at(completion.monthKey);
    month = saturatingAdd(month, 1);
    std::int64_t &day = dailyTotals.at(completion.dateKey);
    day = saturatingAdd(day, 1);
    return completion;
}

// Restores saved values rather than subtracting, so several completions must be taken back newest
// first. With a day at 4, two completions save 4 and 5; undoing in reverse sets 5, then 4, while
// the other order would end at 5.
void AnalyticsHistory::takeBack(const Completion &completion)
{
    if (MonthCounts *months = monthlyCounts.find(completion.name)) {
        if (completion.monthBefore)
            months->set(completion.monthKey, *completion.monthBefore);
        else
            months->erase(completion.monthKey);
    }
    if (completion.dayBefore)
        dailyTotals.set(completion.dateKey, *completion.dayBefore);
    else
        dailyTotals.erase(completion.dateKey);
}

std::string monthCountsText(const MonthCounts &counts)
{
    return mapText(counts, [](std::string &out, std::int64_t key) { appendNumber(out, key); });
}

std::string dailyTotalsText(const DailyTotals &totals)
{
    return mapText(totals, [](std::string &out, const std::string &key) { out += key; });
}

std::optional<MonthCounts> parseMonthCountsText(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    MonthCounts counts;
    forEachPart(text, ',', [&](std::string_view part) {
        const std::size_t colon = part.find(':');
        if (colon == std::string_view::npos)
            return;
        const std::size_t second = part.find(':', colon + 1);
        const auto key = parseInteger(part.substr(0, colon));
        // For "202401:12:9" the colons stand at 6 and 9, so two characters are read and the count
        // is 12.
        const auto count = parseInteger(part.substr(colon + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                               : second - colon - 1));
        if (key && count)
            counts.set(*key, *count);
    });
    // Text without a usable part gives an empty map, not nothing, so loading it clears the months
    // held before.
    return counts;
}

std::optional<DailyTotals> parseDailyTotalsText(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    DailyTotals totals;
    forEachPart(text, ',', [&](std::string_view part) {
        const std::size_t colon = part.find(':');
        if (colon == std::string_view::npos || part.find(':', colon + 1) != std::string_view::npos)
            return;
        // Only the count is checked here; the key is kept as written, and dayOfKey in the metrics
        // later ignores keys that are not dates.
        if (const auto count = parseInteger(part.substr(colon + 1)))
            totals.set(std::string(part.substr(0, colon)), *count);
    });
    return totals;
}

} // namespace qc
