// Preloaded into the application by the end-to-end tests: every flush to the
// device of a file inside QADA_TEST_FULL_FOLDER fails as on a full disk
// (ENOSPC), while files elsewhere are written as usual; and a folder that
// turns read-only (below).
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool insideFullFolder(int fd)
{
    static const char *const folder = std::getenv("QADA_TEST_FULL_FOLDER");
    if (!folder || !*folder)
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return std::strncmp(path, folder, std::strlen(folder)) == 0;
}

template <typename F>
F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    if (insideFullFolder(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd);
}

extern "C" int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    if (insideFullFolder(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd);
}

// While the file QADA_TEST_READ_ONLY_WHILE exists, nothing can be made inside
// QADA_TEST_READ_ONLY_FOLDER, as in a folder the user may not write to (EACCES):
// no new file, no new folder. What is there already stays readable.
namespace {

bool creationRefused(const char *path)
{
    static const char *const folder = std::getenv("QADA_TEST_READ_ONLY_FOLDER");
    static const char *const marker = std::getenv("QADA_TEST_READ_ONLY_WHILE");
    if (!folder || !*folder || !marker || !*marker || !path)
        return false;
    return std::strncmp(path, folder, std::strlen(folder)) == 0 && ::access(marker, F_OK) == 0;
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

} // namespace

namespace {

// open() or open64() as the C library has it, unless it would make a file
// where nothing may be made now.
int openUnlessRefused(const char *name, const char *path, int flags, mode_t mode)
{
    if ((flags & O_CREAT) && creationRefused(path)) {
        errno = EACCES;
        return -1;
    }
    return next<int (*)(const char *, int, ...)>(name)(path, flags, mode);
}

} // namespace

extern "C" int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openUnlessRefused("open", path, flags, mode);
}

extern "C" int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openUnlessRefused("open64", path, flags, mode);
}

extern "C" int mkdir(const char *path, mode_t mode)
{
    static const auto real = next<int (*)(const char *, mode_t)>("mkdir");
    if (creationRefused(path)) {
        errno = EACCES;
        return -1;
    }
    return real(path, mode);
}
