#include "daily_totals.h"

#include <algorithm>
#include <charconv>

#include "local_time.h"
#include "numbers.h"

namespace qc {

namespace {

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int twoDigits(std::string_view text)
{
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// Writes the date keys of successive entries, stepping the calendar date one
// day on when the next entry is the next day, as it is in a history kept day
// by day, instead of converting every day number afresh.
class DateKeyWriter {
public:
    // Room for any key: a year of any day number's sign and digits, "-MM-DD".
    static constexpr std::size_t kMaxLength = 32;

    // Writes the key at `at` and returns the end of what it wrote.
    char *write(char *at, std::int64_t day)
    {
        if (m_known && day == m_day + 1 && m_date < m_monthLength) {
            ++m_date;
        } else {
            std::int64_t year = 0;
            civilFromDayNumber(day, year, m_month, m_date);
            if (!m_known || year != m_year) {
                m_year = year;
                m_yearLength = static_cast<std::size_t>(std::to_chars(m_yearText, m_yearText + 24, year).ptr - m_yearText);
            }
            m_monthLength = daysInMonth(m_year, m_month);
            m_known = true;
        }
        m_day = day;
        at = std::copy_n(m_yearText, m_yearLength, at);
        *at++ = '-';
        *at++ = static_cast<char>('0' + m_month / 10);
        *at++ = static_cast<char>('0' + m_month % 10);
        *at++ = '-';
        *at++ = static_cast<char>('0' + m_date / 10);
        *at++ = static_cast<char>('0' + m_date % 10);
        return at;
    }

private:
    bool m_known = false;
    std::int64_t m_day = 0;
    std::int64_t m_year = 0;
    char m_yearText[24] = {};
    std::size_t m_yearLength = 0;
    int m_month = 1;
    int m_date = 1;
    int m_monthLength = 31;
};

// Reads the date keys of successive entries: a key that differs from the date
// key before it only in its last two digits, the next date of the same month,
// is the next day, known without reading the date afresh.
class DateKeyReader {
public:
    // Every key passed must stay valid as long as the reader is used.
    std::optional<std::int64_t> read(std::string_view key)
    {
        if (m_known && key.size() == m_key.size()) {
            const char tens = key[key.size() - 2];
            const char ones = key[key.size() - 1];
            if (tens >= '0' && tens <= '9' && ones >= '0' && ones <= '9') {
                const int date = (tens - '0') * 10 + (ones - '0');
                if (date == m_date + 1 && date <= m_monthLength &&
                    key.substr(0, key.size() - 2) == m_key.substr(0, m_key.size() - 2)) {
                    m_key = key;
                    m_date = date;
                    return ++m_day;
                }
            }
        }
        const auto day = DailyTotals::dayOfKey(key);
        if (!day)
            return std::nullopt;
        std::int64_t year = 0;
        int month = 1;
        civilFromDayNumber(*day, year, month, m_date);
        m_monthLength = daysInMonth(year, month);
        m_day = *day;
        m_key = key;
        m_known = true;
        return day;
    }

private:
    bool m_known = false;
    std::string_view m_key;
    std::int64_t m_day = 0;
    int m_date = 1;
    int m_monthLength = 31;
};

} // namespace

DailyTotals::DailyTotals(std::initializer_list<std::pair<std::string_view, std::int64_t>> items)
{
    for (const auto &[key, count] : items)
        set(key, count);
}

void DailyTotals::reserve(std::size_t n)
{
    m_entries.reserve(n);
    m_byDay.reserve(n);
}

std::optional<std::int64_t> DailyTotals::dayOfKey(std::string_view key)
{
    // [-]year-MM-DD, the year as std::to_string writes it: no sign for
    // positive years, no leading zeros, "0" for year zero.
    if (key.size() < 7 || key[key.size() - 3] != '-' || key[key.size() - 6] != '-')
        return std::nullopt;
    const std::string_view monthText = key.substr(key.size() - 5, 2);
    const std::string_view dateText = key.substr(key.size() - 2);
    std::string_view yearText = key.substr(0, key.size() - 6);
    const bool negative = yearText.front() == '-';
    if (negative)
        yearText.remove_prefix(1);
    // Nine digits keep every day number far from the odd keys' range.
    if (!allDigits(yearText) || yearText.size() > 9 || (yearText.size() > 1 && yearText.front() == '0') ||
        (negative && yearText == "0") || !allDigits(monthText) || !allDigits(dateText))
        return std::nullopt;
    std::int64_t year = 0;
    std::from_chars(yearText.data(), yearText.data() + yearText.size(), year);
    if (negative)
        year = -year;
    const int month = twoDigits(monthText);
    const int date = twoDigits(dateText);
    if (month < 1 || month > 12 || date < 1 || date > daysInMonth(year, month))
        return std::nullopt;
    return dayNumber(year, month, date);
}

std::string DailyTotals::keyText(const Entry &entry) const
{
    if (!isDate(entry))
        return m_oddKeys[static_cast<std::size_t>(kOddKey - 1 - entry.day)];
    char key[DateKeyWriter::kMaxLength];
    return std::string(key, DateKeyWriter().write(key, entry.day));
}

std::optional<std::size_t> DailyTotals::sortedSlotOf(std::int64_t day) const
{
    const auto it = std::lower_bound(m_byDay.begin(), m_byDay.end(), day, [this](std::uint32_t p, std::int64_t d) {
        return m_entries[p].day < d;
    });
    if (it == m_byDay.end() || m_entries[*it].day != day)
        return std::nullopt;
    return static_cast<std::size_t>(it - m_byDay.begin());
}

std::optional<std::size_t> DailyTotals::positionOfOdd(std::string_view key) const
{
    const auto it = std::find(m_oddKeys.begin(), m_oddKeys.end(), key);
    if (it == m_oddKeys.end())
        return std::nullopt;
    const std::int64_t code = kOddKey - 1 - (it - m_oddKeys.begin());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].day == code)
            return i;
    }
    return std::nullopt;
}

