// Backups: a copy read back for a restore, refused with its reason when it
// cannot be taken, put in place and taken back byte for byte; the copies the
// store keeps by itself; the history as CSV text.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

#include "backup_restore.h"
#include "history_csv.h"
#include "models_on_one_store.h"
#include "numbers.h"

using namespace qc;
using qc::prefs::PreferencesStore;
using qc::test::StoreHarness;
using qc::test::TempFolder;

namespace {

using Refusal = PreferencesStore::BackupRefusal;

// A data file as the application writes it, with a foreign program's members
// whose values this writer would spell otherwise.
const std::string kBefore =
    R"({"qada_counter.daysRemaining":40,"qada_counter.prayer_Fajr":1200,"qada_counter.prayer_Dhuhr":1100,)"
    R"("other.ratio":1.50,"qada_counter.prayer_Asr":1000,"qada_counter.prayer_Maghrib":900,)"
    R"("qada_counter.prayer_Isha":800,"qada_counter.analytics_Fajr":"202401:3,202402:1",)"
    R"("qada_counter.analytics_Dhuhr":"202401:2","qada_counter.analytics_Asr":"","qada_counter.analytics_Maghrib":"",)"
    R"("qada_counter.analytics_Isha":"","qada_counter.analytics_daily_totals":"2024-01-05:3,2024-01-06:2,2024-02-10:1",)"
    R"("other.big":1E2})";

// Another file in another order, with other foreign texts.
const std::string kBackup =
    R"({"other.name":"caf\u00e9","qada_counter.prayer_Isha":7,"qada_counter.prayer_Fajr":5,)"
    R"("qada_counter.analytics_daily_totals":"2023-06-01:1,2021-06-01:4","qada_counter.prayer_Dhuhr":0,)"
    R"("other.zero":-0,"qada_counter.daysRemaining":3})";

std::filesystem::path backupsOf(const StoreHarness &h)
{
    return h.folder / "backups";
}

// File names in a folder, sorted because a directory is listed in no fixed order. A folder that
// does not exist gives an empty list: the error goes into ec and ends the loop instead of
// throwing.
std::vector<std::string> namesIn(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> startingWith(const std::vector<std::string> &names, const std::string &start)
{
    std::vector<std::string> out;
    for (const auto &name : names) {
        // True when the name begins with start: rfind with position 0 looks at the very beginning
        // and nowhere else. The sorted order of the input is kept.
        if (name.rfind(start, 0) == 0)
            out.push_back(name);
    }
    return out;
}

// Reads a backup through the store's worker and waits for the answer.
BackupCheck check(StoreHarness &h, const std::filesystem::path &path)
{
    // Stays empty until the callback has run, so a refused backup can be told from an answer that
    // has not come yet.
    std::optional<BackupCheck> answer;
    readBackup(*h.store, path, [&](BackupCheck c) { answer = std::move(c); });
    // The callback writes to a local variable, so the loop has to run here until it has done so.
    // The check does not end the function, because googletest's fatal assertions need a function
    // that returns nothing; a missing answer comes back as a default BackupCheck.
    EXPECT_TRUE(h.loop.runUntil([&] { return answer.has_value(); }));
    return answer.value_or(BackupCheck{});
}

struct App : test::ModelsOnOneStore {
    using ModelsOnOneStore::ModelsOnOneStore;
    std::string fileText() { return test::readText(h.file()); }
    // The figures the models hold, for comparing with the file's.
    std::int64_t prayersLeft() const { return totalOf(counters.prayerCounts()); }
};

// Follows a whole round trip: copy the file, change the data, check the copy, restore it, then
// compare file and models with the start.
TEST(Backup, ACopyRestoredAfterAClearGivesTheSameFileAndValues)
{
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", kBefore);
    App app(tmp.path());
    // This and the history below are copies, so the changes made later in the test do not reach
    // them.
    const auto countsBefore = app.counters.prayerCounts();
    const auto historyBefore = app.analytics.history();
    // 1200 + 1100 + 1000 + 900 + 800.
    ASSERT_EQ(app.prayersLeft(), 5000);

    TempFolder elsewhere; // a copy never goes into the data folder
    const auto copy = elsewhere.path() / "my backup.json";
    std::filesystem::create_directories(copy.parent_path());
    // Empty means not finished, false means failed; the two assertions below tell these apart.
    std::optional<bool> copied;
    app.h.store->saveCopy(copy, [&](const PreferencesStore::CopyResult &r) { copied = r.ok; });
    ASSERT_TRUE(app.h.loop.runUntil([&] { return copied.has_value(); }));
    ASSERT_TRUE(*copied);
    // The foreign values 1.50 and 1E2 keep their spelling, so the copy is the file's text and not
    // a new rendering of its values.
    EXPECT_EQ(test::readText(copy), kBefore);

    ASSERT_TRUE(app.analytics.clearAllData());
    // One day remaining sets each of the five counts to 1, which gives the 5 prayers left expected
    // below.
    ASSERT_TRUE(app.counters.setDaysRemaining(1));
    app.h.settle();
    ASSERT_NE(app.fileText(), kBefore);
    ASSERT_EQ(app.prayersLeft(), 5);

    const BackupCheck c = check(app.h, copy);
    ASSERT_TRUE(c.acceptable()) << c.file.refusalText.inEnglish();
    EXPECT_EQ(c.backup.prayersLeft, 5000);
    EXPECT_EQ(c.backup.recordedDays, 3);
    // 27 days from 5 to 31 January and 10 in February, first and last day included. The span is
    // wider than the 3 days that have a record.
    EXPECT_EQ(c.backup.spanDays(), 37); // 2024-01-05 to 2024-02-10
    EXPECT_EQ(c.current.prayersLeft, 5);
    EXPECT_EQ(c.current.recordedDays, 0);
    EXPECT_EQ(restoreQuestion(c.current, c.backup).inEnglish(),
              "Replace 5 prayers left and no history with 5,000 prayers left and 37 days of history?");

    // Set back to zero so that the check below counts the replacements made by the restore and not
    // those of the changes above.
    app.files->replacements = 0;
    // The returned record can undo the restore; it is empty when nothing was restored.
    const auto undo = restoreBackup(*app.h.store, c);
    ASSERT_TRUE(undo.has_value());
    app.h.settle();
    // A single replacement of the file means no moment at which it holds part of the old data and
    // part of the new.
    EXPECT_EQ(app.files->replacements.load(), 1);
    EXPECT_EQ(app.fileText(), kBefore);
    // The models hold the restored figures without having been loaded again by the test.
    EXPECT_EQ(app.counters.prayerCounts(), countsBefore);
    EXPECT_EQ(app.counters.daysRemaining(), 40);
    EXPECT_EQ(app.analytics.history().monthlyCounts, historyBefore.monthlyCounts);
    EXPECT_EQ(app.analytics.history().dailyTotals, historyBefore.dailyTotals);
}

TEST(Backup, TheFileModificationTimeIsReported)
{
    TempFolder tmp;
    StoreHarness h(tmp.path());
    ASSERT_TRUE(h.waitOpen());
    const auto path = tmp.path() / "b.json";
    test::writeText(path, kBackup);
    // 2021-02-03 04:05:06 UTC, whole seconds: every file system keeps those.
    const auto when = std::chrono::sys_seconds(std::chrono::seconds(1612325106));
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(when));
    const BackupCheck c = check(h, path);
    ASSERT_TRUE(c.acceptable()) << c.file.refusalText.inEnglish();
    ASSERT_TRUE(c.file.modifiedMicros.has_value());
    // The time comes back in microseconds since 1970, hence the factor of a million.
    EXPECT_EQ(*c.file.modifiedMicros, std::int64_t(1612325106) * 1'000'000);
    // 7 for Isha, 5 for Fajr and 0 for Dhuhr; the two prayers absent from the file add nothing.
    EXPECT_EQ(c.backup.prayersLeft, 12);
    EXPECT_EQ(c.backup.recordedDays, 2);
    // The backup lists 2023 before 2021, so first and last day have to come from comparing dates,
    // not from the order of the text.
    EXPECT_EQ(c.backup.firstDay, dayNumber(2021, 6, 1));
    EXPECT_EQ(c.backup.lastDay, dayNumber(2023, 6, 1));
}

// Passes every step through, but reading the one file fails as told.
class RefusingRead final : public test::ForwardingFileOps {
public:
    ReadResult readFile(const std::filesystem::path &p) override
    {
        // Compares the file name alone, so the store's own data file in the same folder stays
        // readable while the candidate fails.
        if (p.filename() != refused)
            return ForwardingFileOps::readFile(p);
        ReadResult r;
        r.status = ReadResult::Status::Error;
        // The kind of failure decides the refusal: NoPermission has a sentence of its own, while
        // ReadOnly ends in the general one for unreadable files.
        r.kind = kind;
        r.error = "refused by the test";
        return r;
    }
    std::string refused;
    prefs::FailureKind kind = prefs::FailureKind::Other;
};

// Each row makes one bad candidate beside a good data file and expects a refusal, its sentence,
// and an unchanged file and store.
TEST(Backup, ABadFileIsRefusedWithItsReasonAndTheDataFileStaysAsItWas)
{
    // The common end of the sentences about counts and days. The upper limit is the largest signed
    // 64-bit number.
    const std::string range = "a whole number from 0 to 9,223,372,036,854,775,807.";
    struct Case {
        const char *name;
        // Makes the candidate at the given path. The "missing" row leaves it empty, so there is no
        // file to find.
        std::function<void(const std::filesystem::path &)> make;
        Refusal refusal;
        std::string sentence;
        prefs::FailureKind readFails = prefs::FailureKind::Other; // when not Other, the read fails so
    };
    // Returns a function that writes the text. It keeps its own copy of t, because it runs long
    // after this call has ended.
    auto text = [](std::string t) { return [t](const std::filesystem::path &p) { test::writeText(p, t); }; };
    // The rows go from the file as a whole, through its form as JSON, to single values. The nested
    // row puts kMaxNesting arrays inside one object, one level too many. A key that is the bare
    // prefix "qada_counter." does not count as data. 1e19 lies above the 64-bit limit of about
    // 9.22e18, so a real number of that size is refused like the integer.
    const std::vector<Case> cases = {
        {"missing", [](const std::filesystem::path &) {}, Refusal::Missing, "The file could not be found."},
        {"a folder", [](const std::filesystem::path &p) { std::filesystem::create_directories(p); }, Refusal::Folder,
         "This is a folder, not a backup file."},
        {"empty", text(""), Refusal::Empty, "The file is empty."},
        {"only blanks", text(" \r\n\t"), Refusal::Empty, "The file is empty."},
        {"no permission", text(kBackup), Refusal::NoPermission, "You do not have permission to read the file.",
         prefs::FailureKind::NoPermission},
        {"unreadable", text(kBackup), Refusal::Unreadable, "The file could not be read.", prefs::FailureKind::ReadOnly},
        {"too large", [](const std::filesystem::path &p) {
             test::writeText(p, "{}");
             // Lengthens a two-byte file to one byte past the limit without writing that much
             // text.
             std::filesystem::resize_file(p, static_cast<std::uintmax_t>(prefs::kLargestDataFile) + 1);
         },
         Refusal::TooLarge, "The file is too large to be a Qada Counter backup."},
        {"too many values",
         [](const std::filesystem::path &p) {
             std::string t = R"({"qada_counter.prayer_Fajr":[)";
             // The loop adds kMaxValues + 1 zeros and the line after it one more, so the array
             // alone is past the limit, however the values around it are counted.
             for (std::size_t i = 0; i <= PreferencesStore::kMaxValues; ++i)
                 t += "0,";
             t += "0]}";
             test::writeText(p, t);
         },
         Refusal::TooLarge, "The file is too large to be a Qada Counter backup."},
        {"nested too deep",
         text(R"({"qada_counter.prayer_Fajr":)" + std::string(PreferencesStore::kMaxNesting, '[') +
              std::string(PreferencesStore::kMaxNesting, ']') + "}"),
         Refusal::TooDeep, "The file is nested too deeply to be a Qada Counter backup."},
        {"not JSON", text("prayer_Fajr=12"), Refusal::NotJson, "The file is not a Qada Counter backup: it is not JSON."},
        {"a NUL inside", text(std::string(R"({"qada_counter.prayer_Fajr":1})") + '\0' + "x"), Refusal::NotJson,
         "The file is not a Qada Counter backup: it is not JSON."},
        {"an array", text(R"([{"qada_counter.prayer_Fajr":1}])"), Refusal::NotObject,
         "The file is not a Qada Counter backup: it does not hold a set of named values."},
        {"a number", text("12"), Refusal::NotObject,
         "The file is not a Qada Counter backup: it does not hold a set of named values."},
        {"another program's", text(R"({"theme":"dark","qada_counter.":1})"), Refusal::NoData,
         "The file holds no Qada Counter data."},
        {"a negative count", text(R"({"qada_counter.prayer_Asr":-1})"), Refusal::BadValue,
         "The count of Asr in the file is not " + range},
        {"a fraction", text(R"({"qada_counter.prayer_Isha":2.5})"), Refusal::BadValue,
         "The count of Isha in the file is not " + range},
        {"a count as text", text(R"({"qada_counter.prayer_Fajr":"12"})"), Refusal::BadValue,
         "The count of Fajr in the file is not " + range},
        {"a count past 64 bits", text(R"({"qada_counter.prayer_Maghrib":9223372036854775808})"), Refusal::BadValue,
         "The count of Maghrib in the file is not " + range},
        {"a count past 64 bits as a real", text(R"({"qada_counter.prayer_Dhuhr":1e19})"), Refusal::BadValue,
         "The count of Dhuhr in the file is not " + range},
        {"negative days", text(R"({"qada_counter.prayer_Fajr":1,"qada_counter.daysRemaining":-4})"),
         Refusal::BadValue, "The number of days in the file is not " + range},
        {"a month history that is no text", text(R"({"qada_counter.analytics_Dhuhr":202401})"), Refusal::BadValue,
         "The history of Dhuhr in the file cannot be read."},
        {"a month history nothing can be read of", text(R"({"qada_counter.analytics_Fajr":"January: 3"})"),
         Refusal::BadValue, "The history of Fajr in the file cannot be read."},
        {"a daily history nothing can be read of", text(R"({"qada_counter.analytics_daily_totals":"yesterday"})"),
         Refusal::BadValue, "The daily history in the file cannot be read."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        // A new folder and data file for each row, so that one row's candidate cannot affect the
        // next.
        test::writeText(tmp.path() / "preferences.json", kBefore);
        auto files = std::make_shared<RefusingRead>();
        StoreHarness h(tmp.path(), files);
        ASSERT_TRUE(h.waitOpen());
        const auto path = tmp.path() / "candidate.json";
        c.make(path);
        // The file operations refuse nothing until a row asks for it; the other rows read what is
        // really on the disk.
        if (c.readFails != prefs::FailureKind::Other) {
            files->refused = "candidate.json";
            files->kind = c.readFails;
        }
        const BackupCheck answer = check(h, path);
        EXPECT_FALSE(answer.acceptable());
        EXPECT_EQ(answer.file.refusal, c.refusal);
        EXPECT_EQ(answer.file.refusalText.inEnglish(), c.sentence);
        // A refused answer carries no contents, so there is nothing a restore could write.
        EXPECT_EQ(answer.file.contents, nullptr);

        // Handing the refused answer on has to do nothing, even though the caller did not look at
        // acceptable() first.
        EXPECT_FALSE(restoreBackup(*h.store, answer).has_value());
        h.settle();
        // The file is checked for its text and the store for its value in memory, since either
        // could change without the other.
        EXPECT_EQ(test::readText(h.file()), kBefore);
        EXPECT_EQ(h.store->getInt("prayer_Fajr"), 1200);
    }
}

TEST(Backup, ValuesInAnySpellingOfAWholeNumberAreTaken)
{
    TempFolder tmp;
    StoreHarness h(tmp.path());
    ASSERT_TRUE(h.waitOpen());
    const auto path = tmp.path() / "b.json";
    // 1.2E1 is a whole number, 12, in another spelling. The part "bad" is dropped because the
    // months around it can be read; a history is refused when no part of it is usable.
    test::writeText(path, R"({"qada_counter.prayer_Fajr":1.2E1,"qada_counter.prayer_Asr":0,)"
                          R"("qada_counter.prayer_Isha":9223372036854775807,"qada_counter.analytics_Asr":"",)"
                          R"("qada_counter.analytics_Fajr":"202402:1,bad,202403:2"})");
    const BackupCheck c = check(h, path);
    ASSERT_TRUE(c.acceptable()) << c.file.refusalText.inEnglish();
    // 12 + 0 + INT64_MAX would overflow, so the sum stops at the limit.
    EXPECT_EQ(c.backup.prayersLeft, INT64_MAX); // saturates
    // Months without days span the whole months.
    EXPECT_EQ(c.backup.firstDay, dayNumber(2024, 2, 1));
    EXPECT_EQ(c.backup.lastDay, dayNumber(2024, 3, 31));
    // The span comes from the two months, but a month does not tell on which days something was
    // done, so no day is counted.
    EXPECT_EQ(c.backup.recordedDays, 0);
}

// Restores a backup and takes it back, checking at both steps the file's text, the number of
// replacements and the figures in the models.
TEST(Backup, ARestoreAndItsUndoAreOneReplacementEachToTheByte)
{
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", kBefore);
    App app(tmp.path());
    const auto path = tmp.path() / "backup.json";
    test::writeText(path, kBackup);
    const BackupCheck c = check(app.h, path);
    ASSERT_TRUE(c.acceptable()) << c.file.refusalText.inEnglish();

    // An undo taken before the restore belongs to what the restore replaced.
    const auto pressUndo = UndoRecord::beforeCounters(*app.h.store, app.counters, &app.analytics);
    // Shows that the record applies before the restore, so that its refusal further down is due to
    // the restore.
    ASSERT_TRUE(pressUndo.applies(*app.h.store));

    app.files->replacements = 0;
    // The exact number of notifications is left open; the test asks that both models tell their
    // observers at least once more.
    const int counterNotes = app.counterNotifications;
    const int historyNotes = app.analyticsNotifications;
    const auto undo = restoreBackup(*app.h.store, c);
    ASSERT_TRUE(undo.has_value());
    app.h.settle();
    EXPECT_EQ(app.files->replacements.load(), 1);
    EXPECT_EQ(app.fileText(), kBackup);
    EXPECT_EQ(app.counters.countOf("Fajr"), 5);
    EXPECT_EQ(app.counters.countOf("Asr"), 0); // absent from the backup
    EXPECT_EQ(app.counters.daysRemaining(), 3);
    EXPECT_EQ(app.analytics.history().dailyTotals.size(), 2u);
    // The name has to stay in the map, since find returns a null pointer for an unknown one. What
    // goes is its months.
    const auto *fajrMonths = app.analytics.history().monthlyCounts.find("Fajr");
    ASSERT_NE(fajrMonths, nullptr);
    EXPECT_TRUE(fajrMonths->empty()); // the months are gone with the file
    EXPECT_GT(app.counterNotifications, counterNotes);
    EXPECT_GT(app.analyticsNotifications, historyNotes);
    // Undoing the earlier state now would overwrite the restored data.
    EXPECT_FALSE(pressUndo.applies(*app.h.store));

    ASSERT_TRUE(undo->applies(*app.h.store));
    // The undo is counted on its own; like the restore, it has to be a single replacement.
    app.files->replacements = 0;
    EXPECT_TRUE(undo->undo(*app.h.store, &app.counters, &app.analytics));
    app.h.settle();
    EXPECT_EQ(app.files->replacements.load(), 1);
    // Compared as text, so the order of the members and the foreign values 1.50 and 1E2 have to
    // come back too.
    EXPECT_EQ(app.fileText(), kBefore);
    EXPECT_EQ(app.prayersLeft(), 5000);
    EXPECT_EQ(app.analytics.history().dailyTotals.size(), 3u);
    // Undone once; the same record does not apply again.
    EXPECT_FALSE(undo->applies(*app.h.store));
}

TEST(Backup, TheUndoOfARestoreIsRefusedOnceSomethingElseChanged)
{
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", kBefore);
    App app(tmp.path());
    const auto path = tmp.path() / "backup.json";
    test::writeText(path, kBackup);
    // The check is waited for inside the call, so the restore starts with a finished answer.
    const auto undo = restoreBackup(*app.h.store, check(app.h, path));
    ASSERT_TRUE(undo.has_value());
    // One press after the restore takes Fajr from 5 to 4. An undo would now lose that press, which
    // is why the record no longer applies.
    ASSERT_TRUE(app.counters.markPrayerDone("Fajr", {}));
    app.h.settle();
    const std::string afterPress = app.fileText();
    EXPECT_FALSE(undo->applies(*app.h.store));
    // Calling undo without asking applies() first has to be refused as well, and the file must
    // stay as the press left it.
    EXPECT_FALSE(undo->undo(*app.h.store, &app.counters, &app.analytics));
    app.h.settle();
    EXPECT_EQ(app.fileText(), afterPress);
    EXPECT_EQ(app.counters.countOf("Fajr"), 4);
}

TEST(Backup, NothingIsRestoredWhileReadOnly)
{
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", kBefore);
    App app(tmp.path());
    const auto path = tmp.path() / "backup.json";
    test::writeText(path, kBackup);
    const BackupCheck c = check(app.h, path);
    ASSERT_TRUE(c.acceptable());
    // Set after the check, so the backup itself is acceptable and the refusal comes from the
    // store's state.
    app.h.store->setReadOnly(true);
    std::optional<bool> reported;
    EXPECT_FALSE(restoreBackup(*app.h.store, c, [&](bool ok) { reported = ok; }).has_value());
    app.h.settle();
    // The callback has to be called with false; were it not called, the optional would be empty
    // and this comparison would fail.
    EXPECT_EQ(reported, false);
    EXPECT_EQ(app.fileText(), kBefore);
    // Not even a copy of the old file is kept when nothing may be written.
    EXPECT_FALSE(std::filesystem::exists(backupsOf(app.h)));
}

TEST(KeptCopies, TheFileBeforeEachBigChangeIsKept)
{
    // The names of the copies contain the local date and time, so the clock has to stand still for
    // them to be predictable.
    test::FixedClock fixed(LocalDateTime{2026, 3, 1, 10, 0, 0, 0});
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", kBefore);
    App app(tmp.path());
    const auto backupPath = tmp.path() / "backup.json";
    test::writeText(backupPath, kBackup);

    struct Step {
        const char *name;
        std::function<bool()> act;
        std::string expected; // the copy's name
    };
    QadaEstimate estimate;
    estimate.prayerCounts = uniformPrayerCounts(3);
    estimate.dailyPace = 5;
    // The names follow the clock, which moves one minute per step: 10:00 for the first, 10:04 for
    // the restore. The ending names the kind of change, and the first two steps share one.
    const std::vector<Step> steps = {
        {"manual entry", [&] { return app.counters.setDaysRemaining(40); }, "before-20260301-100000-manual-entry.json"},
        {"one count", [&] { return app.counters.setPrayerCount("Asr", 8); }, "before-20260301-100100-manual-entry.json"},
        {"estimate", [&] { return app.counters.applyQadaEstimate(estimate); }, "before-20260301-100200-estimate.json"},
        {"clear", [&] { return app.analytics.clearAllData(); }, "before-20260301-100300-clear.json"},
        {"restore", [&] { return restoreBackup(*app.h.store, check(app.h, backupPath)).has_value(); },
         "before-20260301-100400-restore.json"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        // Finishes the writes of the step before, so that the text read next is the file just
        // before this change.
        app.h.settle();
        const std::string before = app.fileText();
        ASSERT_TRUE(step.act());
        app.h.settle();
        // Without a real change the comparison below could pass with a copy taken too late.
        ASSERT_NE(app.fileText(), before);
        EXPECT_EQ(test::readText(backupsOf(app.h) / step.expected), before);
        // Moves on to the next row's time and keeps the two manual entries from sharing a name.
        clock::advance(std::chrono::minutes(1));
    }
    // A press is no big change; it takes no copy of its own.
    const auto names = namesIn(backupsOf(app.h));
    ASSERT_TRUE(app.counters.markPrayerDone("Fajr", {}));
    app.h.settle();
    EXPECT_EQ(namesIn(backupsOf(app.h)), names);
    // Filtered by prefix, because the folder also holds the daily copy of that date.
    EXPECT_EQ(startingWith(names, "before-").size(), steps.size());
}

TEST(KeptCopies, TheFirstChangeOfADayKeepsTheFileAsItWasAndTenOfEachKindStay)
{
    test::FixedClock fixed(LocalDateTime{2026, 3, 1, 23, 30, 0, 0});
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", R"({"qada_counter.prayer_Fajr":100})");
    StoreHarness h(tmp.path());
    ASSERT_TRUE(h.waitOpen());
    h.store->setInt("prayer_Fajr", 99);
    h.settle();
    // The copy holds 100, the value before the change, and not the 99 that was just written.
    EXPECT_EQ(test::readText(backupsOf(h) / "daily-2026-03-01.json"), R"({"qada_counter.prayer_Fajr":100})");
    // Later changes the same day take none.
    h.store->setInt("prayer_Fajr", 98);
    h.settle();
    EXPECT_EQ(namesIn(backupsOf(h)), std::vector<std::string>{"daily-2026-03-01.json"});
    // Past local midnight it is another day.
    clock::advance(std::chrono::hours(1));
    h.store->setInt("prayer_Fajr", 97);
    h.settle();
    // Holds 98, the last value written on 1 March. It is now 00:30 on 2 March, so this change is
    // the first of its day.
    EXPECT_EQ(test::readText(backupsOf(h) / "daily-2026-03-02.json"), R"({"qada_counter.prayer_Fajr":98})");

    // Fourteen days on, and a big change each day: ten of each kind stay, the newest.
    for (int day = 0; day < 14; ++day) {
        // From 2 March 00:30, fourteen steps reach 3 to 16 March. With the first two days that
        // makes 16 daily copies and 14 before big changes, so both kinds pass the limit.
        clock::advance(std::chrono::hours(24));
        h.store->keepCopyBeforeChange("clear");
        // Writes 50 on the first day and 37 on the last, so the file before the last change holds
        // 38.
        h.store->setInt("prayer_Fajr", 50 - day);
        h.settle();
    }
    const auto names = namesIn(backupsOf(h));
    const auto daily = startingWith(names, "daily-");
    const auto before = startingWith(names, "before-");
    ASSERT_EQ(daily.size(), PreferencesStore::kKeptCopies);
    ASSERT_EQ(before.size(), PreferencesStore::kKeptCopies);
    // The ten newest dates are 7 to 16 March. The names sort by time because year, month and day
    // are written at full width.
    EXPECT_EQ(daily.front(), "daily-2026-03-07.json");
    EXPECT_EQ(daily.back(), "daily-2026-03-16.json");
    EXPECT_EQ(before.front(), "before-20260307-003000-clear.json");
    EXPECT_EQ(before.back(), "before-20260316-003000-clear.json");
    EXPECT_EQ(names.size(), daily.size() + before.size()); // no temporary file left
    // The last day's copies: the file before its change, twice.
    EXPECT_EQ(test::readText(backupsOf(h) / daily.back()), R"({"qada_counter.prayer_Fajr":38})");
    EXPECT_EQ(test::readText(backupsOf(h) / before.back()), R"({"qada_counter.prayer_Fajr":38})");

#ifndef _WIN32
    using std::filesystem::perms;
    // The folder is open to its owner alone and the files can be read and written by the owner
    // alone, as the copies hold the same data as the main file.
    EXPECT_EQ(std::filesystem::status(backupsOf(h)).permissions() & perms::all, perms::owner_all);
    for (const auto &name : names)
        EXPECT_EQ(std::filesystem::status(backupsOf(h) / name).permissions() & perms::all,
                  perms::owner_read | perms::owner_write)
            << name;
#endif
}

TEST(KeptCopies, NoneIsWrittenReadOnlyOrBeforeTheFileExists)
{
    test::FixedClock fixed(LocalDateTime{2026, 3, 1, 12, 0, 0, 0});
    TempFolder tmp;
    {
        // A first start has no file to keep.
        StoreHarness h(tmp.path());
        ASSERT_TRUE(h.waitOpen());
        h.store->setInt("prayer_Fajr", 3);
        h.settle();
        EXPECT_FALSE(std::filesystem::exists(backupsOf(h)));
    }
    // On a new day, with a file now in place, a change would normally be due a daily copy. Its
    // absence below is therefore due to the read-only state.
    clock::advance(std::chrono::hours(24));
    StoreHarness h(tmp.path());
    ASSERT_TRUE(h.waitOpen());
    h.store->setReadOnly(true);
    // Asks for the second kind of copy too, so that both are shown to be left out.
    h.store->keepCopyBeforeChange("clear");
    h.store->setInt("prayer_Fajr", 2);
    h.settle();
    EXPECT_FALSE(std::filesystem::exists(backupsOf(h)));
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.prayer_Fajr":3})");
}

// Holds every write of a copy in the backups folder until released.
class HeldCopies final : public test::ForwardingFileOps {
public:
    bool createNew(const std::filesystem::path &p, std::string &e) override
    {
        // Looks at the parent folder's name, so that writes of the data file pass through and just
        // the copies are held.
        if (p.parent_path().filename() == "backups") {
            std::unique_lock lock(m_mutex);
            // Set under the mutex and announced before waiting, so that the test can see that a
            // copy has reached this point. The wait gives the mutex up, which lets the other
            // methods in meanwhile.
            m_waiting = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return !m_held; });
            m_waiting = false;
        }
        return ForwardingFileOps::createNew(p, e);
    }
    // True once a copy waits (false when none came within the limit).
    bool waitForHeldCopy()
    {
        std::unique_lock lock(m_mutex);
        // The time limit turns a copy that does not come into a failed assertion instead of a test
        // that hangs.
        return m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_waiting; });
    }
    bool copyWaiting()
    {
        std::lock_guard lock(m_mutex);
        return m_waiting;
    }
    // Opens the gate for good: m_held is not set again, so later copies pass without stopping.
    // Calling it twice is harmless, which the test needs, as it releases once itself and once at
    // its end.
    void release()
    {
        std::lock_guard lock(m_mutex);
        m_held = false;
        m_changed.notify_all();
    }

