#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qc {

// Completions per local date, in the order the dates were first recorded.
//
// A date key in the form dateKey() writes is held as its day number, so a
// century of days takes 20 bytes each (the entry and its place in the index by
// day) rather than a string and a hash node. Any other key is kept as text, so
// that a file written by hand or by an older version is written back as it was.
class DailyTotals {
public:
    struct Entry {
        std::int64_t day;   // the day number, or an index into the odd keys
        std::int64_t count;
    };

    DailyTotals() = default;
    DailyTotals(std::initializer_list<std::pair<std::string_view, std::int64_t>> items);

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void reserve(std::size_t n);

    // In insertion order.
    const std::vector<Entry> &entries() const { return m_entries; }
    bool isDate(const Entry &entry) const { return entry.day > kOddKey; }
    // The key as it is written: the date key, or the odd key's text.
    std::string keyText(const Entry &entry) const;

    const std::int64_t *find(std::int64_t day) const;
    const std::int64_t *find(std::string_view key) const;
    // The earliest recorded date, if any key is a date.
    std::optional<std::int64_t> earliestDay() const;

    // Inserts at the end, or overwrites in place.
    void set(std::int64_t day, std::int64_t count) { at(day) = count; }
    void set(std::string_view key, std::int64_t count) { at(key) = count; }
    // The count under the key, appending 0 first when the key is new.
    std::int64_t &at(std::int64_t day);
    std::int64_t &at(std::string_view key);
    // Removes the key; later entries keep their order.
    bool erase(std::int64_t day);
    bool erase(std::string_view key);

    friend bool operator==(const DailyTotals &a, const DailyTotals &b);

    // The day number a key stands for when it is written exactly as dateKey()
    // writes that date.
    static std::optional<std::int64_t> dayOfKey(std::string_view key);

private:
    // Odd keys are stored as kOddKey - 1 - index, below every day number the
    // clock can reach.
    static constexpr std::int64_t kOddKey = -(std::int64_t(1) << 62);

    std::optional<std::size_t> sortedSlotOf(std::int64_t day) const;
    std::optional<std::size_t> positionOfOdd(std::string_view key) const;
    std::int64_t &append(std::int64_t day);
    void eraseAt(std::size_t position);

    std::vector<Entry> m_entries;
    // Positions in m_entries of the date entries, by ascending day.
    std::vector<std::uint32_t> m_byDay;
    std::vector<std::string> m_oddKeys;
};

// "2024-01-30:4,2024-02-01:1"; empty totals give "".
std::string dailyTotalsText(const DailyTotals &totals);

// The tolerant reader of that text: parts without exactly one ":" or whose count
// is not an integer are skipped; a repeated key keeps the later count at the
// first position. Nothing is returned for the empty text.
std::optional<DailyTotals> parseDailyTotalsText(std::string_view text);

} // namespace qc
