/*
 * Checks the English sentences made from the store's health: the standing message, the question at
 * quit and the notice about the previous run. Each case builds a Health value by hand and compares
 * the whole sentence, so a change of wording has to be made here too. No store or disk is
 * involved.
 */
#include <gtest/gtest.h>

#include "health_message.h"
#include "local_time.h"

using namespace qc;
using namespace qc::prefs;
using Health = PreferencesStore::Health;

namespace {

TEST(HealthMessage, SaysWhatIsWrongInPlainWords)
{
    // The 59 seconds show that the time is cut to the minute, not rounded: the messages say 14:05,
    // not 14:06.
    const std::int64_t at1405 = fromLocal({2025, 3, 10, 14, 5, 59, 0}).time_since_epoch().count();
    auto failing = [&](FailureKind kind, bool noFolder = false, std::string reason = {}) {
        return Health{Health::State::WritesFailing, kind, false, noFolder, std::move(reason), {}, at1405, std::nullopt};
    };
    // The reason "x" appears in none of the expected sentences: for an unreadable file the
    // system's text is not quoted.
    auto unreadable = [](FailureKind kind, bool tooDeep = false) {
        return Health{Health::State::Unreadable, kind, tooDeep, false, "x", {}, std::nullopt, std::nullopt};
    };
    // A healthy store gives an empty message. A missing folder is named even though the kind is
    // Other, and the reason is quoted in the last case, where neither kind nor folder explains the
    // failure.
    const std::pair<Health, std::string> cases[] = {
        {Health{}, ""},
        {unreadable(FailureKind::Other),
         "Your data file could not be read, so nothing you change is being saved. The file is kept as it was."},
        {unreadable(FailureKind::Other, true),
         "Your data file could not be read (it is nested too deeply), so nothing you change is being saved. "
         "The file is kept as it was."},
        {unreadable(FailureKind::FolderInPlace),
         "Your data file could not be read (a folder is in its place), so nothing you change is being saved. "
         "The file is kept as it was."},
        {failing(FailureKind::DiskFull), "Changes since 14:05 are not saved: the disk is full."},
        {failing(FailureKind::ReadOnly), "Changes since 14:05 are not saved: the disk is read-only."},
        {failing(FailureKind::NoPermission), "Changes since 14:05 are not saved: the data folder does not allow writing."},
        {failing(FailureKind::Other, true), "Changes since 14:05 are not saved: there is no folder to keep the data file in."},
        {failing(FailureKind::Other, false, "Input/output error"),
         "Changes since 14:05 are not saved: the data file could not be written (Input/output error)."},
    };
    for (const auto &[health, expected] : cases)
        EXPECT_EQ(healthMessage(health).inEnglish(), expected);
}

// The question asked at quit: since when, and why; a disk that has not
// finished is not a failure.
TEST(HealthMessage, TheQuitQuestionSaysSinceWhenAndWhy)
{
    const std::int64_t at1405 = fromLocal({2025, 3, 10, 14, 5, 59, 0}).time_since_epoch().count();
    const Health full{Health::State::WritesFailing, FailureKind::DiskFull, false, false, {}, {}, at1405, std::nullopt};
    EXPECT_EQ(unsavedAtQuitMessage(full, at1405, false).inEnglish(), "Your changes since 14:05 are not saved: the disk is full.");
    // The last argument makes no difference while the store reports a failure; with a healthy
    // store, as in the next check, it yields the sentence about the unfinished disk.
    EXPECT_EQ(unsavedAtQuitMessage(full, at1405, true).inEnglish(), "Your changes since 14:05 are not saved: the disk is full.");
    EXPECT_EQ(unsavedAtQuitMessage(Health{}, at1405, true).inEnglish(),
              "Your changes since 14:05 are not saved yet: the disk has not finished writing them.");
    // Without a start time the sentence speaks of the latest changes instead of naming an hour.
    EXPECT_EQ(unsavedAtQuitMessage(full, std::nullopt, false).inEnglish(), "Your latest changes are not saved: the disk is full.");
    EXPECT_EQ(unsavedAtLastEndMessage(0).inEnglish(), "Your last changes before Qada Counter closed could not be saved.");
}

} // namespace