private:
    // Guards both flags below, which the thread that writes and the test's thread share.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = true;
    bool m_waiting = false;
};

TEST(KeptCopies, ACopyStillBeingWrittenHoldsBackNeitherAPressNorItsWrite)
{
    test::FixedClock fixed(LocalDateTime{2026, 3, 1, 12, 0, 0, 0});
    TempFolder tmp;
    const std::string old = R"({"qada_counter.prayer_Fajr":10})";
    test::writeText(tmp.path() / "preferences.json", old);
    auto files = std::make_shared<HeldCopies>();
    StoreHarness h(tmp.path(), files);
    // Let go before the store ends, on a failed assertion too.
    struct ReleaseAtEnd {
        // The object is declared after h and so destroyed before it, which is what lets a held
        // copy go while the store is still there.
        HeldCopies &files;
        ~ReleaseAtEnd() { files.release(); }
    } releaseAtEnd{*files};
    ASSERT_TRUE(h.waitOpen());

    // The first change of the day: the file is written, then the day's copy waits.
    std::optional<bool> written;
    h.store->setInt("prayer_Fajr", 9, [&](bool ok) { written = ok; });
    // From here on the daily copy is stuck. The write's callback must still arrive, which the next
    // line waits for.
    ASSERT_TRUE(files->waitForHeldCopy());
    ASSERT_TRUE(h.loop.runUntil([&] { return written.has_value(); }));
    EXPECT_TRUE(*written);
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.prayer_Fajr":9})");

    // A press meanwhile returns with its value in memory, the copy still held.
    h.store->keepCopyBeforeChange("manual-entry");
    h.store->setInt("prayer_Fajr", 8);
    // Read without settling, so the value can come from memory alone.
    EXPECT_EQ(h.store->getInt("prayer_Fajr"), 8);
    // Confirms that the copy was held the whole time; otherwise the lines above would prove
    // nothing.
    EXPECT_TRUE(files->copyWaiting());

    files->release();
    h.settle();
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.prayer_Fajr":8})");
    // The contents were fixed before the first change: the copy is written after the file already
    // holds 9, yet has to hold 10.
    EXPECT_EQ(test::readText(backupsOf(h) / "daily-2026-03-01.json"), old);
    // This copy holds 9, the state between the two changes, although it had to wait behind the
    // first copy.
    EXPECT_EQ(test::readText(backupsOf(h) / "before-20260301-120000-manual-entry.json"),
              R"({"qada_counter.prayer_Fajr":9})");
}

