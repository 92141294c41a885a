#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "file_ops.h"

namespace qc::test {

// Passes every step to the real file system; a test overrides only the steps it
// wants to watch, slow down or break.
class ForwardingFileOps : public prefs::FileOps {
public:
    ReadResult readFile(const std::filesystem::path &p) override { return m_real->readFile(p); }
    bool exists(const std::filesystem::path &p) override { return m_real->exists(p); }
    bool createDirectories(const std::filesystem::path &p, std::string &e) override
    {
        return m_real->createDirectories(p, e);
    }
    std::vector<std::string> listNames(const std::filesystem::path &f) override { return m_real->listNames(f); }
    bool remove(const std::filesystem::path &p) override { return m_real->remove(p); }
    bool createNew(const std::filesystem::path &p, std::string &e) override { return m_real->createNew(p, e); }
    std::size_t write(std::string_view d, std::string &e) override { return m_real->write(d, e); }
    bool syncFile(std::string &e) override { return m_real->syncFile(e); }
    bool close(std::string &e) override { return m_real->close(e); }
    bool replace(const std::filesystem::path &a, const std::filesystem::path &b, std::string &e) override
    {
        return m_real->replace(a, b, e);
    }
    bool syncFolder(const std::filesystem::path &f, std::string &e) override { return m_real->syncFolder(f, e); }
    std::filesystem::path resolveLinks(const std::filesystem::path &p) override { return m_real->resolveLinks(p); }
    void keepPermissionsOf(const std::filesystem::path &t) override { m_real->keepPermissionsOf(t); }
    std::optional<std::int64_t> modifiedMicros(const std::filesystem::path &p) override
    {
        return m_real->modifiedMicros(p);
    }
    prefs::FailureKind lastFailure() const override { return m_real->lastFailure(); }

private:
    std::shared_ptr<prefs::FileOps> m_real = prefs::systemFileOps();
};

// Counts the replacements of the file: one per action is the promise. The
// copies the store keeps in its backups folder are not the file and do not
// count. While `held`, a replacement waits, as on a disk slower than anything
// the test does meanwhile, so that what is asked for in that time piles up
// behind it.
class CountingFileOps : public ForwardingFileOps {
public:
    bool replace(const std::filesystem::path &a, const std::filesystem::path &b, std::string &e) override
    {
        if (b.parent_path().filename() == "backups")
            return ForwardingFileOps::replace(a, b, e);
        ++replacements;
        while (held.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return ForwardingFileOps::replace(a, b, e);
    }
    std::atomic<int> replacements{0};
    std::atomic<bool> held{false};
};

} // namespace qc::test
