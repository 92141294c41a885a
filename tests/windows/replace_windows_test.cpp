// The file is replaced with MoveFileExW, which fails while another program
// (a virus scanner, an indexer) holds the old file open without sharing its
// deletion; the store retries for about a second before it gives up.
#include <atomic>
#include <chrono>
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

    std::vector<std::wstring> temporaries() const
    {
        std::vector<std::wstring> found;
        for (const auto &name : qc::test::win::namesIn(scratch.path())) {
            if (name.rfind(L"preferences.json.tmp-", 0) == 0)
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
    EXPECT_TRUE(f.temporaries().empty());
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
    EXPECT_TRUE(f.temporaries().empty());
    const auto lines = f.h.log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Error saving preferences to disk: ", 0), 0u) << lines[0];
    // Access denied (Wine, and Windows for a rename) or a sharing violation.
    EXPECT_TRUE(lines[0].find("(error 5)") != std::string::npos || lines[0].find("(error 32)") != std::string::npos)
        << lines[0];

    // Once the file is free again, the next write carries everything.
    std::optional<bool> next;
    f.h.store->setInt("b", 3, [&](bool ok) { next = ok; });
    ASSERT_TRUE(f.h.loop.runUntil([&] { return next.has_value(); }));
    EXPECT_TRUE(*next);
    EXPECT_EQ(test::readText(f.h.file()), R"({"qada_counter.a":2,"qada_counter.b":3})");
}

} // namespace