// A copy that cannot be written fails nothing else.
class NoBackupsFolder final : public test::ForwardingFileOps {
public:
    bool createDirectories(const std::filesystem::path &p, std::string &e) override
    {
        // Refuses the folder for the copies alone, so the data file can still be written.
        if (p.filename() == "backups") {
            e = "refused by the test";
            return false;
        }
        return ForwardingFileOps::createDirectories(p, e);
    }
};

TEST(KeptCopies, AFailedCopyFailsNoWrite)
{
    test::FixedClock fixed(LocalDateTime{2026, 3, 1, 12, 0, 0, 0});
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", R"({"qada_counter.prayer_Fajr":10})");
    StoreHarness h(tmp.path(), std::make_shared<NoBackupsFolder>());
    ASSERT_TRUE(h.waitOpen());
    std::optional<bool> written;
    // Asks for a copy before the change, and the first change of the day calls for another;
    // neither can be written here.
    h.store->keepCopyBeforeChange("clear");
    h.store->setInt("prayer_Fajr", 9, [&](bool ok) { written = ok; });
    h.settle();
    EXPECT_EQ(written, true);
    // The store's health describes the data file, so a lost copy does not count against it.
    EXPECT_EQ(h.store->health().state, PreferencesStore::Health::State::Fine);
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.prayer_Fajr":9})");
    EXPECT_FALSE(std::filesystem::exists(backupsOf(h)));
    // The failure is not silent, however: it leaves a line in the log.
    const auto lines = h.log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string &l) { return l.find("Could not keep a copy") != std::string::npos; }));
}

