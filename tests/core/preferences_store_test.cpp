#include <atomic>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <csignal>
#include <random>
#include <thread>

#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>

#include "forwarding_file_ops.h"
#include "test_support.h"
#include "writer_child.h"

using namespace qc;
using namespace qc::prefs;
using qc::test::StoreHarness;
using qc::test::TempFolder;

#ifndef _WIN32
extern char **environ;
#endif

namespace {

std::vector<std::string> temporaryFiles(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("preferences.json.tmp-", 0) == 0)
            names.push_back(name);
    }
    return names;
}

// Writes and waits for the completion.
TEST(PreferencesStore, WritesOneCompactObjectInFirstInsertionOrder)
{
    TempFolder tmp;
    StoreHarness h(tmp.path() / "Company" / "Product");
    ASSERT_TRUE(h.waitOpen());
    h.store->setInt("b", 2);
    h.store->setString("a", "text \"quoted\"");
    h.store->setInt("b", 3); // keeps its first position
    h.store->setInt("max", std::numeric_limits<std::int64_t>::max());
    h.store->setInt("min", std::numeric_limits<std::int64_t>::min());
    h.settle();
    EXPECT_EQ(test::readText(h.file()),
              R"({"qada_counter.b":3,"qada_counter.a":"text \"quoted\"","qada_counter.max":9223372036854775807,)"
              R"("qada_counter.min":-9223372036854775808})");

    // Reads come from memory and agree with what a new store reads from the file.
    EXPECT_EQ(h.store->getInt("b"), 3);
    h.store = h.open();
    ASSERT_TRUE(h.waitOpen());
    EXPECT_EQ(h.store->getInt("max"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(h.store->getInt("min"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(h.store->getString("a"), "text \"quoted\"");
    EXPECT_EQ(h.store->getInt("missing"), std::nullopt);
}

TEST(PreferencesStore, KeepsForeignMembersInPlace)
{
    TempFolder tmp;
    StoreHarness h(tmp.path());
    test::writeText(h.file(), R"({"other":1,"qada_counter.x":5,"z":[1,{"k":"v"}],"qada_counter.gone":1})");
    ASSERT_TRUE(h.waitOpen());
    EXPECT_EQ(h.store->getInt("x"), 5);
    EXPECT_EQ(h.store->getInt("other"), std::nullopt); // foreign members are invisible
    h.store->setInt("x", 6);
    h.store->setInt("y", 7);
    h.store->remove("gone");
    h.settle();
    EXPECT_EQ(test::readText(h.file()), R"({"other":1,"qada_counter.x":6,"z":[1,{"k":"v"}],"qada_counter.y":7})");
}

// Another program's values keep their exact text through our writes, and
// through a second reading and writing of the file.
TEST(PreferencesStore, ForeignMembersAreWrittenBackAsTheyWereRead)
{
    struct Case {
        const char *value;    // as in the file
        const char *expected; // as written back: white space between tokens dropped
    };
    const Case cases[] = {
        {"1E2", "1E2"},
        {"-0", "-0"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"1.50", "1.50"},
        {"-0.0", "-0.0"},
        {"1e-7", "1e-7"},
        {R"("caf\u00e9 \/ \t")", R"("caf\u00e9 \/ \t")"},
        {R"([ 1.0 , { "k" : 2E-3 , "s" : "a b" } ])", R"([1.0,{"k":2E-3,"s":"a b"}])"},
        {"7", "7"},
        // Lone surrogates, which a strict reader refuses: kept, not a reason
        // to refuse the whole file.
        {R"("\ud800")", R"("\ud800")"},
        {R"("a\uDC00b\ud83d\ude00")", R"("a\uDC00b\ud83d\ude00")"},
        {R"([ "\ud800\ud800" , "\\ud800" ])", R"(["\ud800\ud800","\\ud800"])"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        TempFolder tmp;
        StoreHarness h(tmp.path());
        test::writeText(h.file(), std::string(R"({"other": )") + c.value + R"( ,"qada_counter.x":5,"z":1E2})");
        ASSERT_TRUE(h.waitOpen());
        h.store->setInt("x", 6);
        h.settle();
        const std::string expected = std::string(R"({"other":)") + c.expected + R"(,"qada_counter.x":6,"z":1E2})";
        EXPECT_EQ(test::readText(h.file()), expected);

        h.store = h.open();
        ASSERT_TRUE(h.waitOpen());
        h.store->setInt("x", 7);
        h.settle();
        EXPECT_EQ(test::readText(h.file()), std::string(R"({"other":)") + c.expected + R"(,"qada_counter.x":7,"z":1E2})");
    }
}

// A foreign member's name keeps its spelling too, escapes and lone
// surrogates included, beside members of ours.
TEST(PreferencesStore, ForeignNamesAreWrittenBackAsTheyWereRead)
{
    TempFolder tmp;
    StoreHarness h(tmp.path());
    const std::string foreign = R"("other.\u0041key":1,"\ud800":"x","caf\u00e9":{"\u0062":2})";
    test::writeText(h.file(), "{" + foreign + R"(,"qada_counter.x":5})");
    ASSERT_TRUE(h.waitOpen());
    h.store->setInt("x", 6);
    h.settle();
    EXPECT_EQ(test::readText(h.file()), "{" + foreign + R"(,"qada_counter.x":6})");

    h.store = h.open();
    ASSERT_TRUE(h.waitOpen());
    EXPECT_EQ(h.store->getInt("x"), 6);
    h.store->setInt("x", 7);
    h.settle();
    EXPECT_EQ(test::readText(h.file()), "{" + foreign + R"(,"qada_counter.x":7})");
}

// A member of our own that held an odd spelling is ours to write: the new
// value is written the usual way.
TEST(PreferencesStore, OwnMembersWrittenAnewLoseTheirOldSpelling)
{
    TempFolder tmp;
    StoreHarness h(tmp.path());
    test::writeText(h.file(), R"({"qada_counter.x":1E2,"qada_counter.y":-0})");
    ASSERT_TRUE(h.waitOpen());
    EXPECT_EQ(h.store->getInt("x"), 100);
    h.store->setInt("x", 5);
    h.settle();
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.x":5,"qada_counter.y":-0})");
}

TEST(PreferencesStore, OpensOddFilesAsEmptyOrNotAtAll)
{
    struct Case {
        const char *name;
        std::optional<std::string> content; // nothing: no file at all
        bool opens;
    };
    const Case cases[] = {
        {"no file", std::nullopt, true},
        {"empty file", std::string(), true},
        {"array", std::string("[1,2,3]"), true},
        {"number", std::string("42"), true},
        {"not json", std::string("{\"qada_counter.x\": 5"), false},
        {"garbage", std::string("\xff\xfe garbage"), false},
        // Whatever follows the value makes the text invalid, a NUL as much as anything.
        {"NUL after the object", std::string("{\"qada_counter.x\":5}\0", 21), false},
        {"NUL and more after the object", std::string("{\"qada_counter.x\":5}\0{\"more\":1}", 31), false},
        {"NUL and more after a foreign number", std::string("{\"a\":1.5}\0 x", 12), false},
        {"text after the object", std::string("{\"qada_counter.x\":5} x"), false},
        // Inside a string a control character must be escaped: raw, it is
        // not JSON, a NUL no more than any other.
        {"NUL inside a string", std::string("{\"a\":\"x\0y\",\"qada_counter.x\":5}", 30), false},
        {"raw control character inside a string", std::string("{\"a\":\"x\x01y\"}"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        StoreHarness h(tmp.path());
        if (c.content)
            test::writeText(h.file(), *c.content);
        EXPECT_EQ(h.waitOpen(), c.opens);
        EXPECT_EQ(h.store->getInt("x"), std::nullopt);
        const bool wrote = h.writeInt("x", 1);
        EXPECT_EQ(wrote, c.opens);
        if (!c.opens) { // the user's file is never overwritten
            EXPECT_EQ(test::readText(h.file()), *c.content);
        }
    }
}

TEST(PreferencesStore, ReadsValuesOfOtherTypesWithoutFailing)
{
    TempFolder tmp;
    StoreHarness h(tmp.path());
    test::writeText(h.file(), R"({"qada_counter.text":"5","qada_counter.real":2.7,"qada_counter.whole":3.0,)"
                              R"("qada_counter.huge":1e30,"qada_counter.unsigned":18446744073709551615,)"
                              R"("qada_counter.negative":-3,"qada_counter.bool":true,"qada_counter.null":null,)"
                              R"("qada_counter.list":[1]})");
    ASSERT_TRUE(h.waitOpen());
    EXPECT_EQ(h.store->getInt("text"), std::nullopt);
    EXPECT_EQ(h.store->getInt("real"), 2);
    EXPECT_EQ(h.store->getInt("whole"), 3);
    EXPECT_EQ(h.store->getInt("huge"), std::nullopt);
    EXPECT_EQ(h.store->getInt("unsigned"), std::nullopt);
    EXPECT_EQ(h.store->getInt("negative"), -3);
    EXPECT_EQ(h.store->getInt("bool"), std::nullopt);
    EXPECT_EQ(h.store->getInt("null"), std::nullopt);
    EXPECT_EQ(h.store->getInt("list"), std::nullopt);
    EXPECT_EQ(h.store->getString("text"), "5");
    EXPECT_EQ(h.store->getString("real"), std::nullopt);
}

TEST(PreferencesStore, WithoutAFolderWritesFailWithTheDiagnosticLine)
{
    test::TestLoop loop;
    test::LogSink log;
    PreferencesStore::Options options;
    options.folder = [] { return FolderLookup{FolderLookup::Status::Undetermined, {}}; };
    options.post = [&](PreferencesStore::Task task) { loop.post(std::move(task)); };
    options.log = [&](const std::string &line) { log.add(line); };
    auto store = PreferencesStore::create(options);
    std::optional<bool> opened;
    store->whenOpen([&](bool ok) { opened = ok; });
    ASSERT_TRUE(loop.runUntil([&] { return opened.has_value(); }));
    EXPECT_TRUE(*opened);
    std::optional<bool> wrote;
    store->setInt("x", 1, [&](bool ok) { wrote = ok; });
    ASSERT_TRUE(loop.runUntil([&] { return wrote.has_value(); }));
    EXPECT_FALSE(*wrote);
    EXPECT_EQ(store->getInt("x"), 1);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Unable to determine where to write preferences."});
}

TEST(PreferencesStore, WhenTheIdentityCannotBeHadTheStoreDoesNotOpen)
{
    test::TestLoop loop;
    PreferencesStore::Options options;
    options.folder = [] { return FolderLookup{FolderLookup::Status::Failed, {}}; };
    options.post = [&](PreferencesStore::Task task) { loop.post(std::move(task)); };
    auto store = PreferencesStore::create(options);
    std::optional<bool> opened;
    store->whenOpen([&](bool ok) { opened = ok; });
    ASSERT_TRUE(loop.runUntil([&] { return opened.has_value(); }));
    EXPECT_FALSE(*opened);
}

TEST(PreferencesStore, AFolderThatCannotBeCreatedFailsTheWriteAndLogsIt)
{
    TempFolder tmp;
    test::writeText(tmp.path() / "plain-file", "x");
    StoreHarness h(tmp.path() / "plain-file" / "Product");
    ASSERT_TRUE(h.waitOpen());
    EXPECT_FALSE(h.writeInt("x", 1));
    EXPECT_EQ(h.store->getInt("x"), 1);
    // The write's failure, and then that no note of it could be left for the
    // next start (said in the system's log too).
    const auto lines = h.log.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Error saving preferences to disk: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Changes are not reaching the disk, and no note of it could be left", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "system log: " + lines[1]);
}

TEST(PreferencesStore, AFolderPathOver260CharactersIsNotCreated)
{
    TempFolder tmp;
    auto longFolder = tmp.path();
    while (pathLength(longFolder) <= kMaxFolderPathLength)
        longFolder /= std::string(40, 'd');
    StoreHarness h(longFolder);
    ASSERT_TRUE(h.waitOpen());
    EXPECT_FALSE(h.writeInt("x", 1));
    EXPECT_FALSE(std::filesystem::exists(longFolder));

#ifndef _WIN32 // std::filesystem could not clean it up there; tests/windows checks it
    // At exactly 260 characters it is created.
    const auto exact = tmp.path() / std::string(kMaxFolderPathLength - pathLength(tmp.path()) - 1, 'e');
    ASSERT_EQ(pathLength(exact), kMaxFolderPathLength);
    StoreHarness ok(exact);
    ASSERT_TRUE(ok.waitOpen());
    EXPECT_TRUE(ok.writeInt("x", 1));
#endif
}

// Fails the n-th step of every write of the data file (counting from 1), then
// behaves. The copies kept in the backups folder are written in full: they
// are not the write under test.
class FailingFileOps final : public test::ForwardingFileOps {
public:
    explicit FailingFileOps(int failAt)
        : m_failAt(failAt)
    {
    }
    void failAt(int step) { m_failAt = step; }
    void heal() { m_failAt = 0; }


    bool createNew(const std::filesystem::path &p, std::string &e) override
    {
        m_step = 0;
        m_copy = p.parent_path().filename() == "backups";
        return fails(e) ? false : ForwardingFileOps::createNew(p, e);
    }
    std::size_t write(std::string_view data, std::string &e) override
    {
        if (fails(e)) // a full disk: only half of it gets there
            return ForwardingFileOps::write(data.substr(0, data.size() / 2), e);
        return ForwardingFileOps::write(data, e);
    }
    bool syncFile(std::string &e) override { return fails(e) ? false : ForwardingFileOps::syncFile(e); }
    bool close(std::string &e) override
    {
        const bool failing = fails(e);
        std::string ignored;
        const bool ok = ForwardingFileOps::close(ignored);
        return !failing && ok;
    }
    bool replace(const std::filesystem::path &a, const std::filesystem::path &b, std::string &e) override
    {
        return fails(e) ? false : ForwardingFileOps::replace(a, b, e);
    }
    bool syncFolder(const std::filesystem::path &f, std::string &e) override
    {
        return fails(e) ? false : ForwardingFileOps::syncFolder(f, e);
    }

    static constexpr int kSteps = 6;

private:
    bool fails(std::string &error)
    {
        if (++m_step != m_failAt || m_copy)
            return false;
        error = "injected failure at step " + std::to_string(m_step);
        return true;
    }

    std::atomic<int> m_failAt;
    int m_step = 0;
    bool m_copy = false;
};

TEST(PreferencesStore, AFailedStepLeavesTheOldFileAndTheNextWriteCarriesEverything)
{
    for (int step = 1; step <= FailingFileOps::kSteps; ++step) {
        SCOPED_TRACE("failing step " + std::to_string(step));
        TempFolder tmp;
        auto files = std::make_shared<FailingFileOps>(0);
        StoreHarness h(tmp.path(), files);
        const std::string old = R"({"qada_counter.a":1})";
        test::writeText(h.file(), old);
        ASSERT_TRUE(h.waitOpen());

        files->failAt(step);
        EXPECT_FALSE(h.writeInt("a", 2));
        EXPECT_EQ(h.store->getInt("a"), 2); // memory keeps the change
        const bool lastStep = step == FailingFileOps::kSteps;
        // Up to the rename the old file stands byte for byte; a failed folder
        // flush comes after the new file is in place.
        EXPECT_EQ(test::readText(h.file()), lastStep ? R"({"qada_counter.a":2})" : old);
        EXPECT_TRUE(temporaryFiles(tmp.path()).empty());
        const auto lines = h.log.lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string &line) { return line.rfind("Error saving", 0) == 0; }),
                  1);

        files->heal();
        EXPECT_TRUE(h.writeInt("b", 3));
        EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.a":2,"qada_counter.b":3})");
    }
}

TEST(PreferencesStore, PiledUpWritesAreServedByTheNewestCopyAndCompleteInOrder)
{
    TempFolder tmp;
    auto files = std::make_shared<test::CountingFileOps>();
    StoreHarness h(tmp.path(), files);
    ASSERT_TRUE(h.waitOpen());
    std::vector<int> completed;
    // The first write is held on its way to the disk while 49 more are asked for.
    files->held = true;
    for (int i = 0; i < 50; ++i)
        h.store->setInt("n", i, [&completed, i](bool ok) {
            EXPECT_TRUE(ok);
            completed.push_back(i);
        });
    files->held = false;
    h.settle();
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(completed, expected);
    // The held one, then the newest copy for the 49 behind it.
    EXPECT_LE(files->replacements.load(), 2);
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.n":49})");
}

