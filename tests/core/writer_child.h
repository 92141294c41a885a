#pragma once

// The writer child of the crash tests, seen from the test: started with its
// standard output on a pipe, on which it reports a number after each write it
// has made, and killed at a moment the test picks.
#ifndef _WIN32

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

extern char **environ;

namespace qc::test {

class WriterChild {
public:
    explicit WriterChild(std::vector<std::string> args)
    {
        int ends[2] = {-1, -1};
        if (::pipe(ends) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        args.insert(args.begin(), QADA_TEST_CHILD);
        std::vector<char *> argv;
        for (auto &arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, QADA_TEST_CHILD, &actions, nullptr, argv.data(), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        m_reports = ends[0];
    }

    ~WriterChild()
    {
        if (m_pid > 0)
            killAndCollect();
        if (m_reports >= 0)
            ::close(m_reports);
    }

    bool started() const { return m_pid > 0; }

    // Waits until the child has reported at least once; false when it has
    // not within `timeout` (or has ended).
    bool waitForFirstReport(std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (m_reportCount == 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readReports(static_cast<int>(left.count())))
                return false;
        }
        return true;
    }

    // Kills the child (SIGKILL) and reads what it reported before it died.
    void killAndCollect()
    {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = 0;
        while (readReports(0)) {
        }
    }

    // The number of the last report, -1 before any.
    std::int64_t lastReport() const { return m_last; }
    int reportCount() const { return m_reportCount; }

private:
    // Reads what is there (waiting up to `timeoutMs` for something); false at
    // the end of the pipe or when nothing came.
    bool readReports(int timeoutMs)
    {
        pollfd ready{m_reports, POLLIN, 0};
        if (::poll(&ready, 1, timeoutMs) <= 0)
            return false;
        char chunk[4096];
        const ssize_t got = ::read(m_reports, chunk, sizeof chunk);
        if (got <= 0)
            return false;
        m_pending.append(chunk, static_cast<std::size_t>(got));
        for (auto end = m_pending.find('\n'); end != std::string::npos; end = m_pending.find('\n')) {
            m_last = std::stoll(m_pending.substr(0, end));
            ++m_reportCount;
            m_pending.erase(0, end + 1);
        }
        return true;
    }

    pid_t m_pid = 0;
    int m_reports = -1;
    std::string m_pending;
    std::int64_t m_last = -1;
    int m_reportCount = 0;
};

} // namespace qc::test

#endif
