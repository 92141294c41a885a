#include "file_ops.h"

#include "support_folder.h"

#include <chrono>

#include <cerrno>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#include <thread>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>
#endif

namespace qc::prefs {

namespace {

std::string tooLargeText()
{
    return "larger than " + std::to_string(kLargestDataFile / (1024 * 1024)) + " MiB";
}

constexpr char kNotAFileText[] = "not a file but a pipe, a socket or a device";

#ifdef _WIN32

// A folder that already exists, or appeared meanwhile, counts as created.
bool createFolders(const std::filesystem::path &path, std::string &error)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec && !std::filesystem::is_directory(path)) {
        error = ec.message();
        return false;
    }
    return true;
}

std::string windowsError(DWORD code)
{
    wchar_t *buffer = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    std::string text;
    if (n > 0 && buffer) {
        const int len = WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(len));
        WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(n), text.data(), len, nullptr, nullptr);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
    }
    LocalFree(buffer);
    return text + " (error " + std::to_string(code) + ")";
}

FailureKind windowsFailure(DWORD code)
{
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FailureKind::DiskFull;
    case ERROR_WRITE_PROTECT:
        return FailureKind::ReadOnly;
    case ERROR_ACCESS_DENIED:
        return FailureKind::NoPermission;
    default:
        return FailureKind::Other;
    }
}

std::string narrow(std::wstring_view text)
{
    const int len = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                        nullptr);
    std::string out(static_cast<std::size_t>(len > 0 ? len : 0), '\0');
    if (len > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), len, nullptr, nullptr);
    return out;
}

constexpr char kDanglingLinkText[] = "a symbolic link to a file that does not exist";

