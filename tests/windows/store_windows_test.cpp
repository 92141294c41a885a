// The store on the Windows file system: wide paths, the 260-character rule
// counted in UTF-16 units, and the sweep of leftovers at open.
#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "test_support.h"
#include "windows_test_support.h"

using namespace qc;
using namespace qc::prefs;
using qc::test::StoreHarness;
using qc::test::win::ScratchFolder;
namespace win = qc::test::win;

namespace {

// Writes and waits for the completion.
bool writeFile(const std::filesystem::path &path, const std::string &bytes)
{
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    DWORD wrote = 0;
    const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) &&
                    wrote == bytes.size();
    CloseHandle(h);
    return ok;
}

// A name that makes `parent`/name exactly `units` UTF-16 units long, starting
// with a character that takes two of them.
std::wstring nameForLength(const std::filesystem::path &parent, std::size_t units)
{
    const std::size_t taken = parent.native().size() + 1; // and the separator
    return L"\U0001F54C" + std::wstring(units - taken - 2, L'x');
}

std::size_t codePoints(const std::filesystem::path &path)
{
    std::size_t n = 0;
    for (const char c : pathToUtf8(path))
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

TEST(WindowsStore, RoundTripOnAWidePathKeepsForeignMembersInOrder)
{
    ScratchFolder scratch;
    const auto folder = scratch.path() / L"Qada Caf\u00e9 \u262A" / L"\U0001F54C Counter";
    ASSERT_TRUE(CreateDirectoryW(folder.parent_path().c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(writeFile(folder / L"preferences.json",
                          R"({"other":"\u00e9","qada_counter.a":1,"z":[1,{"k":"v"}],"qada_counter.gone":2})"));

    {
        StoreHarness h(folder);
        ASSERT_TRUE(h.waitOpen());
        EXPECT_EQ(h.store->getInt("a"), 1);
        h.store->setInt("a", 2);
        h.store->setString("path", "C:\\Users\\\u00dcnic\u00f8de\\\U0001F54C");
        h.store->setInt("min", std::numeric_limits<std::int64_t>::min());
        h.store->remove("gone");
        h.settle();
        EXPECT_TRUE(h.log.lines().empty());
    }

    // Compact UTF-8, members in first-insertion order, foreign ones untouched
    // (the escape stays the text it was read as).
    EXPECT_EQ(test::readText(folder / L"preferences.json"),
              "{\"other\":\"\\u00e9\",\"qada_counter.a\":2,\"z\":[1,{\"k\":\"v\"}],"
              "\"qada_counter.path\":\"C:\\\\Users\\\\\u00dcnic\u00f8de\\\\\U0001F54C\","
              "\"qada_counter.min\":-9223372036854775808}");
    // No temporary file is left; the day's first change kept a copy of the file as it was.
    EXPECT_EQ(win::namesIn(folder), (std::vector<std::wstring>{L"backups", L"preferences.json"}));

    StoreHarness again(folder);
    ASSERT_TRUE(again.waitOpen());
    EXPECT_EQ(again.store->getInt("a"), 2);
    EXPECT_EQ(again.store->getString("path"), "C:\\Users\\\u00dcnic\u00f8de\\\U0001F54C");
    EXPECT_EQ(again.store->getInt("min"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(again.store->getInt("gone"), std::nullopt);
    EXPECT_EQ(again.store->getInt("other"), std::nullopt);
}

TEST(WindowsStore, TheFolderPathIsMeasuredInUtf16Units)
{
    struct Case {
        std::size_t units;
        bool created;
    };
    // 261 units are 260 code points here: still too long.
    const Case cases[] = {{261, false}, {260, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " units");
        ScratchFolder scratch;
        const auto folder = scratch.path() / nameForLength(scratch.path(), c.units);
        ASSERT_EQ(folder.native().size(), c.units);
        ASSERT_EQ(codePoints(folder), c.units - 1);
        if (c.created && !win::underWine()) {
            // Windows itself refuses such paths unless long paths are enabled.
            continue;
        }

        StoreHarness h(folder);
        ASSERT_TRUE(h.waitOpen());
        EXPECT_EQ(h.writeInt("x", 1), c.created);
        EXPECT_EQ(win::exists(folder), c.created);
        if (c.created) {
            EXPECT_EQ(test::readText(folder / L"preferences.json"), R"({"qada_counter.x":1})");
            EXPECT_TRUE(h.log.lines().empty());
        } else {
            // The write's failure first; then that no note of it could be left.
            const auto lines = h.log.lines();
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines[0], "Error saving preferences to disk: the folder path is longer than 260 characters");
        }
        EXPECT_EQ(h.store->getInt("x"), 1);
    }
}

TEST(WindowsStore, LeftoverTemporaryFilesAreSweptAtOpen)
{
    ScratchFolder scratch;
    // A short folder with a wide name, and one of the full 260 units (whose
    // files Windows itself only reaches with long paths enabled).
    const std::filesystem::path folders[] = {
        scratch.path() / L"Caf\u00e9 \U0001F54C",
        scratch.path() / nameForLength(scratch.path(), 260),
    };
    for (const auto &folder : folders) {
        SCOPED_TRACE(pathToUtf8(folder));
        if (folder.native().size() > 200 && !win::underWine())
            continue;
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        for (const auto *name : {L"preferences.json.tmp-0123456789abcdef1", L"preferences.json.tmp-", L"notes.txt",
                                 L"preferences.json.tmp", L"preferences.json"})
            ASSERT_TRUE(writeFile(folder / name, R"({"qada_counter.kept":1})"));

        StoreHarness h(folder);
        ASSERT_TRUE(h.waitOpen());
        EXPECT_EQ(win::namesIn(folder),
                  (std::vector<std::wstring>{L"notes.txt", L"preferences.json", L"preferences.json.tmp"}));
        EXPECT_EQ(h.store->getInt("kept"), 1);
    }
}

} // namespace
