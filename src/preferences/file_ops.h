#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qc::prefs {

// The file-system steps the store takes, one virtual call each, so that tests
// can make any single step fail. Every call reports failure through its result
// and leaves a readable reason in `error`.
// What kind of trouble a failed step met, so that the user can be told in
// plain words.
enum class FailureKind {
    Other,
    DiskFull,
    ReadOnly,
    NoPermission,
    FolderInPlace,
    TooLarge,     // the data file is larger than any this application writes
    DanglingLink, // the data file is a symbolic link to nothing
    FileRefuses,  // the folder takes new files, but the data file may not be replaced
    NotAFile,     // a pipe, a socket or a device: nothing is read from it, it might never end
    OwnFile,      // one of the files the application keeps by itself, never a place for a copy
    BadValue      // read, but a value in it is one the application cannot use
};

// A data file larger than this is not read at all: a thousand years of
// history take a few megabytes, and reading a huge file whole would take the
// memory and the time of the start.
constexpr long long kLargestDataFile = 64LL * 1024 * 1024;

class FileOps {
public:
    struct ReadResult {
        enum class Status { Ok, Missing, Error } status = Status::Missing;
        std::string content;
        std::string error;
        FailureKind kind = FailureKind::Other;
    };

    virtual ~FileOps() = default;

    // A file larger than kLargestDataFile is an error (FailureKind::TooLarge),
    // found without reading it whole; a symbolic link to nothing is one too
    // (FailureKind::DanglingLink), not a missing file. Only a regular file is
    // read: the open never waits (a pipe nobody writes would hold it for
    // ever), and anything else is an error (FailureKind::NotAFile).
    virtual ReadResult readFile(const std::filesystem::path &path) = 0;
    virtual bool exists(const std::filesystem::path &path) = 0;
    virtual bool createDirectories(const std::filesystem::path &path, std::string &error) = 0;
    virtual std::vector<std::string> listNames(const std::filesystem::path &folder) = 0;
    virtual bool remove(const std::filesystem::path &path) = 0;

    // Writing a replacement: create a new file (it must not exist), write to it,
    // flush it to the device, close it, move it over the target, flush the folder.
    virtual bool createNew(const std::filesystem::path &path, std::string &error) = 0;
    // Returns how many bytes were written (may be short).
    virtual std::size_t write(std::string_view data, std::string &error) = 0;
    virtual bool syncFile(std::string &error) = 0;
    virtual bool close(std::string &error) = 0;
    virtual bool replace(const std::filesystem::path &from, const std::filesystem::path &to, std::string &error) = 0;
    virtual bool syncFolder(const std::filesystem::path &folder, std::string &error) = 0;

    // The file a name stands for: a symbolic link is followed to its final
    // target, so that the replacement lands there and the link stays a link.
    virtual std::filesystem::path resolveLinks(const std::filesystem::path &path) { return path; }
    // Gives the file being written the permissions of `target` when it exists;
    // a new file stays readable by its owner only.
    virtual void keepPermissionsOf(const std::filesystem::path &target) { (void)target; }
    // When the file was last modified, in microseconds since the Unix epoch;
    // nothing when that cannot be told.
    virtual std::optional<std::int64_t> modifiedMicros(const std::filesystem::path &path);
    // The kind of the last failure of a writing step.
    virtual FailureKind lastFailure() const { return FailureKind::Other; }
};

// The real file system of this platform.
std::shared_ptr<FileOps> systemFileOps();

// Leaves a warning in the system's log (syslog; the Windows event log), for
// what could not be said anywhere else.
void tellSystemLog(const std::string &line);

} // namespace qc::prefs
