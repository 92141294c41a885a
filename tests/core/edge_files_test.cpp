// Files the store meets at the edges: the menu's copies never land on the
// application's own files, nothing but a regular file is read (and no read
// waits), and the note of unsaved changes lands somewhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "backup_restore.h"
#include "forwarding_file_ops.h"
#include "health_message.h"
#include "own_files.h"
#include "test_support.h"

namespace qc {
namespace {

using prefs::FailureKind;
using prefs::PreferencesStore;
using State = PreferencesStore::Health::State;
using test::StoreHarness;
using test::TempFolder;

constexpr char kData[] = R"({"qada_counter.prayer_Fajr":5,"qada_counter.daysRemaining":5})";

std::optional<PreferencesStore::CopyResult> saveCopy(StoreHarness &h, const std::filesystem::path &path,
                                                     bool replace = true)
{
    std::optional<PreferencesStore::CopyResult> result;
    h.store->saveCopy(path, [&](const PreferencesStore::CopyResult &r) { result = r; }, replace);
    EXPECT_TRUE(h.loop.runUntil([&] { return result.has_value(); }));
    return result;
}

// A data folder with everything the application keeps in it, and a place
// elsewhere for copies.
struct KeptFiles {
    TempFolder tmp;
    std::filesystem::path data = tmp.path() / "data";
    std::filesystem::path elsewhere = tmp.path() / "Documents";
    std::filesystem::path spare = tmp.path() / "config";
    StoreHarness h{data, prefs::systemFileOps(),
                   [spare = spare](PreferencesStore::Options &o) { o.spareNoteFolder = [spare] { return spare; }; }};

    KeptFiles()
    {
        test::writeText(data / "preferences.json", kData);
        test::writeText(data / "backups" / "daily-2026-12-17.json", kData);
        test::writeText(data / "backups" / "before-20261217-101500-restore.json", kData);
        test::writeText(data / "preferences.unaltered-20261201-080000.json", "{");
        test::writeText(spare / "unsaved-0123456789abcdef.note", "1");
        std::filesystem::create_directories(elsewhere);
        EXPECT_TRUE(h.waitOpen());
    }
};

// Back up and "Save a copy" refuse the data file and everything kept beside
// it, by any spelling, and leave each as it was; a place elsewhere is taken,
// over a file already there only when asked to.
TEST(EdgeFiles, CopiesNeverLandOnTheApplicationsOwnFiles)
{
    KeptFiles f;
    const auto &data = f.data;
    struct Case {
        const char *what;
        std::filesystem::path path;
    };
    std::vector<Case> cases = {
        {"the data file", data / "preferences.json"},
        {"the data file through ..", f.elsewhere / ".." / "data" / "preferences.json"},
        {"a daily copy", data / "backups" / "daily-2026-12-17.json"},
        {"a copy before a change", data / "backups" / "before-20261217-101500-restore.json"},
        {"a file set aside", data / "preferences.unaltered-20261201-080000.json"},
        {"the unsaved note", data / "preferences.unsaved"},
        {"a new file in the backups folder", data / "backups" / "mine.json"},
        {"the unsaved note's second place", f.spare / "unsaved-0123456789abcdef.note"},
    };
#ifndef _WIN32
    std::filesystem::create_symlink(data / "preferences.json", f.elsewhere / "link.json");
    std::filesystem::create_directory_symlink(data, f.elsewhere / "folder-link");
    std::filesystem::create_hard_link(data / "backups" / "daily-2026-12-17.json", f.elsewhere / "hard.json");
    cases.push_back({"a link to the data file", f.elsewhere / "link.json"});
    cases.push_back({"a copy through a link to the folder", f.elsewhere / "folder-link" / "backups" / "x.json"});
    cases.push_back({"a hard link to a kept copy", f.elsewhere / "hard.json"});
#endif
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const bool existed = std::filesystem::exists(c.path);
        const std::string before = existed ? test::readText(c.path) : std::string();
        EXPECT_TRUE(f.h.store->ownsPath(c.path));
        const auto result = saveCopy(f.h, c.path);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->ok);
        EXPECT_EQ(result->kind, FailureKind::OwnFile);
        EXPECT_EQ(prefs::copyFailureMessage(result->kind, result->reason, prefs::CopyOf::Backup).inEnglish(),
                  "The backup was not saved: Qada Counter keeps its own files there. Please choose another place.");
        EXPECT_EQ(std::filesystem::exists(c.path), existed);
        if (existed) {
            EXPECT_EQ(test::readText(c.path), before);
        }
    }
    EXPECT_EQ(test::readText(data / "preferences.json"), kData);