TEST(BackupText, TheQuestionSaysCountsAndSpansPlainly)
{
    // Builds figures with a count and, when a span is given, its first and last day. Without one
    // the days stay unset, which is what "no history" is made from.
    auto figures = [](std::int64_t left, std::optional<std::pair<LocalDateTime, LocalDateTime>> span) {
        DataFigures f;
        f.prayersLeft = left;
        if (span) {
            f.firstDay = dayNumber(span->first.year, span->first.month, span->first.day);
            f.lastDay = dayNumber(span->second.year, span->second.month, span->second.day);
        }
        return f;
    };
    auto from = [](LocalDateTime a, LocalDateTime b) { return std::optional(std::pair{a, b}); };
    struct Case {
        DataFigures figures;
        std::string history;
    };
    // Both ends count. 15 January to 13 March 2024 is 17 + 29 + 13 = 59 days and stays in days;
    // one day more makes two full months. 1 January to 30 December is one day short of twelve
    // months, so it gives 11, and the 31st completes the year. Seventeen months are still given in
    // months, while 1 June 2021 to 10 June 2024 is given as 3 years, its extra days dropped.
    const std::vector<Case> cases = {
        {figures(0, std::nullopt), "no history"},
        {figures(1, from({2024, 3, 5}, {2024, 3, 5})), "1 day of history"},
        {figures(1, from({2024, 1, 15}, {2024, 3, 13})), "59 days of history"},
        {figures(1, from({2024, 1, 15}, {2024, 3, 14})), "2 months of history"},
        {figures(1, from({2024, 1, 1}, {2024, 12, 30})), "11 months of history"},
        {figures(1, from({2024, 1, 1}, {2024, 12, 31})), "1 year of history"},
        {figures(1, from({2024, 1, 1}, {2025, 5, 31})), "17 months of history"},
        {figures(1, from({2021, 6, 1}, {2024, 6, 10})), "3 years of history"},
        {figures(1, from({1000, 1, 1}, {9999, 12, 31})), "9,000 years of history"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.history);
        EXPECT_EQ(historyText(c.figures).inEnglish(), c.history);
    }
    EXPECT_EQ(restoreQuestion(figures(2345, from({2024, 1, 1}, {2024, 12, 31})),
                              figures(1234, from({2021, 6, 1}, {2024, 6, 10})))
                  .inEnglish(),
              "Replace 2,345 prayers left and 1 year of history with 1,234 prayers left and 3 years of history?");
    // 1 takes the singular and 0 the plural.
    EXPECT_EQ(restoreQuestion(figures(1, std::nullopt), figures(0, std::nullopt)).inEnglish(),
              "Replace 1 prayer left and no history with 0 prayers left and no history?");
}

