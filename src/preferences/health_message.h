#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "preferences_store.h"
#include "sentence.h"

namespace qc::prefs {

// Each is a sentence the interface translates; inEnglish() gives it as is.

// What the user is told while the data file is not being kept up to date, in
// plain words; empty while all is well.
Sentence healthMessage(const PreferencesStore::Health &health);

// The question asked when the application is closed while changes are not on
// disk: since when, and why (the writes fail, or the disk has not finished).
Sentence unsavedAtQuitMessage(const PreferencesStore::Health &health, std::optional<std::int64_t> sinceMicros,
                                 bool stillWriting);

// Why a copy could not be written to the place the user chose: a copy of the
// data at quit, or a backup.
enum class CopyOf { Copy, Backup };
Sentence copyFailureMessage(FailureKind kind, const std::string &reason, CopyOf what = CopyOf::Copy);

// What the next start says when the last process ended with changes not on disk.
Sentence unsavedAtLastEndMessage(std::int64_t sinceMicros);

} // namespace qc::prefs
