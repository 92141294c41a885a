#include "backup_restore.h"

#include <algorithm>
#include <cmath>

#include "analytics_history.h"
#include "analytics_store.h"
#include "counter_state.h"
#include "local_time.h"
#include "numbers.h"
#include "prayers.h"

namespace qc {

namespace {

using View = prefs::PreferencesStore::View;

// A count as the counters read it; a value that is no number counts 0.
std::int64_t countIn(const View &view, const std::string &key)
{
    const auto *value = view.find(key);
    if (!value || !value->is_number())
        return 0;
    if (value->is_number_unsigned()) {
        const auto v = value->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(INT64_MAX) ? static_cast<std::int64_t>(v) : 0;
    }
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    const double v = value->get<double>();
    return std::isfinite(v) && std::fabs(v) < 9223372036854775808.0 ? truncToInt(v) : 0;
}

// A whole number from 0 to the largest count, in any spelling JSON has for it (12, 1.2E1).
bool isCount(const nlohmann::ordered_json &value)
{
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(CounterState::kLargestCount);
    if (value.is_number_integer())
        return value.get<std::int64_t>() >= 0;
    if (value.is_number_float()) {
        const double v = value.get<double>();
        return std::isfinite(v) && v >= 0 && v < 9223372036854775808.0 && std::trunc(v) == v &&
               truncToInt(v) <= CounterState::kLargestCount;
    }
    return false;
}

std::string plural(std::int64_t n, const char *one, const char *many)
{
    return formatGrouped(n) + " " + (n == 1 ? one : many);
}

// The day number of the first and of the last day of a month key (202403).
std::optional<std::pair<std::int64_t, std::int64_t>> monthDays(std::int64_t key)
{
    const std::int64_t year = key / 100;
    const int month = static_cast<int>(key % 100);
    if (month < 1 || month > 12 || year < 1 || year > 9999)
        return std::nullopt;
    const std::int64_t first = dayNumber(year, month, 1);
    return std::pair{first, first + daysInMonth(year, month) - 1};
}

} // namespace

DataFigures dataFigures(const View &view)
{
    DataFigures figures;
    for (const auto name : kPrayerNames)
        figures.prayersLeft =
            saturatingAdd(figures.prayersLeft, countIn(view, CounterState::countKey(std::string(name))));

    auto reach = [&](std::int64_t first, std::int64_t last) {
        figures.firstDay = figures.firstDay ? std::min(*figures.firstDay, first) : first;
        figures.lastDay = figures.lastDay ? std::max(*figures.lastDay, last) : last;
    };
    if (const auto daily = parseDailyTotalsText(view.getString(AnalyticsStore::kDailyKey).value_or(""))) {
        for (const auto &entry : daily->entries()) {
            if (!daily->isDate(entry))
                continue;
            ++figures.recordedDays;
            reach(entry.day, entry.day);
        }
    }
    // A history with months and no days (kept by hand, or cut short) still spans them.
    if (figures.recordedDays == 0) {
        for (const auto name : kPrayerNames) {
            const auto text = view.getString(AnalyticsStore::prayerKey(std::string(name)));
            const auto months = parseMonthCountsText(text.value_or(""));
            if (!months)
                continue;
            for (const auto &[key, count] : *months) {
                if (const auto days = monthDays(key); days && count > 0)
                    reach(days->first, days->second);
            }
        }
    }
    return figures;
}

std::optional<std::string> backupValuesRefusal(const View &backup)
{
    const std::string range = "a whole number from 0 to " + formatGrouped(CounterState::kLargestCount);
    for (const auto name : kPrayerNames) {
        const auto *value = backup.find(CounterState::countKey(std::string(name)));
        if (value && !isCount(*value))
            return "The count of " + std::string(name) + " in the file is not " + range + ".";
    }
    if (const auto *days = backup.find(CounterState::kDaysKey); days && !isCount(*days))
        return "The number of days in the file is not " + range + ".";

    // Empty is no history; any other text must give the readers something.
    auto unreadable = [&](const std::string &key, auto parse) {
        const auto *value = backup.find(key);
        if (!value)
            return false;
        if (!value->is_string())
            return true;
        const auto &text = value->get_ref<const std::string &>();
        if (text.empty())
            return false;
        const auto parsed = parse(text);
        return !parsed || parsed->empty();
    };
    for (const auto name : kPrayerNames) {
        if (unreadable(AnalyticsStore::prayerKey(std::string(name)), parseMonthCountsText))
            return "The history of " + std::string(name) + " in the file cannot be read.";
    }
    if (unreadable(AnalyticsStore::kDailyKey, parseDailyTotalsText))
        return std::string("The daily history in the file cannot be read.");
    return std::nullopt;
}

void readBackup(prefs::PreferencesStore &store, std::filesystem::path path, std::function<void(BackupCheck)> done)
{
    struct Examined {
        std::optional<std::string> refusal;
        DataFigures backup;
        DataFigures current;
    };
    store.readBackup<Examined>(
        std::move(path),
        [](const View &backup, const View &current) {
            Examined examined;
            examined.refusal = backupValuesRefusal(backup);
            if (!examined.refusal)
                examined.backup = dataFigures(backup);
            examined.current = dataFigures(current);
            return examined;
        },
        [done = std::move(done)](prefs::PreferencesStore::BackupFile file, Examined examined) {
            BackupCheck check;
            if (file.refusal == prefs::PreferencesStore::BackupRefusal::None && examined.refusal) {
                file.refusal = prefs::PreferencesStore::BackupRefusal::BadValue;
                file.refusalText = *examined.refusal;
                file.contents.reset();
            }
            check.file = std::move(file);
            check.backup = examined.backup;
            check.current = examined.current;
            if (done)
                done(std::move(check));
        });
}

std::optional<UndoRecord> restoreBackup(prefs::PreferencesStore &store, const BackupCheck &check,
                                        prefs::PreferencesStore::Done done)
{
    if (!check.acceptable() || !check.file.contents || !store.acceptsChanges()) {
        if (done)
            done(false);
        return std::nullopt;
    }
    store.keepCopyBeforeChange("restore");
    auto replaced = store.replaceAll(check.file.contents, std::move(done));
    if (!replaced)
        return std::nullopt;
    return UndoRecord::afterReplacement(std::move(*replaced));
}

std::string historyText(const DataFigures &figures)
{
    if (!figures.firstDay || !figures.lastDay)
        return "no history";
    const std::int64_t days = figures.spanDays();
    // Whole calendar months from the first day to the day after the last.
    std::int64_t y1 = 0, y2 = 0;
    int m1 = 1, d1 = 1, m2 = 1, d2 = 1;
    civilFromDayNumber(*figures.firstDay, y1, m1, d1);
    civilFromDayNumber(*figures.lastDay + 1, y2, m2, d2);
    const std::int64_t months = (y2 * 12 + m2) - (y1 * 12 + m1) - (d2 < d1 ? 1 : 0);
    std::string span;
    if (months < 2)
        span = plural(days, "day", "days");
    else if (months < 12 || (months < 24 && months % 12 != 0))
        span = plural(months, "month", "months");
    else
        span = plural(months / 12, "year", "years");
    return span + " of history";
}

std::string restoreQuestion(const DataFigures &current, const DataFigures &backup)
{
    return "Replace " + plural(current.prayersLeft, "prayer", "prayers") + " left and " + historyText(current) +
           " with " + plural(backup.prayersLeft, "prayer", "prayers") + " left and " + historyText(backup) + "?";
}

} // namespace qc
