#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QThreadPool>
#if QADA_WARM_SESSION_BUS
#include <QDBusConnection>
#endif
#include <QtQml/qqmlextensionplugin.h>

#include <future>

#include "app_identity.h"
#include "analytics_store.h"
#include "app_store.h"
#include "data_file_status.h"
#include "desktop_shell.h"
#include "icon_font.h"
#include "my_app_state.h"
#include "session_end.h"
#include "single_instance.h"
#include "support_folder.h"
#include "ui_language.h"
#include "window_placement.h"

Q_IMPORT_QML_PLUGIN(QadaCounterPlugin)

namespace {

// Every size in an .ico file, as Qt's image plugin reads it.
QList<QImage> iconFrames(const QString &path)
{
    QList<QImage> frames;
    QImageReader reader(path, "ico");
    do {
        const QImage frame = reader.read();
        if (frame.isNull())
            break;
        frames.append(frame);
    } while (reader.jumpToNextImage());
    return frames;
}

} // namespace

int main(int argc, char *argv[])
{
    qc::desktop::endAfterMain();
    // Qt's cache of linked OpenGL programs flushes each new program to the disk
    // on the render thread: on a slow disk the first frames and the first press
    // waited seconds for it. Without it a program is linked again at each start,
    // which the driver's own shader cache (it does not flush) keeps short.
    // Direct3D, the default on Windows, has no such cache in this Qt.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QString::fromUtf8(qc::identity::kProductName.data(),
                                                          static_cast<qsizetype>(qc::identity::kProductName.size())));
    QGuiApplication::setOrganizationName(QString::fromUtf8(qc::identity::kCompanyName.data(),
                                                           static_cast<qsizetype>(qc::identity::kCompanyName.size())));
    // The desktop entry's name is the Wayland app id and ties the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QADA_APP_ID));
    // Registering the icon font runs beside the rest of the start (the font
    // database may be used from any thread); the first text that shows an
    // icon waits for it if need be.
    auto iconFontRegistered = std::async(std::launch::async, [] { return IconFont::family(); });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    // A second start for the same data folder brings the first window forward
    // instead of opening a second writer of the same file. Without the guard
    // (a folder that takes no lock, a holder that does not answer) the data
    // is shown read-only.
    const qc::prefs::FolderLookup folder = qc::prefs::applicationSupportFolder();
    qc::SingleInstance instance(folder.status == qc::prefs::FolderLookup::Status::Found
                                    ? QString::fromStdString(qc::prefs::pathToUtf8(folder.path))
                                    : QString());
    const qc::SingleInstance::Outcome claimed = instance.claim();
    if (claimed == qc::SingleInstance::Outcome::HandedOver)
        return qc::desktop::recordExitStatus(0);
    qc::desktop::markRunning();
    if (claimed != qc::SingleInstance::Outcome::Run)
        qc::appPreferencesStore()->setReadOnly(true);
    // A closing window stops answering later starts, which then wait for the
    // lock and open their own window rather than hand over to this one.
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &instance, &qc::SingleInstance::stopAnswering);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &instance, &qc::SingleInstance::stopAnswering);
#if QADA_WARM_SESSION_BUS
    // The accessibility bridge connects to the session bus the first time an
    // item of the window changes, in the middle of building the screen, and
    // waits for the connection (without a running bus, D-Bus first starts
    // one, tens of milliseconds). Connecting on a pool thread now lets that
    // happen while the screen's types load; the bridge then finds it made.
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
#endif

    qc::installSessionEndHandlers(app);

    int status = 0;
    {
        // The one counter state, offered to the whole interface; it outlives the engine.
        MyAppState appState;
        QObject::connect(appState.dataFile(), &DataFileStatus::closingBegun, &instance,
                         &qc::SingleInstance::stopAnswering);
        QObject::connect(appState.dataFile(), &DataFileStatus::closingAbandoned, &instance,
                         &qc::SingleInstance::resumeAnswering);
        if (claimed != qc::SingleInstance::Outcome::Run) {
            appState.dataFile()->setGuard(claimed == qc::SingleInstance::Outcome::Unguarded
                                              ? DataFileStatus::Guard::Unavailable
                                              : DataFileStatus::Guard::HeldElsewhere,
                                          [&instance] { return instance.retake(); });
        }
        // The history is parsed where the file is read, before the screen
        // that shows it asks for it.
        qc::AnalyticsStore::preload(qc::appPreferencesStore());
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
            Qt::QueuedConnection);
        // The worker has read the file while the engine was made: the screen
        // is built with the stored counts, not built with none and then
        // changed, and its first frame shows them. The one wait of this
        // thread for the disk, bounded and before any window exists: past
        // the limit the screen comes first and the counts follow. (Built
        // from the event loop instead, the screen would come after whatever
        // the loop runs first; without a session bus that includes the
        // accessibility bridge waiting for D-Bus to start one.)
        qc::awaitAppPreferencesStoreRead(std::chrono::milliseconds(250));
        // The first frame in the chosen language (English until one is chosen,
        // whatever the system's locale).
        UiLanguage::install(appState.language(), appState.ownDigits());
        engine.setUiLanguage(UiLanguage::installed());
        // Back where it was, or at its preferred size, never larger than the
        // screen it opens on (a 150 % desktop leaves 1280 x 693 of 1920 x 1080).
        std::vector<qc::Rect> screens;
        for (const QScreen *screen : QGuiApplication::screens()) {
            const QRect area = screen->availableGeometry();
            const qc::Rect rect{area.x(), area.y(), area.width(), area.height()};
            if (screen == QGuiApplication::primaryScreen())
                screens.insert(screens.begin(), rect);
            else
                screens.push_back(rect);
        }
        const qc::Placement placement =
            qc::openingPlacement(appState.windowPlacement(), screens, qc::Size{1000, 760}, qc::Size{420, 480});
        engine.setInitialProperties(
            {{QStringLiteral("appState"), QVariant::fromValue(&appState)},
             {QStringLiteral("openingSize"), QSize(placement.rect.width, placement.rect.height)},
             {QStringLiteral("openingPosition"),
              placement.positioned ? QVariant(QPoint(placement.rect.x, placement.rect.y)) : QVariant()},
             {QStringLiteral("openingMaximized"), placement.maximized}});
        engine.load(QUrl(QStringLiteral("qrc:/QadaCounter/main/Main.qml")));
        const auto roots = engine.rootObjects();
        if (auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first())) {
            qc::desktop::matchTitleBar(window);
            // The window icon is read once the first frame is out: reading it
            // loads the image format plugins (ICO, and with it GIF and JPEG),
            // which took longer than anything else of the start. Windows shows
            // the executable's own icon until then, Linux desktops the one of
            // the desktop entry.
            QObject::connect(
                window, &QQuickWindow::frameSwapped, &app,
                [] {
                    QThreadPool::globalInstance()->start([] {
                        const QList<QImage> frames = iconFrames(QStringLiteral(":/icons/qada-counter.ico"));
                        QMetaObject::invokeMethod(qApp, [frames] {
                            QIcon windowIcon;
                            for (const QImage &frame : frames)
                                windowIcon.addPixmap(QPixmap::fromImage(frame));
                            QGuiApplication::setWindowIcon(windowIcon);
                        });
                    });
                },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        }
        QObject::connect(&instance, &qc::SingleInstance::activationRequested, &engine, [&engine] {
            const auto roots = engine.rootObjects();
            qc::desktop::bringToFront(roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first()));
        });
        status = QGuiApplication::exec();
    }
    qc::drainAppPreferencesStore();
    qc::setAppPreferencesStore(nullptr);
    return qc::desktop::recordExitStatus(status);
}