TEST(BackupText, NumbersAreGroupedByThousands)
{
    // The sign stands outside the groups: -1234567 becomes -1,234,567. INT64_MIN has no positive
    // counterpart in 64 bits, so the digits cannot be had by simply negating the value.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1234567, "-1,234,567"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(formatGrouped(value), text) << value;
}

TEST(HistoryCsv, DaysInDateOrderThenMonthsPerPrayer)
{
    AnalyticsHistory history;
    // Out of order on purpose, with one key that is no date. The days come out sorted and
    // "someday" is left out.
    history.dailyTotals = DailyTotals{{"2024-02-01", 1}, {"2023-12-31", 4}, {"someday", 9}, {"2024-01-15", 2}};
    history.monthlyCounts.at("Isha") = MonthCounts{{202312, 1}, {202401, 2}};
    // 202413 has no month 13 to stand for and gives no line. Where two prayers share a month, as
    // in 202312, Fajr comes before Isha.
    history.monthlyCounts.at("Fajr") = MonthCounts{{202402, 1}, {202312, 3}, {202413, 5}};
    EXPECT_EQ(historyCsv(history), "date,prayers\n"
                                   "2023-12-31,4\n"
                                   "2024-01-15,2\n"
                                   "2024-02-01,1\n"
                                   "\n"
                                   "month,prayer,count\n"
                                   "2023-12,Fajr,3\n"
                                   "2023-12,Isha,1\n"
                                   "2024-01,Isha,2\n"
                                   "2024-02,Fajr,1\n");
    // Both headings and the blank line between them stay without any data, so the text keeps its
    // two parts.
    EXPECT_EQ(historyCsv(AnalyticsHistory{}), "date,prayers\n\nmonth,prayer,count\n");
}

} // namespace
