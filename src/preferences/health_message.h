#pragma once

#include <string>

#include "preferences_store.h"

namespace qc::prefs {

// What the user is told while the data file is not being kept up to date, in
// plain words; empty while all is well.
std::string healthMessage(const PreferencesStore::Health &health);

} // namespace qc::prefs
