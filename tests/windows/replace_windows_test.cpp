// The file is replaced with ReplaceFileW, which keeps what the old file had
// (its attributes, permissions, creation time), and which fails while another
// program (a virus scanner, an indexer) holds the old file open without
// sharing its deletion; the store retries for about a second before it gives
// up.
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "test_support.h"
#include "windows_test_support.h"

using namespace qc;
using namespace qc::prefs;
using qc::test::StoreHarness;
using qc::test::win::ScratchFolder;
using qc::test::win::WatchedFileOps;

namespace {

constexpr char kOld[] = R"({"qada_counter.a":1})";

// Opens a file the way a scanner would: reading, sharing reads and writes but
// not deletion, so that nothing can be renamed over it.
class Holder {
public:
    explicit Holder(const std::filesystem::path &path)
        : m_handle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~Holder() { release(); }
    bool holds() const { return m_handle != INVALID_HANDLE_VALUE; }
    void release()
    {
        if (holds())
            CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_handle;
};

struct Fixture {
    Fixture()
        : files(std::make_shared<WatchedFileOps>())
        , h(scratch.path(), files)
    {
        test::writeText(h.file(), kOld);
    }

    // What the folder holds besides what the store keeps there: the data
    // file, its backups and the mark of changes not yet on disk. (Wine's
    // ReplaceFileW leaves an empty file of its own behind each time it fails
    // on a held file.)
    std::vector<std::wstring> strays() const
    {
        std::vector<std::wstring> found;
        for (const auto &name : qc::test::win::namesIn(scratch.path())) {
            if (name != L"preferences.json" && name != L"backups" && name != L"preferences.unsaved")
                found.push_back(name);
        }
        return found;
    }

    ScratchFolder scratch;
    std::shared_ptr<WatchedFileOps> files;
    StoreHarness h;
};

TEST(WindowsReplace, AHoldShorterThanTheRetriesIsWaitedOut)
{
    Fixture f;
    ASSERT_TRUE(f.h.waitOpen());
    Holder holder(f.h.file());
    ASSERT_TRUE(holder.holds());
    std::promise<void> replacing;
    f.files->beforeReplace = [&] { replacing.set_value(); };

    std::optional<bool> wrote;
    f.h.store->setInt("a", 2, [&](bool ok) { wrote = ok; });
    replacing.get_future().wait();
    // The first attempts meet the open file; the budget is about a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    holder.release();

    ASSERT_TRUE(f.h.loop.runUntil([&] { return wrote.has_value(); }));
    EXPECT_TRUE(*wrote);
    EXPECT_EQ(test::readText(f.h.file()), R"({"qada_counter.a":2})");
    EXPECT_EQ(f.strays(), std::vector<std::wstring>{});
    EXPECT_TRUE(f.h.log.lines().empty());
}

TEST(WindowsReplace, AHoldLongerThanTheRetriesFailsTheWriteCleanly)
{
    Fixture f;
    ASSERT_TRUE(f.h.waitOpen());
    Holder holder(f.h.file());
    ASSERT_TRUE(holder.holds());
    std::promise<bool> replaced;
    std::atomic<bool> told{false};
    f.files->afterReplace = [&](bool ok) {
        if (!told.exchange(true))
            replaced.set_value(ok);
    };

    std::optional<bool> wrote;
    f.h.store->setInt("a", 2, [&](bool ok) { wrote = ok; });
    // Held until the store has given up, however long that takes.
    EXPECT_FALSE(replaced.get_future().get());
    holder.release();

    ASSERT_TRUE(f.h.loop.runUntil([&] { return wrote.has_value(); }));
    EXPECT_FALSE(*wrote);
    EXPECT_EQ(f.h.store->getInt("a"), 2); // memory keeps the change
    EXPECT_EQ(test::readText(f.h.file()), kOld);
    EXPECT_EQ(f.strays(), std::vector<std::wstring>{});
    const auto lines = f.h.log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Error saving preferences to disk: ", 0), 0u) << lines[0];
    // The file is in use: not that it refuses changes (which "access denied"
    // would have said), but the system's own words.
    EXPECT_NE(lines[0].find("(error 32)"), std::string::npos) << lines[0];
    EXPECT_EQ(f.h.store->health().state, PreferencesStore::Health::State::WritesFailing);
    EXPECT_EQ(f.h.store->health().kind, FailureKind::Other);
    EXPECT_EQ(f.h.store->health().reason, lines[0].substr(std::strlen("Error saving preferences to disk: ")));

    // Once the file is free again, the next write carries everything.
    std::optional<bool> next;
    f.h.store->setInt("b", 3, [&](bool ok) { next = ok; });
    ASSERT_TRUE(f.h.loop.runUntil([&] { return next.has_value(); }));
    EXPECT_TRUE(*next);
    EXPECT_EQ(test::readText(f.h.file()), R"({"qada_counter.a":2,"qada_counter.b":3})");
}

// A read-only data file is left as it is, and the user is told that the
// file does not allow changes (Wine renames over such a file, but its
// ReplaceFileW refuses as Windows does).
TEST(WindowsReplace, AReadOnlyDataFileIsLeftAsItIs)
{
    Fixture f;
    ASSERT_TRUE(f.h.waitOpen());
    ASSERT_TRUE(SetFileAttributesW(f.h.file().c_str(), FILE_ATTRIBUTE_READONLY));

    EXPECT_FALSE(f.h.writeInt("a", 2));
    const DWORD attributes = GetFileAttributesW(f.h.file().c_str());
    SetFileAttributesW(f.h.file().c_str(), FILE_ATTRIBUTE_NORMAL);

    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(test::readText(f.h.file()), kOld);
    EXPECT_EQ(f.strays(), std::vector<std::wstring>{});
    EXPECT_EQ(f.h.store->health().state, PreferencesStore::Health::State::WritesFailing);
    EXPECT_EQ(f.h.store->health().kind, FailureKind::FileRefuses);
}

// What the old file had that a new file lacks stays with the data file.
TEST(WindowsReplace, TheReplacedFileKeepsItsAttributesAndCreationTime)
{
    if (qc::test::win::underWine())
        GTEST_SKIP() << "Wine's ReplaceFileW keeps neither the attributes nor the creation time of the file it "
                        "replaces";
    Fixture f;
    ASSERT_TRUE(f.h.waitOpen());
    // A creation time no new file could have.
    SYSTEMTIME when{2001, 2, 0, 3, 4, 5, 6, 0};
    FILETIME created{};
    ASSERT_TRUE(SystemTimeToFileTime(&when, &created));
    {
        const HANDLE h = CreateFileW(f.h.file().c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        EXPECT_TRUE(SetFileTime(h, &created, nullptr, nullptr));
        CloseHandle(h);
    }
    ASSERT_TRUE(SetFileAttributesW(f.h.file().c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

    EXPECT_TRUE(f.h.writeInt("a", 2));

    EXPECT_EQ(test::readText(f.h.file()), R"({"qada_counter.a":2})");
    EXPECT_TRUE(GetFileAttributesW(f.h.file().c_str()) & FILE_ATTRIBUTE_HIDDEN);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExW(f.h.file().c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(CompareFileTime(&data.ftCreationTime, &created), 0);
}

} // namespace
