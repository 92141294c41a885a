// The store when another process may write the folder (read-only), a copy of
// everything written elsewhere, and what a process that ends with changes not
// on disk leaves for the next start to say.
#include <atomic>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

#include "forwarding_file_ops.h"
#include "health_message.h"
#include "test_support.h"

using namespace qc;
using namespace qc::prefs;
using qc::test::StoreHarness;
using qc::test::TempFolder;
using State = PreferencesStore::Health::State;

namespace {

PreferencesStore::CopyResult saveCopy(StoreHarness &h, const std::filesystem::path &path)
{
    std::optional<PreferencesStore::CopyResult> result;
    h.store->saveCopy(path, [&](const PreferencesStore::CopyResult &r) { result = r; });
    h.loop.runUntil([&] { return result.has_value(); });
    return result.value_or(PreferencesStore::CopyResult{});
}

// A disk that fills and empties on the test's word: the file's bytes are
// written, then its flush to the disk fails.
class SwitchableDisk final : public test::ForwardingFileOps {
public:
    bool syncFile(std::string &e) override
    {
        if (!full)
            return ForwardingFileOps::syncFile(e);
        e = "No space left on device";
        return false;
    }
    FailureKind lastFailure() const override { return full ? FailureKind::DiskFull : FailureKind::Other; }
    std::atomic<bool> full{false};
};

} // namespace

// Another process holds the folder: the data is read and shown, but no change
// is taken, nothing is written, and its temporary files are left alone (one
// may be its write in progress). Leaving read-only reads the file again.
TEST(StoreGuard, ReadOnlyShowsTheDataAndTouchesNothing)
{
    TempFolder tmp;
    StoreHarness h(tmp.path());
    const std::string stored = R"({"qada_counter.prayer_Fajr":10,"other.app":"x"})";
    test::writeText(h.file(), stored);
    test::writeText(tmp.path() / "preferences.json.tmp-theirs", "half a write");
    test::writeText(tmp.path() / "preferences.unsaved", "123");
    h.store->setReadOnly(true);
    ASSERT_TRUE(h.waitOpen());
    EXPECT_EQ(h.store->getInt("prayer_Fajr"), 10);
    EXPECT_FALSE(h.store->acceptsChanges());

    EXPECT_FALSE(h.writeInt("prayer_Fajr", 9));
    std::optional<bool> removed;
    h.store->remove("prayer_Fajr", [&](bool ok) { removed = ok; });
    h.loop.runUntil([&] { return removed.has_value(); });
    EXPECT_EQ(removed, false);
    const auto snapshot = h.store->snapshot({"prayer_Fajr"});
    EXPECT_FALSE(h.store->canRestore(snapshot));
    h.settle();
    EXPECT_EQ(h.store->getInt("prayer_Fajr"), 10);
    EXPECT_EQ(test::readText(h.file()), stored);
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "preferences.json.tmp-theirs"));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "preferences.unsaved"));
    EXPECT_FALSE(h.store->unsavedAtLastEnd());

    // The other process wrote meanwhile, then ended: the file is read again.
    test::writeText(h.file(), R"({"qada_counter.prayer_Fajr":8,"other.app":"x"})");
    int reloads = 0;
    h.store->onReload([&] { ++reloads; });
    h.store->setReadOnly(false);
    EXPECT_TRUE(h.store->isReading());
    h.settle();
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(h.store->acceptsChanges());
    EXPECT_EQ(h.store->getInt("prayer_Fajr"), 8);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "preferences.json.tmp-theirs"));
    EXPECT_TRUE(h.writeInt("prayer_Fajr", 7));
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.prayer_Fajr":7,"other.app":"x"})");
}

// The copy is the file as it would be written with every change made so far,
// foreign members as they were read; it replaces what was there whole.
TEST(StoreGuard, ACopyHoldsEverythingAsTheDataFileWould)
{
    TempFolder tmp;
    StoreHarness h(tmp.path() / "data");
    std::filesystem::create_directories(h.folder);
    test::writeText(h.file(), R"({"other.n":1E2,"qada_counter.prayer_Isha":4})");
    ASSERT_TRUE(h.waitOpen());
    h.store->setInt("prayer_Isha", 3);
    h.store->setString("history", "2025-03-10:2");
    const auto copy = tmp.path() / "elsewhere" / "copy.json";
    std::filesystem::create_directories(copy.parent_path());
    test::writeText(copy, "an older copy");
    const auto result = saveCopy(h, copy);
    EXPECT_TRUE(result.ok) << result.reason;
    h.settle();
    EXPECT_EQ(test::readText(copy), test::readText(h.file()));
    EXPECT_EQ(test::readText(copy), R"({"other.n":1E2,"qada_counter.prayer_Isha":3,"qada_counter.history":"2025-03-10:2"})");
    for (const auto &entry : std::filesystem::directory_iterator(copy.parent_path()))
        EXPECT_EQ(entry.path().filename(), "copy.json");
#ifndef _WIN32
    struct stat info {};
    ASSERT_EQ(::stat(copy.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
#endif
}

// A copy that cannot be written says why, leaves nothing behind, and the data
// file is not touched by it.
TEST(StoreGuard, ACopyThatFailsSaysWhy)
{
    TempFolder tmp;
    auto files = std::make_shared<SwitchableDisk>();
    StoreHarness h(tmp.path() / "data", files);
    ASSERT_TRUE(h.waitOpen());
    ASSERT_TRUE(h.writeInt("a", 1));

    const auto missingFolder = saveCopy(h, tmp.path() / "no such folder" / "copy.json");
    EXPECT_FALSE(missingFolder.ok);
    EXPECT_EQ(copyFailureMessage(missingFolder.kind, missingFolder.reason).inEnglish().rfind("The copy could not be saved", 0), 0u);

    files->full = true;
    const auto full = saveCopy(h, tmp.path() / "copy.json");
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.kind, FailureKind::DiskFull);
    EXPECT_EQ(copyFailureMessage(full.kind, full.reason).inEnglish(), "The copy could not be saved: that disk is full.");
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "copy.json"));
    for (const auto &entry : std::filesystem::directory_iterator(tmp.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    EXPECT_EQ(h.store->health().state, State::Fine);
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.a":1})");
}