TEST(PreferencesStore, LeftoverTemporaryFilesAreSweptAtOpen)
{
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json.tmp-deadbeef", "{\"torn");
    test::writeText(tmp.path() / "notes.txt", "kept");
    StoreHarness h(tmp.path());
    ASSERT_TRUE(h.waitOpen());
    EXPECT_TRUE(temporaryFiles(tmp.path()).empty());
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "notes.txt"));
}

TEST(PreferencesStore, FlushOnDestructionFinishesPendingWrites)
{
    TempFolder tmp;
    {
        StoreHarness h(tmp.path());
        ASSERT_TRUE(h.waitOpen());
        h.store->setInt("last", 7);
        h.store.reset(); // the store ends with a write still queued
    }
    EXPECT_EQ(test::readText(tmp.path() / "preferences.json"), R"({"qada_counter.last":7})");
}

#ifndef _WIN32
// A child process rewrites the store as fast as it can; killing it at random
// moments once it has started writing must always leave a whole file, the old
// one or the new one, holding at least every record it reported as written.
TEST(PreferencesStore, AKilledWriterNeverLeavesATornFile)
{
    TempFolder tmp;
    std::mt19937 random(12345);
    constexpr int kRounds = 12;
    int advanced = 0;
    std::int64_t before = 0;
    for (int round = 0; round < kRounds; ++round) {
        test::WriterChild child({tmp.path().string()});
        ASSERT_TRUE(child.started());
        // However busy the machine, the kill lands after a write has.
        ASSERT_TRUE(child.waitForFirstReport(std::chrono::seconds(30))) << "round " << round << ": no write";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
        child.killAndCollect();

        const std::string text = test::readText(tmp.path() / "preferences.json");
        const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
        ASSERT_TRUE(json.is_object()) << text.substr(0, 200);
        const std::string record = json.value("qada_counter.record", std::string());
        const auto first = record.substr(0, record.find(':'));
        const auto last = record.substr(record.rfind(':') + 1);
        ASSERT_FALSE(first.empty());
        ASSERT_EQ(first, last);
        const std::int64_t onDisk = std::stoll(first);
        EXPECT_GE(onDisk, child.lastReport()) << "round " << round << ": a reported write was lost";
        advanced += onDisk > before ? 1 : 0;
        before = onDisk;
    }
    // Each round wrote at least once before its kill.
    EXPECT_EQ(advanced, kRounds);
    StoreHarness h(tmp.path());
    ASSERT_TRUE(h.waitOpen());
    EXPECT_TRUE(temporaryFiles(tmp.path()).empty());
}
#endif

} // namespace

