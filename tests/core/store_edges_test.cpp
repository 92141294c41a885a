// The store at the edges a person or another program reaches: a huge file, a
// link to nothing, a link elsewhere, a file that refuses to be replaced, a
// folder made under any umask, a way out of an unreadable file, and the time
// of the first unsaved change across a write that succeeds in between.
#include <atomic>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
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

bool hasTemporaryFile(const std::filesystem::path &folder)
{
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("preferences.json.tmp-", 0) == 0)
            return true;
    }
    return false;
}

// Larger than any file this application writes: unreadable, found from the
// size alone (a 3 GiB file read whole would take seconds and gigabytes), and
// kept byte for byte, nothing written over it.
TEST(StoreEdges, AFileAboveTheSizeLimitIsUnreadableWithoutBeingRead)
{
    const std::uintmax_t sizes[] = {static_cast<std::uintmax_t>(kLargestDataFile) + 1, 3ull << 30};
    for (const auto size : sizes) {
        SCOPED_TRACE(size);
        TempFolder tmp;
        StoreHarness h(tmp.path());
        test::writeText(h.file(), R"({"qada_counter.x":5})");
        std::filesystem::resize_file(h.file(), size); // sparse: no room taken on the disk
        EXPECT_FALSE(h.waitOpen());
        EXPECT_EQ(h.store->health().state, State::Unreadable);
        EXPECT_EQ(h.store->health().kind, FailureKind::TooLarge);
        EXPECT_EQ(healthMessage(h.store->health()).inEnglish(),
                  "Your data file could not be read (it is too large), so nothing you change is being saved. "
                  "The file is kept as it was.");
        EXPECT_FALSE(h.writeInt("x", 6));
        h.settle();
        EXPECT_EQ(std::filesystem::file_size(h.file()), size);
        std::ifstream in(h.file(), std::ios::binary);
        std::string head(20, '\0');
        in.read(head.data(), 20);
        EXPECT_EQ(head, R"({"qada_counter.x":5})");
    }
}

// Within the size limit, a file of a few million tiny values would take
// gigabytes as parsed values: past a million it is unreadable, said as too
// large, and kept.
TEST(StoreEdges, AFileOfTooManyValuesIsUnreadable)
{
    TempFolder tmp;
    StoreHarness h(tmp.path());
    std::string many = R"({"qada_counter.prayer_Fajr":5,"other.list":[)";
    many.reserve(many.size() + 2 * (PreferencesStore::kMaxValues + 1) + 3);
    for (std::size_t i = 0; i <= PreferencesStore::kMaxValues; ++i)
        many += "0,";
    many.back() = ']';
    many += '}';
    test::writeText(h.file(), many);
    EXPECT_FALSE(h.waitOpen());
    EXPECT_EQ(h.store->health().state, State::Unreadable);
    EXPECT_EQ(h.store->health().kind, FailureKind::TooLarge);
    EXPECT_FALSE(h.writeInt("prayer_Fajr", 4));
    h.settle();
    EXPECT_EQ(test::readText(h.file()), many);
}

// A file at the limit is still read (and this one, all NULs after the object,
// is not JSON).
TEST(StoreEdges, AFileAtTheSizeLimitIsRead)
{
    TempFolder tmp;
    StoreHarness h(tmp.path());
    test::writeText(h.file(), R"({"qada_counter.x":5})");
    std::filesystem::resize_file(h.file(), static_cast<std::uintmax_t>(kLargestDataFile));
    EXPECT_FALSE(h.waitOpen());
    EXPECT_EQ(h.store->health().state, State::Unreadable);
    EXPECT_EQ(h.store->health().kind, FailureKind::Other);
}

// The replacement fails at the rename although the folder took the new file:
// the message names the file, not the folder.
TEST(StoreEdges, AFileThatRefusesToBeReplacedIsNamed)
{
    class RefusingFile final : public test::ForwardingFileOps {
    public:
        bool replace(const std::filesystem::path &, const std::filesystem::path &, std::string &e) override
        {
            e = "Operation not permitted";
            return false;
        }
        FailureKind lastFailure() const override { return FailureKind::NoPermission; }
    };
    test::FixedClock clock({2025, 3, 10, 14, 5, 0, 0});
    TempFolder tmp;
    StoreHarness h(tmp.path(), std::make_shared<RefusingFile>());
    test::writeText(h.file(), "{}");
    ASSERT_TRUE(h.waitOpen());
    EXPECT_FALSE(h.writeInt("x", 1));
    EXPECT_EQ(h.store->health().kind, FailureKind::FileRefuses);
    EXPECT_EQ(healthMessage(h.store->health()).inEnglish(),
              "Changes since 14:05 are not saved: the data file preferences.json does not allow changes.");
    EXPECT_EQ(test::readText(h.file()), "{}");
    EXPECT_FALSE(hasTemporaryFile(tmp.path()));
}