// While changes are not reaching the disk a marker holds the time of the
// first of them; a process that ends then leaves it, and the next start reads
// it (once). A write that gets through takes it away.
TEST(StoreGuard, ChangesLostAtTheEndAreToldAtTheNextStart)
{
    test::FixedClock clock({2025, 3, 10, 14, 5, 0, 0});
    TempFolder tmp;
    const auto marker = tmp.path() / "preferences.unsaved";
    auto files = std::make_shared<SwitchableDisk>();
    std::int64_t at1405 = 0;
    {
        StoreHarness h(tmp.path(), files);
        ASSERT_TRUE(h.waitOpen());
        EXPECT_FALSE(h.store->unsavedAtLastEnd());
        ASSERT_TRUE(h.writeInt("a", 1));
        EXPECT_FALSE(std::filesystem::exists(marker));

        files->full = true;
        EXPECT_FALSE(h.writeInt("a", 2));
        ASSERT_TRUE(std::filesystem::exists(marker));
        at1405 = *h.store->unsavedSinceMicros();
        EXPECT_EQ(test::readText(marker), std::to_string(at1405));

        // Room again for a moment: the marker goes with the write.
        files->full = false;
        h.store->retry();
        h.settle();
        EXPECT_FALSE(std::filesystem::exists(marker));
        EXPECT_FALSE(h.store->unsavedSinceMicros());

        clock::advance(std::chrono::minutes(10));
        files->full = true;
        EXPECT_FALSE(h.writeInt("a", 3));
        EXPECT_FALSE(h.writeInt("a", 4));
        h.store->flush();
    }
    ASSERT_TRUE(std::filesystem::exists(marker));
    const std::int64_t at1415 = at1405 + std::int64_t{10} * 60 * 1000 * 1000;
    EXPECT_EQ(test::readText(marker), std::to_string(at1415));

    files->full = false;
    StoreHarness next(tmp.path(), files);
    ASSERT_TRUE(next.waitOpen());
    ASSERT_TRUE(next.store->unsavedAtLastEnd());
    EXPECT_EQ(*next.store->unsavedAtLastEnd(), at1415);
    EXPECT_EQ(unsavedAtLastEndMessage(at1415).inEnglish(),
              "Your changes since 14:15 on 3/10/2025 could not be saved before Qada Counter closed.");
    EXPECT_EQ(next.store->getInt("a"), 2);
    EXPECT_FALSE(std::filesystem::exists(marker));
    StoreHarness third(tmp.path(), files);
    ASSERT_TRUE(third.waitOpen());
    EXPECT_FALSE(third.store->unsavedAtLastEnd());
}

// whenWritten answers once the changes made so far are through: at once when
// none are on their way, with whether they reached the disk otherwise.
TEST(StoreGuard, WhenWrittenAnswersForTheChangesMadeSoFar)
{
    TempFolder tmp;
    auto files = std::make_shared<SwitchableDisk>();
    StoreHarness h(tmp.path(), files);
    ASSERT_TRUE(h.waitOpen());
    auto whenWritten = [&] {
        std::optional<bool> result;
        h.store->whenWritten([&](bool ok) { result = ok; });
        h.loop.runUntil([&] { return result.has_value(); });
        return result;
    };
    EXPECT_EQ(whenWritten(), true);
    h.store->setInt("a", 1);
    EXPECT_TRUE(h.store->hasPendingWrites());
    EXPECT_EQ(whenWritten(), true);
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.a":1})");
    files->full = true;
    h.store->setInt("a", 2);
    EXPECT_EQ(whenWritten(), false);
    // Still failing, nothing on its way: the answer is at once, and no.
    EXPECT_FALSE(h.store->hasPendingWrites());
    EXPECT_EQ(whenWritten(), false);
    EXPECT_EQ(unsavedAtQuitMessage(h.store->health(), h.store->unsavedSinceMicros(), false).inEnglish().rfind("Your changes since ", 0),
              0u);
}
