#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "preferences_store.h"

namespace qc::prefs {

// What the user is told while the data file is not being kept up to date, in
// plain words; empty while all is well.
std::string healthMessage(const PreferencesStore::Health &health);

// The question asked when the application is closed while changes are not on
// disk: since when, and why (the writes fail, or the disk has not finished).
std::string unsavedAtQuitMessage(const PreferencesStore::Health &health, std::optional<std::int64_t> sinceMicros,
                                 bool stillWriting);

// Why a copy could not be written to the place the user chose.
std::string copyFailureMessage(FailureKind kind, const std::string &reason);

// What the next start says when the last process ended with changes not on disk.
std::string unsavedAtLastEndMessage(std::int64_t sinceMicros);

} // namespace qc::prefs
