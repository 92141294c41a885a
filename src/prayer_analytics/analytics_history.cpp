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

void AnalyticsHistory::record(const std::string &name, Instant now)
{
    const LocalDateTime local = toLocal(now);
    std::int64_t &month = monthlyCounts.at(name).at(local.year * 100 + local.month);
    month = saturatingAdd(month, 1);
    std::int64_t &day = dailyTotals.at(dateKey(local.year, local.month, local.day));
    day = saturatingAdd(day, 1);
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
        const auto count = parseInteger(part.substr(colon + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                               : second - colon - 1));
        if (key && count)
            counts.set(*key, *count);
    });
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
        if (const auto count = parseInteger(part.substr(colon + 1)))
            totals.set(std::string(part.substr(0, colon)), *count);
    });
    return totals;
}

} // namespace qc