// Whether the name is itself a symbolic link (not followed), as Windows makes
// them. Other reparse points, such as the placeholders of cloud storage, are
// files in their own right.
bool isSymbolicLink(const std::filesystem::path &path)
{
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileExW(path.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    FindClose(find);
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && entry.dwReserved0 == IO_REPARSE_TAG_SYMLINK;
}

// Whether a file or folder of that name is there (a link counts as itself).
bool nameTaken(const std::filesystem::path &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Whether another program has the file open without sharing its deletion,
// which no rename or replacement can get past until it lets go.
bool heldByAnother(const std::filesystem::path &path)
{
    const HANDLE h = CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(h);
    return false;
}

// The name the file system itself has for a file or folder, every link on the
// way followed ("\\?\C:\Users\..." or "\\?\UNC\server\share\..."). Asking
// for no access at all, the open conflicts with no one's.
std::optional<std::wstring> finalPathOf(const std::filesystem::path &path)
{
    const HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetFinalPathNameByHandleW(h, name.data(), static_cast<DWORD>(name.size()),
                                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0) {
            CloseHandle(h);
            return std::nullopt;
        }
        if (n < name.size()) {
            name.resize(n);
            break;
        }
        name.resize(n); // too small: n counts the room needed, its terminating zero included
    }
    CloseHandle(h);
    return name;
}

// Compared as the file system compares names: ignoring case.
bool sameName(std::wstring_view a, std::wstring_view b)
{
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// A final name in its everyday form, without the "\\?\" that lifts the
// length limit, as long as the temporary file written beside it still fits.
std::filesystem::path everydayForm(const std::wstring &name)
{
    constexpr std::wstring_view kLong = L"\\\\?\\";
    constexpr std::wstring_view kLongUnc = L"\\\\?\\UNC\\";
    constexpr std::size_t kRoomForTemporaryName = 64;
    if (name.size() + kRoomForTemporaryName >= MAX_PATH)
        return name;
    const std::wstring_view view(name);
    if (view.substr(0, kLongUnc.size()) == kLongUnc)
        return L"\\\\" + name.substr(kLongUnc.size());
    if (view.substr(0, kLong.size()) == kLong && name.size() > kLong.size() + 1 && name[kLong.size() + 1] == L':')
        return name.substr(kLong.size());
    return name;
}

// The file's new contents reach the disk before the replacement (syncFile);
// ReplaceFileW has no write-through of its own for the names it changes, so
// the file is flushed again under its new name, which commits that change
// too. A program that holds the file without sharing writes leaves this to
// the system's own pace.
void flushByName(const std::filesystem::path &path)
{
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return;
    FlushFileBuffers(h);
    CloseHandle(h);
}

// Not errors of the system (those of applications have bit 29 set): what is
// found in the target's place.
constexpr DWORD kTargetIsDanglingLink = 0xE0000001;
constexpr DWORD kTargetIsFolder = 0xE0000002;

// Refusals that go away by themselves once a scanner, an indexer or a backup
// tool lets go of one of the two files.
bool worthRetrying(DWORD code)
{
    switch (code) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
        return true;
    default:
        return false;
    }
}

DWORD moveIntoPlace(const std::filesystem::path &from, const std::filesystem::path &to)
{
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return ERROR_SUCCESS;
    return GetLastError();
}

// One attempt at putting `from` in the place of `to`; ERROR_SUCCESS when done.
// `oldFileLeft` is set when the system took the old file away from the name
// without putting the new one there.
DWORD replaceOnce(const std::filesystem::path &from, const std::filesystem::path &to, bool &oldFileLeft)
{
    const DWORD attributes = GetFileAttributesW(to.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return moveIntoPlace(from, to); // nothing there whose attributes could be kept
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return kTargetIsFolder;
    // Written over, the link would become a file and its target be forgotten.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && isSymbolicLink(to) && !finalPathOf(to))
        return kTargetIsDanglingLink;
    // ReplaceFileW would fail the same way; asked first, because Wine's leaves
    // an empty file of its own in the folder each time it fails so.
    if (heldByAnother(to))
        return ERROR_SHARING_VIOLATION;
    // Unlike a rename, this keeps what the old file had that the new one
    // lacks: its attributes, its permissions, when it was created.
    if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        flushByName(to);
        return ERROR_SUCCESS;
    }
    const DWORD code = GetLastError();
    switch (code) {
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
        // The old file has left the name (deleted, or kept under another
        // name), and the new text is still in the temporary file: it has to
        // be moved in now, or the data file would be missing.
        oldFileLeft = true;
        return moveIntoPlace(from, to);
    case ERROR_FILE_NOT_FOUND:
        // The old file went away meanwhile; a plain move does.
        return nameTaken(to) ? code : moveIntoPlace(from, to);
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
    case ERROR_INVALID_PARAMETER:
        // A file system that cannot replace this way: both files keep their
        // names, and a rename still swaps the contents at once.
        return moveIntoPlace(from, to);
    default:
        return code;
    }
}

class WindowsFileOps final : public FileOps {
public:
    ~WindowsFileOps() override
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }

    ReadResult readFile(const std::filesystem::path &path) override
    {
        ReadResult result;
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD code = GetLastError();
            if ((code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) && isSymbolicLink(path)) {
                // Taken for a missing file, the link would be written over
                // and its target forgotten.
                result.status = ReadResult::Status::Error;
                result.error = kDanglingLinkText;
                result.kind = FailureKind::DanglingLink;
            } else if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
                result.status = ReadResult::Status::Missing;
            } else {
                result.status = ReadResult::Status::Error;
                result.error = windowsError(code);
                result.kind = windowsFailure(code);
                // Windows refuses to open a folder as a file with "access denied".
                std::error_code ec;
                if (code == ERROR_ACCESS_DENIED && std::filesystem::is_directory(path, ec))
                    result.kind = FailureKind::FolderInPlace;
            }
            return result;
        }
        LARGE_INTEGER size{};
        result.status = ReadResult::Status::Ok;
        // Read into room made for the whole size at once (growing by doubling
        // would touch three times its size in fresh memory).
        if (GetFileType(h) != FILE_TYPE_DISK) { // a pipe or a device
            result.status = ReadResult::Status::Error;
            result.error = kNotAFileText;
            result.kind = FailureKind::NotAFile;
        } else if (GetFileSizeEx(h, &size) && size.QuadPart > kLargestDataFile) {
            result.status = ReadResult::Status::Error;
            result.error = tooLargeText();
            result.kind = FailureKind::TooLarge;
        } else if (size.QuadPart > 0) {
            result.content.reserve(static_cast<std::size_t>(size.QuadPart));
        }
        char buffer[65536];
        DWORD got = 0;
        while (result.status == ReadResult::Status::Ok) {
            if (!ReadFile(h, buffer, sizeof buffer, &got, nullptr)) {
                result.status = ReadResult::Status::Error;
                result.error = windowsError(GetLastError());
                break;
            }
            if (got == 0)
                break;
            // A file that grows while it is read is held to the same limit.
            if (result.content.size() + got > static_cast<std::size_t>(kLargestDataFile)) {
                result.status = ReadResult::Status::Error;
                result.error = tooLargeText();
                result.kind = FailureKind::TooLarge;
                result.content = std::string();
                break;
            }
            result.content.append(buffer, got);
        }
        CloseHandle(h);
        return result;
    }

    bool exists(const std::filesystem::path &path) override
    {
        std::error_code ec;
        return std::filesystem::exists(path, ec);
    }

    bool createDirectories(const std::filesystem::path &path, std::string &error) override
    {
        return createFolders(path, error);
    }

    std::vector<std::string> listNames(const std::filesystem::path &folder) override
    {
        // Not std::filesystem::directory_iterator: MinGW's goes through
        // _wopendir, which cannot open a folder whose path has 260 characters.
        std::vector<std::string> names;
        WIN32_FIND_DATAW entry;
        const HANDLE find = FindFirstFileExW((folder / L"*").c_str(), FindExInfoBasic, &entry,
                                             FindExSearchNameMatch, nullptr, 0);
        if (find == INVALID_HANDLE_VALUE)
            return names;
        do {
            const std::wstring_view name(entry.cFileName);
            if (name != L"." && name != L"..")
                names.push_back(narrow(name));
        } while (FindNextFileW(find, &entry));
        FindClose(find);
        return names;
    }

    bool remove(const std::filesystem::path &path) override { return DeleteFileW(path.c_str()) != 0; }

    bool createNew(const std::filesystem::path &path, std::string &error) override
    {
        m_handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (m_handle == INVALID_HANDLE_VALUE)
            return fail(error);
        return true;
    }

    std::size_t write(std::string_view data, std::string &error) override
    {
        std::size_t done = 0;
        while (done < data.size()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1u << 30));
            DWORD wrote = 0;
            if (!WriteFile(m_handle, data.data() + done, chunk, &wrote, nullptr)) {
                fail(error);
                break;
            }
            if (wrote == 0)
                break;
            done += wrote;
        }
        return done;
    }

    bool syncFile(std::string &error) override
    {
        if (!FlushFileBuffers(m_handle))
            return fail(error);
        return true;
    }

    bool close(std::string &error) override
    {
        const BOOL ok = CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return ok ? true : fail(error);
    }

    bool replace(const std::filesystem::path &from, const std::filesystem::path &to, std::string &error) override
    {
        // Virus scanners and indexers hold files open for a moment; retry those
        // refusals for about a second before giving up.
        constexpr int kAttempts = 20;
        DWORD code = ERROR_SUCCESS;
        bool oldFileLeft = false;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            if (attempt > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            code = replaceOnce(from, to, oldFileLeft);
            if (code == ERROR_SUCCESS)
                return true;
            if (!worthRetrying(code))
                break;
        }
        if (oldFileLeft && placeTheOnlyCopy(from, to, code))
            return true;
        if (code == kTargetIsDanglingLink) {
            error = kDanglingLinkText;
            m_failure = FailureKind::DanglingLink;
            return false;
        }
        if (code == kTargetIsFolder) {
            error = "a folder is in the place of the file";
            m_failure = FailureKind::FolderInPlace;
            return false;
        }
        // Windows says "access denied" to a rename over a file that another
        // program holds, and "cannot remove" to a replacement of it: that the
        // file is in use is the truer reason.
        if ((code == ERROR_ACCESS_DENIED || code == ERROR_UNABLE_TO_REMOVE_REPLACED) && heldByAnother(to))
            code = ERROR_SHARING_VIOLATION;
        error = windowsError(code);
        if (code == ERROR_UNABLE_TO_REMOVE_REPLACED)
            m_failure = FailureKind::NoPermission; // held by no one, so not allowed
        else
            m_failure = windowsFailure(code);
        return false;
    }

    bool syncFolder(const std::filesystem::path &, std::string &) override
    {
        // Both ways of replacing have reached the disk already: the move with
        // MOVEFILE_WRITE_THROUGH, the replacement with the flush after it.
        return true;
    }

    std::filesystem::path resolveLinks(const std::filesystem::path &path) override
    {
        // The file's own final name is compared with its folder's final name
        // and the name given: a link in the folder's path changes both alike
        // and is no concern here, while a link at the file itself (a symbolic
        // link of Windows, or under Wine one of the host's) makes them differ.
        const auto target = finalPathOf(path);
        if (!target)
            return path; // missing, or a link to nothing: readFile and replace refuse that one
        if (const auto folder = finalPathOf(path.parent_path())) {
            std::wstring asGiven = *folder;
            if (!asGiven.empty() && asGiven.back() != L'\\')
                asGiven += L'\\';
            asGiven += path.filename().native();
            if (sameName(*target, asGiven))
                return path;
        } else if (sameName(std::filesystem::path(*target).filename().native(), path.filename().native())) {
            return path;
        }
        return everydayForm(*target);
    }

    FailureKind lastFailure() const override { return m_failure; }

