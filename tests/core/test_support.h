#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "clock.h"
#include "local_time.h"
#include "preferences_store.h"

namespace qc::test {

// Stands in for the interface thread's event loop: the store posts its
// completions here, and the test runs them when it chooses.
class TestLoop {
public:
    void post(std::function<void()> task)
    {
        {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_wake.notify_all();
    }

    // Runs queued tasks until `done` holds or the time is up. The limit only
    // ends a test that would otherwise hang: under Wine on a loaded machine a
    // read of a few megabytes has taken more than ten seconds.
    bool runUntil(const std::function<bool()> &done, std::chrono::milliseconds limit = std::chrono::seconds(60))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait_until(lock, deadline, [this] { return !m_tasks.empty(); }))
                return false;
            auto task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
        }
        return true;
    }

    // Runs everything the store has finished, again and again, until both the
    // store and this loop are idle.
    void settle(prefs::PreferencesStore &store)
    {
        for (int round = 0; round < 1000; ++round) {
            store.flush();
            std::deque<std::function<void()>> tasks;
            {
                std::lock_guard lock(m_mutex);
                tasks.swap(m_tasks);
            }
            if (tasks.empty())
                return;
            for (auto &task : tasks)
                task();
        }
        ADD_FAILURE() << "the store never settled";
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
};

inline long processId()
{
#ifdef _WIN32
    return static_cast<long>(_getpid());
#else
    return static_cast<long>(::getpid());
#endif
}

// A fresh folder under the test temporary directory, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        static int counter = 0;
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps apart the same test run at once by two builds
        // of the suite (plain and sanitized, in parallel under ctest -j).
        m_path = std::filesystem::path(::testing::TempDir()) /
                 ("qada-" + std::string(info ? info->name() : "test") + "-" + std::to_string(processId()) + "-" +
                  std::to_string(++counter));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The date key of the local date `days` calendar days before that of the
// instant, stepped as the pace windows step back from today.
inline std::string dateKeyDaysBefore(Instant instant, std::int64_t days)
{
    std::int64_t year = 0;
    int month = 1;
    int day = 1;
    civilFromDayNumber(localDayNumber(instant) - days, year, month, day);
    return dateKey(year, month, day);
}

inline std::string readText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline void writeText(const std::filesystem::path &path, const std::string &text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Collects the store's diagnostic lines from any thread.
class LogSink {
public:
    void add(const std::string &line)
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(line);
    }
    std::vector<std::string> lines() const
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// A store on a folder of the test's own, with completions on `loop`.
struct StoreHarness {
    using Configure = std::function<void(prefs::PreferencesStore::Options &)>;

    explicit StoreHarness(std::filesystem::path folder, std::shared_ptr<prefs::FileOps> files = prefs::systemFileOps(),
                          Configure configure = {})
        : folder(std::move(folder))
        , configure(std::move(configure))
    {
        store = open(files);
    }

    std::shared_ptr<prefs::PreferencesStore> open(std::shared_ptr<prefs::FileOps> files = prefs::systemFileOps())
    {
        prefs::PreferencesStore::Options options;
        options.folder = [f = folder] { return prefs::FolderLookup{prefs::FolderLookup::Status::Found, f}; };
        options.files = std::move(files);
        options.post = [this](prefs::PreferencesStore::Task task) { loop.post(std::move(task)); };
        options.log = [this](const std::string &line) { log.add(line); };
        options.systemLog = [this](const std::string &line) { log.add("system log: " + line); };
        if (configure)
            configure(options);
        return prefs::PreferencesStore::create(std::move(options));
    }

    // Opens the store and waits for the answer.
    bool waitOpen()
    {
        std::optional<bool> opened;
        store->whenOpen([&](bool ok) { opened = ok; });
        if (!loop.runUntil([&] { return opened.has_value(); }))
            ADD_FAILURE() << "the store never said whether it opened";
        return opened.value_or(false);
    }

    std::filesystem::path file() const { return folder / "preferences.json"; }
    void settle() { loop.settle(*store); }

    // Sets `key` to `value` and waits for the write's answer: whether it reached the disk.
    bool writeInt(const std::string &key, std::int64_t value)
    {
        std::optional<bool> result;
        store->setInt(key, value, [&](bool ok) { result = ok; });
        if (!loop.runUntil([&] { return result.has_value(); }))
            ADD_FAILURE() << "the write was never answered";
        return result.value_or(false);
    }

    std::filesystem::path folder;
    Configure configure; // applied to the options of every store opened here
    TestLoop loop;
    LogSink log;
    std::shared_ptr<prefs::PreferencesStore> store;
};

// Puts the process in another time zone for one test: by the TZ rules, or on
// Windows by the zone of the system's list that has the same rules in the
// years the tests use.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zone)
    {
#ifdef _WIN32
        m_old = timeZoneOverride();
        const wchar_t *key = windowsKeyOf(zone);
        if (!key)
            ADD_FAILURE() << zone << " has no Windows zone here: add it to windowsKeyOf";
        else if (!overrideTimeZone(key))
            ADD_FAILURE() << "the system does not know the zone " << zone;
#else
        if (const char *old = std::getenv("TZ"))
            m_old = old;
        set(zone);
#endif
    }
    ~ScopedTimeZone()
    {
#ifdef _WIN32
        overrideTimeZone(m_old);
#else
        set(m_old ? m_old->c_str() : nullptr);
#endif
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

    static constexpr bool supported() { return true; }

#ifdef _WIN32
    // Windows keeps only the present rules of a zone (with a few years of
    // exceptions for some): the same as the TZ rules from 2007 on in these.
    static const wchar_t *windowsKeyOf(std::string_view zone)
    {
        static constexpr std::pair<std::string_view, const wchar_t *> kKeys[] = {
            {"Europe/Berlin", L"W. Europe Standard Time"},
            {"Europe/London", L"GMT Standard Time"},
            {"America/New_York", L"Eastern Standard Time"},
        };
        for (const auto &[name, key] : kKeys) {
            if (name == zone)
                return key;
        }
        return nullptr;
    }
#endif

private:
#ifdef _WIN32
    std::wstring m_old;
#else
    static void set(const char *zone)
    {
        if (zone)
            ::setenv("TZ", zone, 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    std::optional<std::string> m_old;
#endif
};

// Pins the clock for one test and lets it go afterwards.
class FixedClock {
public:
    explicit FixedClock(const LocalDateTime &local) { clock::setFixed(fromLocal(local)); }
    ~FixedClock() { clock::useSystem(); }
};

} // namespace qc::test
