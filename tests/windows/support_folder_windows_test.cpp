// Linked into several executables that differ only in their version resource
// (resources/<executable>.rc); each finds what it must see by its own name.
#include <optional>

#include <gtest/gtest.h>

#include "support_folder.h"
#include "test_support.h"
#include "windows_test_support.h"

using namespace qc::prefs;
namespace win = qc::test::win;

namespace {

struct Expectation {
    const wchar_t *executable; // file name without its extension
    const wchar_t *subfolder;  // below the roaming folder
};

const Expectation kExpectations[] = {
    // Both string tables: 04e4 is taken, 04b0 ignored.
    {L"folder_04e4_test", L"Caf\u00e9 _Qada_ Project\\Qada_ Counter"},
    // Only the 04b0 table.
    {L"folder_04b0_test", L"Qada_Counter_Project\\Qada_ Counter_"},
    // Company from 04e4, the product that 04e4 lacks from 04b0.
    {L"folder_mixed_test", L"Qada _Mixed_ Project\\Mixed_ Counter"},
    // No company: the product alone (a character beyond the BMP included).
    {L"folder_product_test", L"Qada_ Compteur \U0001F54C"},
    // Neither name: the executable's file name without its extension.
    {L"folder.no-names", L"folder.no-names"},
};

const Expectation *expectationForThisExecutable()
{
    const std::wstring stem = win::ownExecutable().stem().wstring();
    for (const auto &e : kExpectations) {
        if (stem == e.executable)
            return &e;
    }
    return nullptr;
}

TEST(WindowsSupportFolder, IsTheRoamingFolderWithTheNamesOfTheVersionResource)
{
    const Expectation *expected = expectationForThisExecutable();
    ASSERT_NE(expected, nullptr) << "no expectation for " << win::ownExecutable().string();
    const std::filesystem::path roaming = win::roamingFolder();
    ASSERT_FALSE(roaming.empty());

    const FolderLookup lookup = applicationSupportFolder();
    EXPECT_EQ(lookup.status, FolderLookup::Status::Found);
    EXPECT_EQ(lookup.path.wstring(), (roaming / expected->subfolder).wstring());
}

TEST(WindowsSupportFolder, TheStoreCreatesItAndWritesItsFileThere)
{
    if (!win::underWine())
        GTEST_SKIP() << "writes into the user's roaming folder: only under Wine, whose prefix is the build's";
    const Expectation *expected = expectationForThisExecutable();
    ASSERT_NE(expected, nullptr);
    const std::filesystem::path subfolder(expected->subfolder);
    const std::filesystem::path top = win::roamingFolder() / *subfolder.begin();
    const std::filesystem::path folder = win::roamingFolder() / subfolder;
    win::removeTree(top); // what an interrupted earlier run may have left

    qc::test::TestLoop loop;
    PreferencesStore::Options options; // the real folder lookup and file system
    options.post = [&](PreferencesStore::Task task) { loop.post(std::move(task)); };
    auto store = PreferencesStore::create(options);
    std::optional<bool> opened;
    store->whenOpen([&](bool ok) { opened = ok; });
    ASSERT_TRUE(loop.runUntil([&] { return opened.has_value(); }));
    ASSERT_TRUE(*opened);
    std::optional<bool> wrote;
    store->setInt("daysRemaining", 30, [&](bool ok) { wrote = ok; });
    ASSERT_TRUE(loop.runUntil([&] { return wrote.has_value(); }));
    EXPECT_TRUE(*wrote);
    store.reset();

    EXPECT_EQ(qc::test::readText(folder / "preferences.json"), R"({"qada_counter.daysRemaining":30})");
    win::removeTree(top);
}

} // namespace
