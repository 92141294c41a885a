// ReplaceFileW can fail halfway: the old file already gone from its name, the
// new one still under the temporary name. Such answers are rare on a real
// disk, so here the executable's import of ReplaceFileW is pointed at a
// stand-in that leaves the files as the system would and says so.
#include <string>

#include <gtest/gtest.h>

#include "file_ops.h"
#include "test_support.h"
#include "windows_test_support.h"

using namespace qc;
using namespace qc::prefs;
using qc::test::win::ImportPatch;
using qc::test::win::ScratchFolder;
namespace win = qc::test::win;

namespace {

using ReplaceFileFunction = BOOL(WINAPI *)(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID);

enum class Answer {
    OldFileRemoved,     // 1176: the old file deleted, the new one not renamed
    OldFileSetAside,    // 1177: the old file renamed to another name, the new one not renamed
    OldFileStays,       // 1175: the old file could not be removed; nothing changed
    NotSupported,       // a file system that cannot replace; nothing changed
    OldFileRemovedNewHeld, // 1176, and a scanner holds the new file without sharing its deletion
};

struct StandIn {
    Answer answer = Answer::OldFileStays;
    int times = 0; // calls answered so; the later ones go to the system
    int calls = 0;
    HANDLE held = INVALID_HANDLE_VALUE;
    ReplaceFileFunction system = nullptr;
};

StandIn standIn;

BOOL WINAPI standInReplaceFile(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID exclude,
                               LPVOID reserved)
{
    if (++standIn.calls > standIn.times)
        return standIn.system(replaced, replacement, backup, flags, exclude, reserved);
    DWORD code = ERROR_SUCCESS;
    switch (standIn.answer) {
    case Answer::OldFileRemoved:
        DeleteFileW(replaced);
        code = ERROR_UNABLE_TO_MOVE_REPLACEMENT;
        break;
    case Answer::OldFileSetAside:
        MoveFileExW(replaced, (std::wstring(replaced) + L".set-aside").c_str(), 0);
        code = ERROR_UNABLE_TO_MOVE_REPLACEMENT_2;
        break;
    case Answer::OldFileStays:
        code = ERROR_UNABLE_TO_REMOVE_REPLACED;
        break;
    case Answer::NotSupported:
        code = ERROR_NOT_SUPPORTED;
        break;
    case Answer::OldFileRemovedNewHeld:
        DeleteFileW(replaced);
        standIn.held =
            CreateFileW(replacement, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        code = ERROR_UNABLE_TO_MOVE_REPLACEMENT;
        break;
    }
    SetLastError(code);
    return FALSE;
}

struct OutcomeCase {
    const char *what;
    Answer answer;
    int times;
    bool replaced;          // what replace() says
    const char *dataFile;   // the text under the data file's name afterwards
    int calls;              // of ReplaceFileW
    bool temporaryLeft;     // the temporary file still there afterwards
    const char *reasonHas;  // on failure
    FailureKind kind;       // on failure
};

void PrintTo(const OutcomeCase &c, std::ostream *os)
{
    *os << c.what;
}

class ReplaceOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(ReplaceOutcomeTest, TheDataFileIsNeverLeftMissing)
{
    const OutcomeCase &c = GetParam();
    ScratchFolder scratch;
    const auto target = scratch.path() / L"preferences.json";
    const auto temporary = scratch.path() / L"preferences.json.tmp-0123";
    test::writeText(target, "old");
    test::writeText(temporary, "new");

    ImportPatch patch("ReplaceFileW", reinterpret_cast<const void *>(&standInReplaceFile));
    ASSERT_TRUE(patch.patched()) << "the executable imports no ReplaceFileW";
    standIn = StandIn{c.answer, c.times, 0, INVALID_HANDLE_VALUE, patch.original<ReplaceFileFunction>()};

    const auto files = systemFileOps();
    std::string reason;
    const bool replaced = files->replace(temporary, target, reason);
    if (standIn.held != INVALID_HANDLE_VALUE)
        CloseHandle(standIn.held);

    EXPECT_EQ(replaced, c.replaced) << reason;
    EXPECT_EQ(test::readText(target), c.dataFile);
    EXPECT_EQ(standIn.calls, c.calls);
    EXPECT_EQ(win::exists(temporary), c.temporaryLeft);
    if (!c.replaced) {
        EXPECT_NE(reason.find(c.reasonHas), std::string::npos) << reason;
        EXPECT_EQ(files->lastFailure(), c.kind);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceOutcomeTest,
    ::testing::Values(
        OutcomeCase{"the old file removed, the new one left under its name", Answer::OldFileRemoved, 1, true, "new", 1,
                    false, "", FailureKind::Other},
        OutcomeCase{"the old file set aside under another name", Answer::OldFileSetAside, 1, true, "new", 1, false, "",
                    FailureKind::Other},
        OutcomeCase{"the old file kept a moment by another program", Answer::OldFileStays, 3, true, "new", 4, false,
                    "", FailureKind::Other},
        // About a second of attempts; the caller deletes the temporary file.
        OutcomeCase{"the old file can never be removed", Answer::OldFileStays, 1000, false, "old", 20, true,
                    "(error 1175)", FailureKind::NoPermission},
        OutcomeCase{"a file system that cannot replace", Answer::NotSupported, 1, true, "new", 1, false, "",
                    FailureKind::Other},
        // The move keeps failing while the new file is held, so its text is
        // copied into the empty name; the held temporary stays for the sweep
        // at the next start.
        OutcomeCase{"the old file removed and the new one held", Answer::OldFileRemovedNewHeld, 1, true, "new", 1,
                    true, "", FailureKind::Other}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

// Not a refusal that passes: said at once, and the folder is left as it is.
TEST(WindowsReplaceTarget, AFolderInThePlaceOfTheFileIsNamed)
{
    ScratchFolder scratch;
    const auto target = scratch.path() / L"preferences.json";
    const auto temporary = scratch.path() / L"preferences.json.tmp-0123";
    ASSERT_TRUE(CreateDirectoryW(target.c_str(), nullptr));
    test::writeText(target / L"inside.txt", "kept");
    test::writeText(temporary, "new");

    const auto files = systemFileOps();
    std::string reason;
    EXPECT_FALSE(files->replace(temporary, target, reason));
    EXPECT_EQ(files->lastFailure(), FailureKind::FolderInPlace);
    EXPECT_EQ(reason, "a folder is in the place of the file");
    EXPECT_EQ(test::readText(target / L"inside.txt"), "kept");
    EXPECT_EQ(test::readText(temporary), "new");
}

} // namespace