namespace {

using test::CountingFileOps;

TEST(PreferencesStore, WritesUnderABatchReachTheDiskInOneReplacement)
{
    TempFolder tmp;
    auto files = std::make_shared<CountingFileOps>();
    StoreHarness h(tmp.path(), files);
    ASSERT_TRUE(h.waitOpen());
    std::vector<std::string> completed;
    {
        const auto together = h.store->batch();
        h.store->setInt("a", 1, [&](bool ok) { completed.push_back(ok ? "a" : "a failed"); });
        {
            const auto inner = h.store->batch(); // batches nest
            h.store->setString("b", "two", [&](bool ok) { completed.push_back(ok ? "b" : "b failed"); });
        }
        // Give the worker every chance to write half of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        h.store->remove("a");
        h.store->setInt("a", 3);
    }
    h.settle();
    EXPECT_EQ(files->replacements.load(), 1);
    EXPECT_EQ(completed, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.b":"two","qada_counter.a":3})");
}

// Work on what the file holds runs on the worker that read it while the store
// opens, and on the caller's thread once it is open; either way on what the
// store holds at that moment.
TEST(PreferencesStore, PreparesWhatTheFileHoldsWhereItWasRead)
{
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", R"({"qada_counter.t":"on disk","qada_counter.n":3})");
    StoreHarness h(tmp.path());
    struct Seen {
        std::string text;
        std::thread::id thread;
    };
    const auto read = [](const PreferencesStore::View &view) {
        return Seen{std::string(view.getString("t").value_or("-")) + "/" + std::string(view.getString("n").value_or("-")),
                    std::this_thread::get_id()};
    };
    std::atomic<bool> firstPrepared{false};
    std::optional<Seen> first;
    std::optional<Seen> late;
    h.store->whenOpen<Seen>(
        [&](const PreferencesStore::View &view) {
            auto seen = read(view);
            firstPrepared = true;
            return seen;
        },
        [&](bool opened, Seen seen) {
            EXPECT_TRUE(opened);
            first = seen;
        });
    // Asked for once the worker has read the file but before the store has
    // answered: prepared on this thread, from the same data.
    while (!firstPrepared)
        std::this_thread::yield();
    h.store->whenOpen<Seen>(read, [&](bool opened, Seen seen) {
        EXPECT_TRUE(opened);
        late = seen;
    });
    ASSERT_TRUE(h.loop.runUntil([&] { return first && late; }));
    EXPECT_EQ(first->text, "on disk/-"); // a number is no text
    EXPECT_NE(first->thread, std::this_thread::get_id());
    EXPECT_EQ(late->text, "on disk/-");
    EXPECT_EQ(late->thread, std::this_thread::get_id());

    h.store->setString("t", "changed");
    std::optional<Seen> open;
    h.store->whenOpen<Seen>(read, [&](bool, Seen seen) { open = seen; });
    ASSERT_TRUE(open); // at once
    EXPECT_EQ(open->text, "changed/-");
    EXPECT_EQ(open->thread, std::this_thread::get_id());
    h.settle();
}

// The start waits for the read so as to build its screen from the stored
// values: the wait ends with the answer posted, or at its limit on a slow disk,
// after which the answer still comes.
TEST(PreferencesStore, WaitingForTheReadEndsWithTheAnswerPostedOrAtTheLimit)
{
    struct HeldRead : test::ForwardingFileOps {
        ReadResult readFile(const std::filesystem::path &p) override
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return released; });
            return ForwardingFileOps::readFile(p);
        }
        void release()
        {
            {
                std::lock_guard lock(mutex);
                released = true;
            }
            wake.notify_all();
        }
        std::mutex mutex;
        std::condition_variable wake;
        bool released = false;
    };
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", R"({"qada_counter.x":5})");
    auto files = std::make_shared<HeldRead>();
    StoreHarness h(tmp.path(), files);
    EXPECT_TRUE(h.store->waitForRead(std::chrono::milliseconds(0))); // nothing asked for yet

    std::optional<bool> opened;
    h.store->whenOpen([&](bool ok) { opened = ok; });
    EXPECT_FALSE(h.store->waitForRead(std::chrono::milliseconds(50)));
    files->release();
    EXPECT_TRUE(h.store->waitForRead(std::chrono::seconds(10)));
    // Posted already: it runs without any more waiting.
    EXPECT_TRUE(h.loop.runUntil([&] { return opened.has_value(); }, std::chrono::milliseconds(0)));
    EXPECT_EQ(opened, true);
    EXPECT_EQ(h.store->getInt("x"), 5);
}

