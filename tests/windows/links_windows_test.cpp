// A data file that is a symbolic link is replaced at the link's target, in
// the target's folder, so that the link stays a link; any other name is used
// exactly as given.
//
// Wine makes no symbolic links of Windows: CreateSymbolicLinkW reports
// success and makes nothing, and a link of the host is no reparse point to
// it (GetFileAttributesW shows a plain file). Wine does follow a host link
// when it opens the name, and names the file at its end when asked for the
// final path, so under Wine these tests use links of the host.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file_ops.h"
#include "test_support.h"
#include "windows_test_support.h"

using namespace qc;
using namespace qc::prefs;
using qc::test::StoreHarness;
using qc::test::win::ScratchFolder;
namespace win = qc::test::win;

namespace {

std::vector<std::wstring> temporariesIn(const std::filesystem::path &folder)
{
    std::vector<std::wstring> found;
    for (const auto &name : win::namesIn(folder)) {
        if (name.find(L".tmp") != std::wstring::npos)
            found.push_back(name);
    }
    return found;
}

struct PlainCase {
    const char *what;
    const wchar_t *onDisk; // nothing made when null
    const wchar_t *asked;
    bool slashes; // asked with forward slashes
};

void PrintTo(const PlainCase &c, std::ostream *os)
{
    *os << c.what;
}

class PlainNameTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainNameTest, StaysExactlyAsGiven)
{
    const PlainCase &c = GetParam();
    ScratchFolder scratch;
    if (c.onDisk)
        test::writeText(scratch.path() / c.onDisk, "{}");
    std::filesystem::path asked = scratch.path() / c.asked;
    if (c.slashes)
        asked = asked.generic_wstring();
    EXPECT_EQ(systemFileOps()->resolveLinks(asked).native(), asked.native());
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlainNameTest,
    ::testing::Values(PlainCase{"a file as it is on disk", L"preferences.json", L"preferences.json", false},
                      PlainCase{"a file asked for in another case", L"Preferences.JSON", L"preferences.json", false},
                      PlainCase{"a name with nothing there", nullptr, L"preferences.json", false},
                      PlainCase{"forward slashes", L"preferences.json", L"preferences.json", true},
                      PlainCase{"a name beyond the BMP", L"\U0001F54C caf\u00e9.json", L"\U0001F54C caf\u00e9.json",
                                false}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

struct LinkCase {
    const char *what;
    const wchar_t *target;  // below the scratch folder
    const wchar_t *linksTo; // what the first link names: relative to its folder, or below the scratch folder
    bool absolute;
    const wchar_t *between; // a second link the first one goes through, or null
};

void PrintTo(const LinkCase &c, std::ostream *os)
{
    *os << c.what;
}

class LinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkTest, IsFollowedToTheFileAtItsEnd)
{
    const LinkCase &c = GetParam();
    ScratchFolder scratch;
    const auto target = scratch.path() / c.target;
    std::filesystem::create_directories(target.parent_path());
    test::writeText(target, "{}");
    const auto link = scratch.path() / L"preferences.json";
    const std::filesystem::path linksTo = c.absolute ? scratch.path() / c.linksTo : std::filesystem::path(c.linksTo);
    if (c.between) {
        const auto between = scratch.path() / c.between;
        if (const auto why = win::makeSymbolicLink(between, target))
            GTEST_SKIP() << *why;
    }
    if (const auto why = win::makeSymbolicLink(link, linksTo))
        GTEST_SKIP() << *why;
    ASSERT_TRUE(win::sameFile(link, target));

    const auto resolved = systemFileOps()->resolveLinks(link);
    EXPECT_TRUE(win::sameFile(resolved, target)) << resolved.string();
    // Its own name in its own folder, not the link's.
    EXPECT_EQ(resolved.filename(), target.filename());
    EXPECT_TRUE(win::sameFile(resolved.parent_path(), target.parent_path())) << resolved.string();
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinkTest,
    ::testing::Values(LinkCase{"beside its file", L"data.json", L"data.json", false, nullptr},
                      // The same name: only the folder tells the link from the file.
                      LinkCase{"to a file of the same name in another folder", L"synced\\preferences.json",
                               L"synced\\preferences.json", true, nullptr},
                      LinkCase{"relative, into another folder", L"synced\\data.json", L"synced\\data.json", false,
                               nullptr},
                      LinkCase{"through a second link", L"synced\\data.json", L"second.json", false, L"second.json"}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(WindowsLinks, TheStoreWritesThroughALinkAndTheLinkStays)
{
    ScratchFolder scratch;
    const auto dataFolder = scratch.path() / L"Qada Counter";
    const auto target = scratch.path() / L"synced" / L"preferences.json";
    std::filesystem::create_directories(dataFolder);
    std::filesystem::create_directories(target.parent_path());
    test::writeText(target, R"({"qada_counter.a":1,"other":true})");
    if (const auto why = win::makeSymbolicLink(dataFolder / L"preferences.json", target))
        GTEST_SKIP() << *why;

    {
        StoreHarness h(dataFolder);
        ASSERT_TRUE(h.waitOpen());
        EXPECT_EQ(h.store->getInt("a"), 1);
        EXPECT_TRUE(h.writeInt("a", 2));
        h.settle();
        EXPECT_TRUE(h.log.lines().empty());
    }

    EXPECT_EQ(test::readText(target), R"({"qada_counter.a":2,"other":true})");
    EXPECT_TRUE(win::sameFile(dataFolder / L"preferences.json", target));
    EXPECT_TRUE(temporariesIn(dataFolder).empty());
    EXPECT_TRUE(temporariesIn(target.parent_path()).empty());
    EXPECT_EQ(win::namesIn(target.parent_path()), std::vector<std::wstring>{L"preferences.json"});
}

// A link to nothing is not a missing file: writing one in its place would
// forget where the link led. Wine cannot show this: it makes no links of
// Windows, and a host link that leads nowhere is no name at all to it.
TEST(WindowsLinks, ALinkToNothingIsLeftAlone)
{
    if (win::underWine())
        GTEST_SKIP() << "Wine makes no symbolic links of Windows, and a host link to nothing is invisible to it";
    ScratchFolder scratch;
    const auto link = scratch.path() / L"preferences.json";
    if (const auto why = win::makeSymbolicLink(link, scratch.path() / L"gone.json"))
        GTEST_SKIP() << *why;

    StoreHarness h(scratch.path());
    EXPECT_FALSE(h.waitOpen());
    EXPECT_EQ(h.store->health().state, PreferencesStore::Health::State::Unreadable);
    EXPECT_EQ(h.store->health().kind, FailureKind::DanglingLink);

    // Had the store taken it for missing, the replacement would land here.
    const auto files = systemFileOps();
    const auto temporary = scratch.path() / L"preferences.json.tmp-0123";
    test::writeText(temporary, "{}");
    std::string reason;
    EXPECT_FALSE(files->replace(temporary, files->resolveLinks(link), reason));
    EXPECT_EQ(files->lastFailure(), FailureKind::DanglingLink);
    const DWORD attributes = GetFileAttributesW(link.c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT));
    EXPECT_FALSE(win::exists(scratch.path() / L"gone.json"));
}

} // namespace
