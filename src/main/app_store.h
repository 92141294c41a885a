#pragma once

#include <chrono>
#include <memory>

#include "preferences_store.h"

namespace qc {

// The one preferences store of the application, shared by both models and
// opened on first use. Its completions are delivered on the interface thread.
std::shared_ptr<prefs::PreferencesStore> appPreferencesStore();

// Options wired to the Qt event loop and debug log, with the folder given
// (tests open the store on a temporary folder this way).
prefs::PreferencesStore::Options qtStoreOptions();

// Replaces the shared store (tests); passing nullptr makes the next use open a new one.
void setAppPreferencesStore(std::shared_ptr<prefs::PreferencesStore> store);

// Waits at most `limit` for the shared store's worker to read the file, then
// runs the answer on this thread, so that what is built next starts from the
// stored values; past the limit they follow through the event loop.
void awaitAppPreferencesStoreRead(std::chrono::milliseconds limit);

// Finishes every pending write; called when the application ends.
void flushAppPreferencesStore();

// Finishes every pending write and runs the completions that would otherwise
// wait for an event loop that has stopped, until nothing is left to write.
void drainAppPreferencesStore();

} // namespace qc
