// Preloaded into the application by the end-to-end tests: every flush to the
// device takes longer, as on a slow disk, so that a quit lands while a write
// is still on its way. 40 ms unless QADA_SLOW_SYNC_MS says otherwise.
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

template <typename F>
F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

useconds_t delay()
{
    static const useconds_t micros = [] {
        const char *given = getenv("QADA_SLOW_SYNC_MS");
        const long ms = given ? strtol(given, nullptr, 10) : 40;
        return static_cast<useconds_t>(ms > 0 ? ms * 1000 : 0);
    }();
    return micros;
}

} // namespace

extern "C" int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    usleep(delay());
    return real(fd);
}

extern "C" int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    usleep(delay());
    return real(fd);
}