const std::int64_t *DailyTotals::find(std::int64_t day) const
{
    const auto slot = sortedSlotOf(day);
    return slot ? &m_entries[m_byDay[*slot]].count : nullptr;
}

const std::int64_t *DailyTotals::find(std::string_view key) const
{
    if (const auto day = dayOfKey(key))
        return find(*day);
    const auto position = positionOfOdd(key);
    return position ? &m_entries[*position].count : nullptr;
}

std::optional<std::int64_t> DailyTotals::earliestDay() const
{
    if (m_byDay.empty())
        return std::nullopt;
    return m_entries[m_byDay.front()].day;
}

std::int64_t &DailyTotals::append(std::int64_t day)
{
    m_entries.push_back({day, 0});
    return m_entries.back().count;
}

std::int64_t &DailyTotals::at(std::int64_t day)
{
    // Days mostly arrive in order: the newest goes at the end of the index.
    const auto position = static_cast<std::uint32_t>(m_entries.size());
    if (m_byDay.empty() || m_entries[m_byDay.back()].day < day) {
        m_byDay.push_back(position);
        return append(day);
    }
    const auto it = std::lower_bound(m_byDay.begin(), m_byDay.end(), day,
                                     [this](std::uint32_t p, std::int64_t d) { return m_entries[p].day < d; });
    if (m_entries[*it].day == day)
        return m_entries[*it].count;
    m_byDay.insert(it, position);
    return append(day);
}

std::int64_t &DailyTotals::at(std::string_view key)
{
    if (const auto day = dayOfKey(key))
        return at(*day);
    if (const auto position = positionOfOdd(key))
        return m_entries[*position].count;
    m_oddKeys.emplace_back(key);
    return append(kOddKey - static_cast<std::int64_t>(m_oddKeys.size()));
}

void DailyTotals::eraseAt(std::size_t position)
{
    const std::int64_t day = m_entries[position].day;
    if (isDate(m_entries[position])) {
        m_byDay.erase(m_byDay.begin() + static_cast<std::ptrdiff_t>(*sortedSlotOf(day)));
    } else {
        // Later odd keys move down one index.
        const auto index = static_cast<std::size_t>(kOddKey - 1 - day);
        m_oddKeys.erase(m_oddKeys.begin() + static_cast<std::ptrdiff_t>(index));
        for (auto &entry : m_entries) {
            if (!isDate(entry) && entry.day < day)
                ++entry.day;
        }
    }
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    for (auto &p : m_byDay) {
        if (p > position)
            --p;
    }
}

bool DailyTotals::erase(std::int64_t day)
{
    const auto slot = sortedSlotOf(day);
    if (!slot)
        return false;
    eraseAt(m_byDay[*slot]);
    return true;
}

bool DailyTotals::erase(std::string_view key)
{
    if (const auto day = dayOfKey(key))
        return erase(*day);
    const auto position = positionOfOdd(key);
    if (!position)
        return false;
    eraseAt(*position);
    return true;
}

bool operator==(const DailyTotals &a, const DailyTotals &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto &x = a.m_entries[i];
        const auto &y = b.m_entries[i];
        if (x.count != y.count || a.isDate(x) != b.isDate(y))
            return false;
        if (a.isDate(x) ? x.day != y.day : a.keyText(x) != b.keyText(y))
            return false;
    }
    return true;
}

std::string dailyTotalsText(const DailyTotals &totals)
{
    // Written into room for the longest possible parts, then cut to length:
    // a century of days is half a megabyte, built on every press.
    constexpr std::size_t kCountAndSeparators = 20 + 2;
    std::size_t room = 0;
    for (const auto &entry : totals.entries())
        room += (totals.isDate(entry) ? DateKeyWriter::kMaxLength : totals.keyText(entry).size()) + kCountAndSeparators;
    std::string out(room, '\0');
    char *at = out.data();
    DateKeyWriter dates;
    for (const auto &entry : totals.entries()) {
        if (at != out.data())
            *at++ = ',';
        if (totals.isDate(entry)) {
            at = dates.write(at, entry.day);
        } else {
            const std::string key = totals.keyText(entry);
            at = std::copy(key.begin(), key.end(), at);
        }
        *at++ = ':';
        at = std::to_chars(at, out.data() + out.size(), entry.count).ptr;
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

std::optional<DailyTotals> parseDailyTotalsText(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    DailyTotals totals;
    // Every part but the last ends with ","; a day's part is about 13 characters.
    totals.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
    DateKeyReader dates;
    std::size_t start = 0;
    while (true) {
        // One part, and where its colons are; a part is too short for a
        // library search to pay.
        std::size_t end = start;
        std::size_t colon = std::string_view::npos;
        int colons = 0;
        for (; end < text.size() && text[end] != ','; ++end) {
            if (text[end] == ':' && colons++ == 0)
                colon = end;
        }
        if (colons == 1) {
            const std::string_view key = text.substr(start, colon - start);
            if (const auto count = parseInteger(text.substr(colon + 1, end - colon - 1))) {
                if (const auto day = dates.read(key))
                    totals.set(*day, *count);
                else
                    totals.set(key, *count);
            }
        }
        if (end == text.size())
            return totals;
        start = end + 1;
    }
}

} // namespace qc
