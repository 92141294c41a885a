// Preloaded into the application by the end-to-end tests: opening the data
// file for reading takes QADA_TEST_OPEN_DELAY_MS longer, as on a slow disk,
// and the texts the window holds when its first frame is synchronised (what
// that frame draws) go to the file named by QADA_TEST_FIRST_TEXTS, one a line.
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

QT_BEGIN_NAMESPACE
extern quintptr Q_CORE_EXPORT qtHookData[];
QT_END_NAMESPACE

namespace {

// Indices into qtHookData (QtCore's private qhooks_p.h).
constexpr int kHookDataSize = 1;
constexpr int kStartupHook = 5;
quintptr g_previousStartupHook = 0;

void delayIfDataFile(const char *path, int flags)
{
    static const char *const delay = std::getenv("QADA_TEST_OPEN_DELAY_MS");
    const std::size_t length = std::strlen(path);
    constexpr std::string_view name = "/preferences.json";
    if (delay && (flags & O_ACCMODE) == O_RDONLY && length >= name.size() &&
        std::string_view(path + length - name.size()) == name)
        ::usleep(static_cast<useconds_t>(std::atoi(delay)) * 1000);
}

template <typename F>
F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The real `symbol` (open or open64), after the delay when it opens the data file.
int openAfterDelay(const char *symbol, const char *path, int flags, va_list args)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) // only then is a mode passed
        mode = static_cast<mode_t>(va_arg(args, int));
    delayIfDataFile(path, flags);
    return next<int (*)(const char *, int, ...)>(symbol)(path, flags, mode);
}

void collectTexts(QQuickItem *item, std::string &out)
{
    if (!item->isVisible())
        return;
    const QVariant text = item->property("text");
    if (text.isValid() && item->width() > 0 && item->height() > 0) {
        out += text.toString().toStdString();
        out += '\n';
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, out);
}

class FirstWindowWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (auto *window = qobject_cast<QQuickWindow *>(receiver)) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The interface thread is held while the scene is synchronised:
            // the items can be read from here, as the frame takes them.
            QObject::connect(
                window, &QQuickWindow::afterSynchronizing, window,
                [window] {
                    static std::atomic<bool> done{false};
                    if (done.exchange(true))
                        return;
                    std::string texts;
                    collectTexts(window->contentItem(), texts);
                    if (const char *path = std::getenv("QADA_TEST_FIRST_TEXTS")) {
                        if (FILE *file = std::fopen(path, "w")) {
                            std::fputs(texts.c_str(), file);
                            std::fclose(file);
                        }
                    }
                },
                Qt::DirectConnection);
            deleteLater();
        }
        return QObject::eventFilter(receiver, event);
    }
};

void onApplicationStartup()
{
    QCoreApplication::instance()->installEventFilter(new FirstWindowWatcher);
    if (g_previousStartupHook)
        reinterpret_cast<void (*)()>(g_previousStartupHook)();
}

__attribute__((constructor)) void install()
{
    if (qtHookData[kHookDataSize] > quintptr(kStartupHook)) {
        g_previousStartupHook = qtHookData[kStartupHook];
        qtHookData[kStartupHook] = reinterpret_cast<quintptr>(&onApplicationStartup);
    }
}

} // namespace

extern "C" int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = openAfterDelay("open", path, flags, args);
    va_end(args);
    return fd;
}

extern "C" int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = openAfterDelay("open64", path, flags, args);
    va_end(args);
    return fd;
}