    const auto fine = f.elsewhere / "backup.json";
    EXPECT_FALSE(f.h.store->ownsPath(fine));
    EXPECT_FALSE(f.h.store->ownsPath(f.tmp.path() / "data-not" / "x.json")); // a name that only starts alike
    const auto result = saveCopy(f.h, fine, false);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->reason;
    EXPECT_EQ(test::readText(fine), kData);

    // A file that is there is replaced only when that is asked for.
    test::writeText(fine, "mine");
    const auto asked = saveCopy(f.h, fine, false);
    ASSERT_TRUE(asked);
    EXPECT_FALSE(asked->ok);
    EXPECT_TRUE(asked->fileThere);
    EXPECT_EQ(test::readText(fine), "mine");
    const auto replaced = saveCopy(f.h, fine, true);
    ASSERT_TRUE(replaced);
    EXPECT_TRUE(replaced->ok) << replaced->reason;
    EXPECT_EQ(test::readText(fine), kData);
}

#ifndef _WIN32
// A pipe, a socket or a device is never read: not as the data file (shown as
// unreadable, left in place), not as a backup to restore. No read waits for a
// writer; the harness's bound ends a test that would.
TEST(EdgeFiles, OnlyRegularFilesAreRead)
{
    TempFolder tmp;
    const auto fifo = tmp.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto socketPath = tmp.path() / "sock";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);

    for (const auto &[what, path] : std::vector<std::pair<const char *, std::filesystem::path>>{
             {"a pipe", fifo}, {"a socket", socketPath}, {"a device", "/dev/zero"}}) {
        SCOPED_TRACE(what);
        const auto read = prefs::systemFileOps()->readFile(path);
        EXPECT_EQ(read.status, prefs::FileOps::ReadResult::Status::Error);
        EXPECT_EQ(read.kind, FailureKind::NotAFile);

        // As a backup to restore.
        StoreHarness h(tmp.path() / "data");
        ASSERT_TRUE(h.waitOpen());
        std::optional<BackupCheck> check;
        readBackup(*h.store, path, [&](BackupCheck c) { check = std::move(c); });
        ASSERT_TRUE(h.loop.runUntil([&] { return check.has_value(); }));
        EXPECT_FALSE(check->acceptable());
        EXPECT_EQ(check->file.refusalText.inEnglish(),
                  "This is not a file but a pipe, a socket or a device: it cannot be a backup.");
        // The worker is free: a write after it reaches the disk.
        EXPECT_TRUE(h.writeInt("prayer_Fajr", 4));
    }

    // As the data file: unreadable, said so, and still a pipe afterwards.
    TempFolder data;
    ASSERT_EQ(::mkfifo((data.path() / "preferences.json").c_str(), 0600), 0);
    StoreHarness h(data.path());
    EXPECT_FALSE(h.waitOpen());
    EXPECT_EQ(h.store->health().state, State::Unreadable);
    EXPECT_EQ(h.store->health().kind, FailureKind::NotAFile);
    EXPECT_EQ(prefs::healthMessage(h.store->health()).inEnglish(),
              "Your data file could not be read (it is not a file but a pipe, a socket or a device), so nothing "
              "you change is being saved. It is left as it is.");
    EXPECT_FALSE(h.writeInt("prayer_Fajr", 4));
    h.settle();
    struct stat info {};
    ASSERT_EQ(::stat((data.path() / "preferences.json").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ::close(sock);
}

#endif

// A data folder that takes no files: the note of unsaved changes goes to the
// spare place, and the next start reads it there (once) and tells of it.
TEST(EdgeFiles, TheUnsavedNoteLandsInTheSparePlaceWhenTheFolderRefusesIt)
{
    // Nothing new in the data folder, as in a read-only one (root writes
    // into those, so the refusal is made here).
    class ReadOnlyFolder final : public test::ForwardingFileOps {
    public:
        explicit ReadOnlyFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}
        bool refusing = false;
        bool createNew(const std::filesystem::path &p, std::string &e) override
        {
            if (refusing && p.parent_path() == m_folder) {
                e = "Read-only file system";
                return false;
            }
            return ForwardingFileOps::createNew(p, e);
        }

    private:
        std::filesystem::path m_folder;
    };
    test::FixedClock clock({2025, 3, 10, 14, 5, 0, 0});
    TempFolder tmp;
    const auto data = tmp.path() / "data";
    const auto spare = tmp.path() / "config";
    auto configure = [spare](PreferencesStore::Options &o) { o.spareNoteFolder = [spare] { return spare; }; };
    test::writeText(data / "preferences.json", R"({"qada_counter.a":1})");
    auto files = std::make_shared<ReadOnlyFolder>(data);
    std::int64_t since = 0;
    {
        StoreHarness h(data, files, configure);
        ASSERT_TRUE(h.waitOpen());
        files->refusing = true;
        EXPECT_FALSE(h.writeInt("a", 2));
        h.store->flush();
        since = h.store->unsavedSinceMicros().value_or(0);
    }
    ASSERT_NE(since, 0);
    EXPECT_FALSE(std::filesystem::exists(data / "preferences.unsaved"));
    std::vector<std::filesystem::path> notes;
    for (const auto &entry : std::filesystem::directory_iterator(spare))
        notes.push_back(entry.path());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(test::readText(notes[0]), std::to_string(since));

    files->refusing = false;
    StoreHarness next(data, files, configure);
    ASSERT_TRUE(next.waitOpen());
    ASSERT_TRUE(next.store->unsavedAtLastEnd());
    EXPECT_EQ(*next.store->unsavedAtLastEnd(), since);
    EXPECT_FALSE(std::filesystem::exists(notes[0]));
    EXPECT_EQ(next.store->getInt("a"), 1);
    StoreHarness third(data, files, configure);
    ASSERT_TRUE(third.waitOpen());
    EXPECT_FALSE(third.store->unsavedAtLastEnd());
}

// Nowhere to leave the note: the log says so.
TEST(EdgeFiles, ANoteThatLandsNowhereIsLogged)
{
    class NoNewFiles final : public test::ForwardingFileOps {
    public:
        bool createNew(const std::filesystem::path &p, std::string &e) override
        {
            if (p.filename() != "preferences.unsaved" && p.extension() != ".note")
                return ForwardingFileOps::createNew(p, e);
            e = "Read-only file system";
            return false;
        }
        bool replace(const std::filesystem::path &, const std::filesystem::path &, std::string &e) override
        {
            e = "Read-only file system";
            return false;
        }
    };
    TempFolder tmp;
    const auto spare = tmp.path() / "config";
    StoreHarness h(tmp.path() / "data", std::make_shared<NoNewFiles>(),
                   [spare](PreferencesStore::Options &o) { o.spareNoteFolder = [spare] { return spare; }; });
    ASSERT_TRUE(h.waitOpen());
    EXPECT_FALSE(h.writeInt("a", 2));
    h.settle();
    const auto lines = h.log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string &line) {
        return line.rfind("system log: ", 0) == 0 && line.find("no note of it could be left") != std::string::npos;
    }));
}

} // namespace
} // namespace qc
