// Preloaded (LD_PRELOAD) into a Qt Quick application to time its start from
// the outside, the same way for any application and with nothing of it built
// in: when the first QQuickWindow presents its first frame, one line goes to
// the file named by QADA_PROBE_OUT and the process ends at once.
//
// The line holds three numbers:
//   - milliseconds from the launcher's CLOCK_MONOTONIC stamp QADA_PROBE_T0_NS
//     (taken just before it starts the process) to the return of the first
//     buffer swap (QQuickWindow::frameSwapped);
//   - the peak resident memory then, VmHWM of /proc/self/status, in KiB;
//   - milliseconds from the same stamp to this library's constructor, which
//     runs once the dynamic linker has loaded every library;
// and then the stages between, in milliseconds from the same stamp: the
// application object constructed, the window exposed (its QML tree built and
// shown), the scene graph's first synchronisation and rendering begun; last,
// how many QObjects were constructed until the first frame.
// Without QADA_PROBE_T0_NS the constructor's own stamp is the start.
//
// Qt calls the startup hook (qtHookData[QHooks::Startup], the slot debugging
// tools use) from QCoreApplication's constructor; there an application-wide
// event filter waits for the first event of a QQuickWindow and connects to
// that window's frameSwapped, directly, so that the render thread reports as
// soon as its swap returns.
#include <QCoreApplication>
#include <QQuickWindow>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

QT_BEGIN_NAMESPACE
extern quintptr Q_CORE_EXPORT qtHookData[];
QT_END_NAMESPACE

namespace {

// Indices into qtHookData (QtCore's private qhooks_p.h).
constexpr int kHookDataSize = 1;
constexpr int kAddQObjectHook = 3;
constexpr int kStartupHook = 5;

std::int64_t g_startNs = 0;
std::int64_t g_loadedNs = 0;
std::int64_t g_applicationNs = 0;
std::atomic<std::int64_t> g_exposedNs{0};
std::atomic<std::int64_t> g_syncNs{0};
std::atomic<std::int64_t> g_renderNs{0};
quintptr g_previousStartupHook = 0;
quintptr g_previousAddQObjectHook = 0;
std::atomic<long> g_objects{0};

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

long peakResidentKib()
{
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[8192];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0)
        return -1;
    text[n] = '\0';
    const char *field = std::strstr(text, "VmHWM:");
    return field ? std::strtol(field + 6, nullptr, 10) : -1;
}

void reportAndExit()
{
    const std::int64_t frameNs = monotonicNs();
    const auto ms = [](std::int64_t ns) { return ns ? double(ns - g_startNs) / 1e6 : -1.0; };
    char line[256];
    const int length = std::snprintf(line, sizeof line, "%.3f %ld %.3f %.3f %.3f %.3f %.3f %ld\n", ms(frameNs),
                                     peakResidentKib(), ms(g_loadedNs), ms(g_applicationNs), ms(g_exposedNs),
                                     ms(g_syncNs), ms(g_renderNs), g_objects.load());
    if (const char *path = std::getenv("QADA_PROBE_OUT")) {
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, line, std::size_t(length));
            ::close(fd);
        }
    } else {
        [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line, std::size_t(length));
    }
    // No teardown: the measurement is taken and nothing after it counts.
    ::_exit(0);
}

class FirstWindowWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (auto *window = qobject_cast<QQuickWindow *>(receiver)) {
            if (!m_window) {
                m_window = window;
                const auto once = [](std::atomic<std::int64_t> &stamp) {
                    std::int64_t none = 0;
                    stamp.compare_exchange_strong(none, monotonicNs());
                };
                QObject::connect(
                    window, &QQuickWindow::beforeSynchronizing, window, [once] { once(g_syncNs); },
                    Qt::DirectConnection);
                QObject::connect(
                    window, &QQuickWindow::beforeRendering, window, [once] { once(g_renderNs); },
                    Qt::DirectConnection);
                QObject::connect(window, &QQuickWindow::frameSwapped, window, &reportAndExit, Qt::DirectConnection);
            }
            if (window == m_window && event->type() == QEvent::Expose) {
                g_exposedNs = monotonicNs();
                QCoreApplication::instance()->removeEventFilter(this);
                deleteLater();
            }
        }
        return QObject::eventFilter(receiver, event);
    }

private:
    QQuickWindow *m_window = nullptr;
};

void onObjectAdded(QObject *object)
{
    g_objects.fetch_add(1, std::memory_order_relaxed);
    if (g_previousAddQObjectHook)
        reinterpret_cast<void (*)(QObject *)>(g_previousAddQObjectHook)(object);
}

void onApplicationStartup()
{
    g_applicationNs = monotonicNs();
    QCoreApplication::instance()->installEventFilter(new FirstWindowWatcher);
    if (g_previousStartupHook)
        reinterpret_cast<void (*)()>(g_previousStartupHook)();
}

__attribute__((constructor)) void installProbe()
{
    g_loadedNs = monotonicNs();
    g_startNs = g_loadedNs;
    if (const char *t0 = std::getenv("QADA_PROBE_T0_NS"))
        g_startNs = std::strtoll(t0, nullptr, 10);
    if (qtHookData[kHookDataSize] > quintptr(kStartupHook)) {
        g_previousStartupHook = qtHookData[kStartupHook];
        qtHookData[kStartupHook] = reinterpret_cast<quintptr>(&onApplicationStartup);
        g_previousAddQObjectHook = qtHookData[kAddQObjectHook];
        qtHookData[kAddQObjectHook] = reinterpret_cast<quintptr>(&onObjectAdded);
    }
}

} // namespace
