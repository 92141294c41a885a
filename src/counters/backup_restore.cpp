/*
 * Checks a backup file, sums up what it and the store hold, restores it, and words the question
 * asked before that. readBackup runs the value checks and dataFigures on the two views and passes
 * a BackupCheck to its callback; restoreBackup takes that check, replaces the store's contents and
 * returns the undo record. The figures in the check feed restoreQuestion, which gets its history
 * part from historyText. A refusal found on the way empties the file's contents, so a refused
 * check has nothing left to restore.
 */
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
    // Unsigned is tested first because the library's is_number_integer is true for unsigned values
    // too, and one above INT64_MAX would not fit the signed result.
    if (value->is_number_unsigned()) {
        const auto v = value->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(INT64_MAX) ? static_cast<std::int64_t>(v) : 0;
    }
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    const double v = value->get<double>();
    // The bound is 2^63, the first double past the 64-bit range; it is tested before truncToInt
    // gets the value.
    return std::isfinite(v) && std::fabs(v) < 9223372036854775808.0 ? truncToInt(v) : 0;
}

// A whole number from 0 to the largest count, in any spelling JSON has for it (12, 1.2E1).
bool isCount(const nlohmann::ordered_json &value)
{
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(CounterState::kLargestCount);
    // No upper test is needed here: a signed 64-bit value cannot exceed kLargestCount.
    if (value.is_number_integer())
        return value.get<std::int64_t>() >= 0;
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // The order of the tests matters: truncToInt runs only on a finite value within range.
        // 12.0 passes, while 12.5 fails the comparison with its truncated self.
        return std::isfinite(v) && v >= 0 && v < 9223372036854775808.0 && std::trunc(v) == v &&
               truncToInt(v) <= CounterState::kLargestCount;
    }
    return false;
}

// The day number of the first and of the last day of a month key (202403).
std::optional<std::pair<std::int64_t, std::int64_t>> monthDays(std::int64_t key)
{
    // 202403 splits into year 2024 and month 3. A key such as 202413, or a negative one, fails the
    // range test below and gives nothing.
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

    // Widens the span to take in first to last, starting it if there is none yet, so entries may
    // come in any order.
    auto reach = [&](std::int64_t first, std::int64_t last) {
        figures.firstDay = figures.firstDay ? std::min(*figures.firstDay, first) : first;
        figures.lastDay = figures.lastDay ? std::max(*figures.lastDay, last) : last;
    };
    if (const auto daily = parseDailyTotalsText(view.getString(AnalyticsStore::kDailyKey).value_or(""))) {
        for (const auto &entry : daily->entries()) {
            // Entries without a date neither count as recorded days nor widen the span.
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
                // A month with no completions does not widen the span. A lone 202402 with a
                // positive count reaches from the 1st to the 29th, 29 days.
                if (const auto days = monthDays(key); days && count > 0)
                    reach(days->first, days->second);
            }
        }
    }
    return figures;
}

std::optional<Sentence> countValuesRefusal(const View &backup)
{
    const Sentence largest = Sentence::figure(formatGrouped(CounterState::kLargestCount));
    // A count missing from the file is accepted; the first bad one in the order of kPrayerNames
    // decides the sentence.
    for (const auto name : kPrayerNames) {
        const auto *value = backup.find(CounterState::countKey(std::string(name)));
        if (value && !isCount(*value))
            return Sentence::text(
                QT_TRANSLATE_NOOP("Sentence", "The count of %1 in the file is not a whole number from 0 to %2."),
                {Sentence::prayer(std::string(name)), largest});
    }
    if (const auto *days = backup.find(CounterState::kDaysKey); days && !isCount(*days))
        return Sentence::text(
            QT_TRANSLATE_NOOP("Sentence", "The number of days in the file is not a whole number from 0 to %1."),
            {largest});
    return std::nullopt;
}

std::optional<Sentence> backupValuesRefusal(const View &backup)
{
    if (auto refusal = countValuesRefusal(backup))
        return refusal;
    // Empty is no history; any other text must give the readers something.
    auto unreadable = [&](const std::string &key, auto parse) {
        const auto *value = backup.find(key);
        if (!value)
            return false;
        // The type is settled before get_ref below, which throws when the value is not a string.
        if (!value->is_string())
            return true;
        const auto &text = value->get_ref<const std::string &>();
        if (text.empty())
            return false;
        const auto parsed = parse(text);
        // A parse that succeeds but yields no entries is a refusal too; otherwise text with
        // something in it would be taken for no history.
        return !parsed || parsed->empty();
    };
    for (const auto name : kPrayerNames) {
        if (unreadable(AnalyticsStore::prayerKey(std::string(name)), parseMonthCountsText))
            return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "The history of %1 in the file cannot be read."),
                                  {Sentence::prayer(std::string(name))});
    }
    if (unreadable(AnalyticsStore::kDailyKey, parseDailyTotalsText))
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "The daily history in the file cannot be read."));
    return std::nullopt;
}

