// Preloaded into the application by the end-to-end tests: every flush to the
// device takes 40 ms longer, as on a slow disk, so that a quit lands while a
// write is still on its way.
#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr useconds_t kDelay = 40000;

template <typename F>
F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    usleep(kDelay);
    return real(fd);
}

extern "C" int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    usleep(kDelay);
    return real(fd);
}