private:
    // The old file left its name, and the new one could not take it all this
    // while (held by a scanner, say, or the name still kept by the old file
    // until its last user closes it): the temporary file now holds the only
    // copy, which the caller would delete. Copied to the empty name, or moved
    // once that is possible, for up to ten seconds more, rather than leave no
    // data file at all.
    static bool placeTheOnlyCopy(const std::filesystem::path &from, const std::filesystem::path &to, DWORD &code)
    {
        constexpr int kAttempts = 200;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            if (attempt > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!nameTaken(to) && CopyFileW(from.c_str(), to.c_str(), TRUE)) {
                flushByName(to);
                DeleteFileW(from.c_str()); // held: left to the sweep at the next start
                return true;
            }
            code = moveIntoPlace(from, to);
            if (code == ERROR_SUCCESS)
                return true;
        }
        return false;
    }

    bool fail(std::string &error)
    {
        const DWORD code = GetLastError();
        error = windowsError(code);
        m_failure = windowsFailure(code);
        return false;
    }

    HANDLE m_handle = INVALID_HANDLE_VALUE;
    FailureKind m_failure = FailureKind::Other;
};

#else

std::string posixError(int code)
{
    return std::strerror(code);
}

FailureKind posixFailure(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return FailureKind::DiskFull;
    case EROFS:
        return FailureKind::ReadOnly;
    case EACCES:
    case EPERM:
        return FailureKind::NoPermission;
    case EISDIR:
        return FailureKind::FolderInPlace;
    case ENXIO: // the open of a socket, or of a device with nothing behind it
        return FailureKind::NotAFile;
    default:
        return FailureKind::Other;
    }
}

