#include "session_end.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "app_store.h"

#ifndef _WIN32
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#endif

namespace qc {

#ifndef _WIN32
namespace {
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: wake the event loop.
    [[maybe_unused]] const auto ignored = ::write(g_signalPipe[0], &byte, 1);
}
} // namespace
#endif

void installSessionEndHandlers(QGuiApplication &app)
{
    // Windows asks through the session manager before the session ends.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager &) { flushAppPreferencesStore(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] { drainAppPreferencesStore(); });

#ifndef _WIN32
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        char byte;
        [[maybe_unused]] const auto ignored = ::read(g_signalPipe[1], &byte, 1);
        notifier->setEnabled(false);
        // exit(), not quit(): quit() first asks each window to close, and a window
        // with changes not on disk would ask the person, who cannot answer now.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
#endif
}

} // namespace qc