void readBackup(prefs::PreferencesStore &store, std::filesystem::path path, std::function<void(BackupCheck)> done)
{
    // Carries the results of the examining step over to the finishing step, which builds the
    // BackupCheck from them.
    struct Examined {
        std::optional<Sentence> refusal;
        DataFigures backup;
        DataFigures current;
    };
    store.readBackup<Examined>(
        std::move(path),
        [](const View &backup, const View &current) {
            Examined examined;
            // The backup's figures are worked out only for values that passed, and stay at zero
            // after a refusal; the current ones are worked out either way.
            examined.refusal = backupValuesRefusal(backup);
            if (!examined.refusal)
                examined.backup = dataFigures(backup);
            examined.current = dataFigures(current);
            return examined;
        },
        [done = std::move(done)](prefs::PreferencesStore::BackupFile file, Examined examined) {
            BackupCheck check;
            // A refusal the store itself gave is kept, as it says why the file failed earlier. A
            // bad value is reported only when the store had no objection.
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
    // On this path done is called with false before the function returns, so a caller must be
    // ready for it during the call.
    if (!check.acceptable() || !check.file.contents || !store.acceptsChanges()) {
        if (done)
            done(false);
        return std::nullopt;
    }
    // The copy is asked for before replaceAll, while the store still holds the old contents.
    store.keepCopyBeforeChange("restore");
    auto replaced = store.replaceAll(check.file.contents, std::move(done));
    if (!replaced)
        return std::nullopt;
    // The record takes over what replaceAll returned, which is what undo later hands to putBack.
    return UndoRecord::afterReplacement(std::move(*replaced));
}

Sentence historyText(const DataFigures &figures)
{
    if (!figures.firstDay || !figures.lastDay)
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "no history"));
    const std::int64_t days = figures.spanDays();
    // Whole calendar months from the first day to the day after the last.
    std::int64_t y1 = 0, y2 = 0;
    int m1 = 1, d1 = 1, m2 = 1, d2 = 1;
    civilFromDayNumber(*figures.firstDay, y1, m1, d1);
    civilFromDayNumber(*figures.lastDay + 1, y2, m2, d2);
    // The last month counts only if its day reaches the starting day. From 15 January to 14 March
    // 2024 the end is 15 March, giving 2 months; one day less gives 3 - 1 - 1 = 1, worded as 59
    // days.
    const std::int64_t months = (y2 * 12 + m2) - (y1 * 12 + m1) - (d2 < d1 ? 1 : 0);
    if (months < 2)
        return Sentence::counted(QT_TRANSLATE_N_NOOP("Sentence", "%Ln days of history"), "%Ln day of history", days);
    // From 12 to 23 months, only exactly 12 is worded as a year, so 18 stays 18 months. From 24
    // on, the division below drops the remainder: 30 months become 2 years.
    if (months < 12 || (months < 24 && months % 12 != 0))
        return Sentence::counted(QT_TRANSLATE_N_NOOP("Sentence", "%Ln months of history"), "%Ln month of history",
                                 months);
    return Sentence::counted(QT_TRANSLATE_N_NOOP("Sentence", "%Ln years of history"), "%Ln year of history",
                             months / 12);
}

Sentence restoreQuestion(const DataFigures &current, const DataFigures &backup)
{
    // Each count is a sentence of its own, so that each takes the plural
    // form its number needs.
    auto left = [](std::int64_t prayers) {
        return Sentence::counted(QT_TRANSLATE_N_NOOP("Sentence", "%Ln prayers left"), "%Ln prayer left", prayers);
    };
    // The order of the arguments carries the meaning: what would be lost comes first, what
    // replaces it second.
    return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "Replace %1 and %2 with %3 and %4?"),
                          {left(current.prayersLeft), historyText(current), left(backup.prayersLeft),
                           historyText(backup)});
}

} // namespace qc