TEST(PreferencesStore, PreparesNothingFromAnUnreadableFile)
{
    TempFolder tmp;
    test::writeText(tmp.path() / "preferences.json", "not json");
    StoreHarness h(tmp.path());
    bool prepared = false;
    std::optional<bool> answer;
    h.store->whenOpen<int>(
        [&](const PreferencesStore::View &) {
            prepared = true;
            return 1;
        },
        [&](bool opened, int value) { answer = opened && value == 1; });
    ASSERT_TRUE(h.loop.runUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(prepared);
}

std::string nested(int depth)
{
    return "{\"x\":" + std::string(static_cast<std::size_t>(depth - 1), '[') + std::string(depth - 1, ']') + "}";
}

TEST(PreferencesStore, AFileNestedTooDeeplyIsUnreadableAndKept)
{
    // 20,000 levels once overflowed the worker's stack; brackets inside a
    // string do not nest.
    const std::string deepInString = "{\"x\":\"" + std::string(20000, '[') + "\",\"qada_counter.n\":4}";
    struct Case {
        const char *name;
        std::string text;
        bool opens;
    };
    const Case cases[] = {
        {"20,000 levels", nested(20000), false},
        {"one level too many", nested(PreferencesStore::kMaxNesting + 1), false},
        {"at the limit", nested(PreferencesStore::kMaxNesting), true},
        {"brackets in a string", deepInString, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        StoreHarness h(tmp.path());
        test::writeText(h.file(), c.text);
        EXPECT_EQ(h.waitOpen(), c.opens);
        EXPECT_EQ(h.store->health().state,
                  c.opens ? PreferencesStore::Health::State::Fine : PreferencesStore::Health::State::Unreadable);
        EXPECT_EQ(h.store->health().tooDeep, !c.opens);
        // A file that opens is written whole again (copied and dumped on the
        // worker's 1 MiB stack); one that does not is left byte for byte.
        EXPECT_EQ(h.writeInt("n", 5), c.opens);
        const std::string after = test::readText(h.file());
        if (c.opens)
            EXPECT_EQ(nlohmann::ordered_json::parse(after)["qada_counter.n"], 5);
        else
            EXPECT_EQ(after, c.text);
    }
}

TEST(PreferencesStore, AFolderInPlaceOfTheFileIsUnreadable)
{
    TempFolder tmp;
    StoreHarness h(tmp.path());
    std::filesystem::create_directories(h.file());
    EXPECT_FALSE(h.waitOpen());
    EXPECT_EQ(h.store->health().state, PreferencesStore::Health::State::Unreadable);
    EXPECT_EQ(h.store->health().kind, FailureKind::FolderInPlace);
    EXPECT_EQ(h.store->health().file, h.file());
    EXPECT_TRUE(std::filesystem::is_directory(h.file()));
}

// Fails every write as a full disk does, until healed.
class FullDiskFileOps final : public test::ForwardingFileOps {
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

TEST(PreferencesStore, FailingWritesAreReportedUntilTheNextGoodWrite)
{
    test::FixedClock clock({2025, 3, 10, 14, 5, 30, 0});
    TempFolder tmp;
    auto files = std::make_shared<FullDiskFileOps>();
    StoreHarness h(tmp.path(), files);
    std::vector<PreferencesStore::Health::State> seen;
    h.store->onHealthChanged([&](const PreferencesStore::Health &health) { seen.push_back(health.state); });
    ASSERT_TRUE(h.waitOpen());

    EXPECT_FALSE(h.writeInt("a", 1));
    clock::advance(std::chrono::minutes(10));
    EXPECT_FALSE(h.writeInt("a", 2)); // still failing: the first unsaved change stays the mark
    const auto health = h.store->health();
    EXPECT_EQ(health.state, PreferencesStore::Health::State::WritesFailing);
    EXPECT_EQ(health.kind, FailureKind::DiskFull);
    ASSERT_TRUE(health.unsavedSinceMicros.has_value());
    EXPECT_EQ(dateTimeText(Instant(Micros(*health.unsavedSinceMicros))), "2025-03-10T14:05:30.000");

    // "Try again" writes everything again; with room on the disk it clears.
    files->full = false;
    h.store->retry();
    h.settle();
    EXPECT_EQ(h.store->health().state, PreferencesStore::Health::State::Fine);
    EXPECT_EQ(test::readText(h.file()), R"({"qada_counter.a":2})");
    EXPECT_EQ(seen, (std::vector<PreferencesStore::Health::State>{
                        PreferencesStore::Health::State::Fine, PreferencesStore::Health::State::WritesFailing,
                        PreferencesStore::Health::State::Fine}));
}

TEST(PreferencesStore, TryingAgainReadsAMendedFileAndReloadsItsUsers)
{
    TempFolder tmp;
    StoreHarness h(tmp.path());
    const std::string broken = R"({"qada_counter.a": 1)";
    test::writeText(h.file(), broken);
    int reloads = 0;
    h.store->onReload([&] { ++reloads; });
    EXPECT_FALSE(h.waitOpen());

    h.store->retry(); // still broken: nothing changes, nothing is written
    EXPECT_FALSE(h.waitOpen());
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(test::readText(h.file()), broken);

    test::writeText(h.file(), R"({"qada_counter.a":1})");
    h.store->retry();
    EXPECT_TRUE(h.waitOpen());
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(h.store->getInt("a"), 1);
    EXPECT_EQ(h.store->health().state, PreferencesStore::Health::State::Fine);
}

#ifndef _WIN32
TEST(PreferencesStore, AReplacedFileKeepsItsModeAndANewOneIsPrivate)
{
    const auto oldMask = ::umask(022);
    for (const auto mode : {std::filesystem::perms(0600), std::filesystem::perms(0640), std::filesystem::perms(0)}) {
        const bool fresh = mode == std::filesystem::perms(0);
        SCOPED_TRACE(fresh ? "new file" : std::to_string(static_cast<int>(mode)));
        TempFolder tmp;
        StoreHarness h(tmp.path());
        if (!fresh) {
            test::writeText(h.file(), "{}");
            std::filesystem::permissions(h.file(), mode);
        }
        ASSERT_TRUE(h.waitOpen());
        ASSERT_TRUE(h.writeInt("a", 1));
        const auto perms = std::filesystem::status(h.file()).permissions() & std::filesystem::perms::all;
        EXPECT_EQ(perms, fresh ? std::filesystem::perms(0600) : mode);
    }
    ::umask(oldMask);
}

TEST(PreferencesStore, ASymbolicLinkStaysALinkAndItsTargetTakesTheData)
{
    TempFolder tmp;
    const auto synced = tmp.path() / "synced";
    std::filesystem::create_directories(synced);
    test::writeText(synced / "qada.json", R"({"qada_counter.a":1})");
    const auto folder = tmp.path() / "data";
    std::filesystem::create_directories(folder);
    // A relative link, resolved against the link's own folder.
    std::filesystem::create_symlink("../synced/qada.json", folder / "preferences.json");

    StoreHarness h(folder);
    ASSERT_TRUE(h.waitOpen());
    EXPECT_EQ(h.store->getInt("a"), 1);
    ASSERT_TRUE(h.writeInt("a", 2));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "preferences.json"));
    EXPECT_EQ(test::readText(synced / "qada.json"), R"({"qada_counter.a":2})");
    EXPECT_TRUE(temporaryFiles(synced).empty());
}
#endif

} // namespace
