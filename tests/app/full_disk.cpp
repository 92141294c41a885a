// Preloaded into the application by the end-to-end tests: every flush to the
// device of a file inside QADA_TEST_FULL_FOLDER fails as on a full disk
// (ENOSPC), while files elsewhere are written as usual.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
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