class PosixFileOps final : public FileOps {
public:
    ~PosixFileOps() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    ReadResult readFile(const std::filesystem::path &path) override
    {
        ReadResult result;
        // Without O_NONBLOCK the open of a pipe waits for a writer.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            struct stat link {};
            if (errno == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
                // Taken for a missing file, the link would be written over
                // and its target forgotten.
                result.status = ReadResult::Status::Error;
                result.error = "a symbolic link to a file that does not exist";
                result.kind = FailureKind::DanglingLink;
            } else if (errno == ENOENT || errno == ENOTDIR) {
                result.status = ReadResult::Status::Missing;
            } else {
                result.status = ReadResult::Status::Error;
                result.kind = posixFailure(errno);
                result.error = result.kind == FailureKind::NotAFile ? kNotAFileText : posixError(errno);
            }
            return result;
        }
        result.status = ReadResult::Status::Ok;
        // Read into room made for the whole size at once (growing by doubling
        // would touch three times its size in fresh memory).
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            result.status = ReadResult::Status::Error;
            result.error = posixError(errno);
            result.kind = posixFailure(errno);
        } else if (S_ISDIR(info.st_mode)) {
            result.status = ReadResult::Status::Error;
            result.error = posixError(EISDIR);
            result.kind = FailureKind::FolderInPlace;
        } else if (!S_ISREG(info.st_mode)) {
            result.status = ReadResult::Status::Error;
            result.error = kNotAFileText;
            result.kind = FailureKind::NotAFile;
        } else if (info.st_size > kLargestDataFile) {
            result.status = ReadResult::Status::Error;
            result.error = tooLargeText();
            result.kind = FailureKind::TooLarge;
        } else if (info.st_size > 0) {
            result.content.reserve(static_cast<std::size_t>(info.st_size));
        }
        char buffer[65536];
        while (result.status == ReadResult::Status::Ok) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                result.status = ReadResult::Status::Error;
                result.error = posixError(errno);
                result.kind = posixFailure(errno);
                break;
            }
            if (got == 0)
                break;
            // A file that grows while it is read is held to the same limit.
            if (result.content.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(kLargestDataFile)) {
                result.status = ReadResult::Status::Error;
                result.error = tooLargeText();
                result.kind = FailureKind::TooLarge;
                result.content = std::string();
                break;
            }
            result.content.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(fd);
        return result;
    }

    bool exists(const std::filesystem::path &path) override
    {
        struct stat st{};
        return ::stat(path.c_str(), &st) == 0;
    }

    // Each folder made here is the owner's alone (0700), whatever the umask.
    bool createDirectories(const std::filesystem::path &path, std::string &error) override
    {
        std::vector<std::filesystem::path> missing;
        for (std::filesystem::path p = path; !p.empty(); p = p.parent_path()) {
            struct stat st{};
            if (::stat(p.c_str(), &st) == 0)
                break;
            missing.push_back(p);
            if (p == p.parent_path())
                break;
        }
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            if (::mkdir(it->c_str(), 0700) != 0) {
                if (errno == EEXIST && std::filesystem::is_directory(*it))
                    continue; // made meanwhile by someone else: theirs to set
                return fail(errno, error);
            }
            ::chmod(it->c_str(), 0700);
        }
        return true;
    }

    std::vector<std::string> listNames(const std::filesystem::path &folder) override
    {
        std::vector<std::string> names;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            names.push_back(it->path().filename().string());
        return names;
    }

    bool remove(const std::filesystem::path &path) override { return ::unlink(path.c_str()) == 0; }

    bool createNew(const std::filesystem::path &path, std::string &error) override
    {
        // The data is private: owner only, unless the file it replaces says otherwise.
        m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return m_fd >= 0 ? true : fail(errno, error);
    }

    std::size_t write(std::string_view data, std::string &error) override
    {
        std::size_t done = 0;
        while (done < data.size()) {
            const ssize_t wrote = ::write(m_fd, data.data() + done, data.size() - done);
            if (wrote < 0) {
                if (errno == EINTR)
                    continue;
                fail(errno, error);
                break;
            }
            if (wrote == 0)
                break;
            done += static_cast<std::size_t>(wrote);
        }
        return done;
    }

    bool syncFile(std::string &error) override
    {
        return ::fdatasync(m_fd) == 0 ? true : fail(errno, error);
    }

    bool close(std::string &error) override
    {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc == 0 ? true : fail(errno, error);
    }

    bool replace(const std::filesystem::path &from, const std::filesystem::path &to, std::string &error) override
    {
        return ::rename(from.c_str(), to.c_str()) == 0 ? true : fail(errno, error);
    }

    bool syncFolder(const std::filesystem::path &folder, std::string &error) override
    {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return fail(errno, error);
        const int rc = ::fsync(fd);
        const int code = errno;
        ::close(fd);
        // Some file systems cannot sync a folder at all; the rename stands regardless.
        if (rc != 0 && code != EINVAL && code != ENOTSUP)
            return fail(code, error);
        return true;
    }

    std::filesystem::path resolveLinks(const std::filesystem::path &path) override
    {
        std::filesystem::path current = path;
        // As many hops as the kernel itself follows; a loop ends at the name given.
        for (int hop = 0; hop < 40; ++hop) {
            std::error_code ec;
            if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, ec)) || ec)
                return current;
            const auto target = std::filesystem::read_symlink(current, ec);
            if (ec)
                return current;
            current = target.is_absolute() ? target : current.parent_path() / target;
        }
        return path;
    }

    void keepPermissionsOf(const std::filesystem::path &target) override
    {
        struct stat st{};
        if (m_fd >= 0 && ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::fchmod(m_fd, st.st_mode & 07777);
    }

    FailureKind lastFailure() const override { return m_failure; }

private:
    bool fail(int code, std::string &error)
    {
        error = posixError(code);
        m_failure = posixFailure(code);
        return false;
    }

    int m_fd = -1;
    FailureKind m_failure = FailureKind::Other;
};

#endif

} // namespace

std::optional<std::int64_t> FileOps::modifiedMicros(const std::filesystem::path &path)
{
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (ec)
        return std::nullopt;
    const auto instant = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration_cast<std::chrono::microseconds>(instant.time_since_epoch()).count();
}

std::shared_ptr<FileOps> systemFileOps()
{
#ifdef _WIN32
    return std::make_shared<WindowsFileOps>();
#else
    return std::make_shared<PosixFileOps>();
#endif
}

void tellSystemLog(const std::string &line)
{
#ifdef _WIN32
    if (HANDLE source = RegisterEventSourceW(nullptr, L"Qada Counter")) {
        const std::wstring text = std::filesystem::path(pathFromUtf8(line)).wstring();
        const wchar_t *strings[] = {text.c_str()};
        ReportEventW(source, EVENTLOG_WARNING_TYPE, 0, 0, nullptr, 1, 0, strings, nullptr);
        DeregisterEventSource(source);
    }
#else
    syslog(LOG_USER | LOG_WARNING, "qada-counter: %s", line.c_str());
#endif
}

} // namespace qc::prefs
