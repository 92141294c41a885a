#include "desktop_shell.h"

#include <QWindow>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#include <dwmapi.h>
#endif

namespace qc::desktop {

#ifdef Q_OS_WIN
namespace {

// The attribute's number before and after Windows 10 20H1 named it.
constexpr DWORD kDarkModeBefore20H1 = 19;
constexpr DWORD kDarkMode = 20;

HWND handleOf(QWindow *window)
{
    return window ? reinterpret_cast<HWND>(window->winId()) : nullptr;
}

} // namespace
#endif

void matchTitleBar([[maybe_unused]] QWindow *window)
{
#ifdef Q_OS_WIN
    const HWND hwnd = handleOf(window);
    if (!hwnd)
        return;
    const BOOL dark = TRUE;
    if (FAILED(DwmSetWindowAttribute(hwnd, kDarkMode, &dark, sizeof dark)))
        DwmSetWindowAttribute(hwnd, kDarkModeBefore20H1, &dark, sizeof dark);
#endif
}

void bringToFront(QWindow *window)
{
    if (!window)
        return;
    if (window->visibility() == QWindow::Minimized)
        window->showNormal();
    window->raise();
    window->requestActivate();
#ifdef Q_OS_WIN
    // Qt only flashes the taskbar button of a window that is not in front.
    if (const HWND hwnd = handleOf(window))
        SetForegroundWindow(hwnd);
#endif
}

void allowHandOver()
{
#ifdef Q_OS_WIN
    AllowSetForegroundWindow(ASFW_ANY);
#endif
}

void markRunning()
{
#ifdef Q_OS_WIN
    // Never closed: the system closes it when the process ends, however it ends.
    CreateMutexW(nullptr, FALSE, L"QadaCounter.Running");
#endif
}

namespace {
int g_exitStatus = 0;
} // namespace

void endAfterMain()
{
#ifdef Q_OS_WIN
    // Registered before anything else, so run after every other handler and
    // every static object's destructor. What is left is the DLLs' detach,
    // which has nothing of the application's to do; MinGW's C++ runtime was
    // seen to never return from it (under Wine), leaving a closed window's
    // process behind, holding its data folder.
    std::atexit([] {
        std::fflush(nullptr);
        TerminateProcess(GetCurrentProcess(), static_cast<UINT>(g_exitStatus));
    });
#endif
}

int recordExitStatus(int status)
{
    g_exitStatus = status;
    return status;
}

} // namespace qc::desktop
