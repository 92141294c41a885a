#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "preferences_store.h"
#include "undo_record.h"

namespace qc {

// What a restore would take away and bring: the prayers left and the span of
// the history, for the question asked before it.
struct DataFigures {
    std::int64_t prayersLeft = 0; // the five counts summed, saturating
    std::int64_t recordedDays = 0; // dated entries of the daily totals
    // Day numbers of the first and last day the history reaches; nothing
    // when it holds nothing. Months without days reach over whole months.
    std::optional<std::int64_t> firstDay;
    std::optional<std::int64_t> lastDay;

    // Days from the first to the last, both counted; 0 without history.
    std::int64_t spanDays() const { return firstDay && lastDay ? *lastDay - *firstDay + 1 : 0; }
    bool operator==(const DataFigures &) const = default;
};

// The figures of the members a view holds, read as the models read them.
DataFigures dataFigures(const prefs::PreferencesStore::View &view);

// Why the counts a file holds cannot be used: a plain sentence about the first
// count (or the number of days) that is not a whole number from 0 to
// CounterState::kLargestCount; nothing when every one can be used. The data
// file is held to this when it is read, so that no count is read as another
// and then written over.
std::optional<Sentence> countValuesRefusal(const prefs::PreferencesStore::View &file);

// Why the values of a backup cannot be taken: a plain sentence about the first
// value that is wrong (a count that is not a whole number from 0 to
// CounterState::kLargestCount, a history text the history readers cannot
// read); nothing when every value can be taken.
std::optional<Sentence> backupValuesRefusal(const prefs::PreferencesStore::View &backup);

// A file read for a restore and what it would do.
struct BackupCheck {
    prefs::PreferencesStore::BackupFile file; // the refusal, if any, and the contents
    DataFigures backup; // what the file holds
    DataFigures current; // what the store holds now
    bool acceptable() const { return file.refusal == prefs::PreferencesStore::BackupRefusal::None; }
};

// Reads and checks the file on the store's worker; `done` runs on the store's
// thread with the answer. The interface thread never waits for the file.
void readBackup(prefs::PreferencesStore &store, std::filesystem::path path, std::function<void(BackupCheck)> done);

// Puts an acceptable backup in the place of everything the store holds, as
// one replacement of the file, after a copy of what was there has been asked
// for; every model on the store loads afresh. Returns the record that undoes
// it, byte for byte, or nothing (changing nothing) when the check refused
// the file or the store takes no changes.
std::optional<UndoRecord> restoreBackup(prefs::PreferencesStore &store, const BackupCheck &check,
                                        prefs::PreferencesStore::Done done = {});

// "1 year of history", "45 days of history", "no history".
Sentence historyText(const DataFigures &figures);
// "Replace 2,345 prayers left and 1 year of history with 1,234 prayers left
// and 3 years of history?"
Sentence restoreQuestion(const DataFigures &current, const DataFigures &backup);

} // namespace qc