// Writes fail, one succeeds while a later change is still on its way, and
// that one fails too: the banner's time stays that of the first unsaved change.
TEST(StoreEdges, TheTimeOfTheFirstUnsavedChangeIsKeptUntilEverythingIsWritten)
{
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
        std::atomic<bool> full{true};
    };
    test::FixedClock clock({2025, 3, 10, 14, 5, 0, 0});
    TempFolder tmp;
    auto files = std::make_shared<SwitchableDisk>();
    StoreHarness h(tmp.path(), files);
    ASSERT_TRUE(h.waitOpen());
    EXPECT_FALSE(h.writeInt("a", 1));
    ASSERT_TRUE(h.store->health().unsavedSinceMicros);
    const std::int64_t at1405 = *h.store->health().unsavedSinceMicros;

    // 14:10: room again; the write reaches the disk, but its completion has
    // not run yet when the next change, at 14:12, is made and fails.
    files->full = false;
    clock::advance(std::chrono::minutes(5));
    h.store->setInt("a", 2);
    h.store->flush();
    files->full = true;
    clock::advance(std::chrono::minutes(2));
    h.store->setInt("a", 3);
    h.settle();
    EXPECT_EQ(h.store->health().state, State::WritesFailing);
    ASSERT_TRUE(h.store->health().unsavedSinceMicros);
    EXPECT_EQ(*h.store->health().unsavedSinceMicros, at1405);
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.a":2})");

    // Everything written: nothing is unsaved any more, and a later failure
    // starts from its own change.
    files->full = false;
    h.store->retry();
    h.settle();
    EXPECT_EQ(h.store->health().state, State::Fine);
    files->full = true;
    clock::advance(std::chrono::minutes(8));
    EXPECT_FALSE(h.writeInt("a", 4));
    ASSERT_TRUE(h.store->health().unsavedSinceMicros);
    EXPECT_EQ(dateTimeText(Instant(Micros(*h.store->health().unsavedSinceMicros))), "2025-03-10T14:20:00.000");
}

// "Start over": the unreadable file is kept beside under a dated name, and an
// empty store opens in its place; its users load afresh.
TEST(StoreEdges, StartingOverKeepsTheUnreadableFileBeside)
{
    test::FixedClock clock({2025, 3, 10, 14, 5, 9, 0});
    TempFolder tmp;
    StoreHarness h(tmp.path());
    const std::string broken = R"({"qada_counter.x": 12)";
    test::writeText(h.file(), broken);
    int reloads = 0;
    h.store->onReload([&] { ++reloads; });
    EXPECT_FALSE(h.waitOpen());
    EXPECT_EQ(h.store->health().state, State::Unreadable);

    const auto keptAs = h.store->startOver();
    ASSERT_TRUE(keptAs);
    EXPECT_EQ(*keptAs, "preferences.unreadable-20250310-140509.json");
    EXPECT_TRUE(h.store->isReading());
    h.settle();
    EXPECT_TRUE(h.store->isOpen());
    EXPECT_EQ(h.store->health().state, State::Fine);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(test::readText(tmp.path() / *keptAs), broken);
    EXPECT_FALSE(std::filesystem::exists(h.file()));
    EXPECT_EQ(h.store->getInt("x"), std::nullopt);
    EXPECT_TRUE(h.writeInt("x", 1));
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.x":1})");
    // Nothing to start over from any more.
    EXPECT_FALSE(h.store->startOver());
}

#ifndef _WIN32

// A link to nothing is not a missing file: taken for one, the first write
// would put a new file where the link's target should be, and the user would
// not learn why the counts are gone.
TEST(StoreEdges, ALinkToNothingIsUnreadableAndKept)
{
    TempFolder tmp;
    StoreHarness h(tmp.path());
    const auto target = tmp.path() / "elsewhere" / "data.json";
    std::filesystem::create_symlink(target, h.file());
    EXPECT_FALSE(h.waitOpen());
    EXPECT_EQ(h.store->health().state, State::Unreadable);
    EXPECT_EQ(h.store->health().kind, FailureKind::DanglingLink);
    EXPECT_EQ(healthMessage(h.store->health()).inEnglish(),
              "Your data file could not be read (it is a link to a file that does not exist), so nothing you "
              "change is being saved. The file is kept as it was.");
    EXPECT_FALSE(h.writeInt("x", 1));
    h.settle();
    EXPECT_TRUE(std::filesystem::is_symlink(h.file()));
    EXPECT_EQ(std::filesystem::read_symlink(h.file()), target);
    EXPECT_FALSE(std::filesystem::exists(target));
}

// A write cut short leaves its temporary file beside the link's target.
TEST(StoreEdges, LeftoverTemporaryFilesAreSweptInTheLinkTargetsFolderToo)
{
    TempFolder tmp;
    const auto data = tmp.path() / "data";
    const auto elsewhere = tmp.path() / "elsewhere";
    test::writeText(elsewhere / "mine.json", R"({"qada_counter.x":5})");
    test::writeText(elsewhere / "preferences.json.tmp-deadbeef", "{\"torn");
    test::writeText(elsewhere / "notes.txt", "kept");
    test::writeText(data / "preferences.json.tmp-cafe", "{\"torn");
    std::filesystem::create_symlink(elsewhere / "mine.json", data / "preferences.json");
    StoreHarness h(data);
    ASSERT_TRUE(h.waitOpen());
    EXPECT_EQ(h.store->getInt("x"), 5);
    EXPECT_FALSE(hasTemporaryFile(elsewhere));
    EXPECT_FALSE(hasTemporaryFile(data));
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "notes.txt"));
}

// The folders the store makes are the owner's alone, whatever the umask says.
TEST(StoreEdges, FoldersAreMadePrivateUnderAnyUmask)
{
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0777}}) {
        SCOPED_TRACE(mask);
        TempFolder tmp;
        const auto company = tmp.path() / "Company";
        const auto product = company / "Product";
        const mode_t old = ::umask(mask);
        StoreHarness h(product);
        ASSERT_TRUE(h.waitOpen());
        const bool wrote = h.writeInt("x", 1);
        ::umask(old);
        EXPECT_TRUE(wrote);
        for (const auto &folder : {company, product}) {
            struct stat st {};
            ASSERT_EQ(::stat(folder.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
        }
        // A folder that was there already keeps its own mode.
        struct stat parent {};
        ASSERT_EQ(::stat(tmp.path().c_str(), &parent), 0);
        EXPECT_NE(parent.st_mode & 07777, 0u);
    }
}

#endif

} // namespace
