// Renders the application's screens to PNG files, for looking at them.
// Each scene starts the real window on a temporary store with a fixed clock,
// lets Scenes.qml put the screen into shape, and grabs the window.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "my_app_state.h"
#include "test_support.h"

// Runs one pass per scene name supplied by the QML script object, which outlives them all and also
// decides each scene's store text, read hold, window size and final preparation. Every pass builds
// its own app state and QML engine, so little carries over except the shared test support, the
// clock and store of which are reset first. SceneTools is handed to the script so that it can find
// items, and settle() gives the window time to react between steps.
Q_IMPORT_QML_PLUGIN(QadaCounterPlugin)

// Lets the scene script reach items by objectName, popups included.
class SceneTools : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QObject *find(QObject *root, const QString &name) const
    {
        if (!root)
            return nullptr;
        if (root->objectName() == name)
            return root;
        // Depth first, so the first match wins. The object tree comes before the visual tree
        // because the two can differ: an item's visual parent need not be its QObject parent, and
        // either path alone could miss it.
        for (QObject *child : root->children()) {
            if (QObject *hit = find(child, name))
                return hit;
        }
        if (auto *item = qobject_cast<QQuickItem *>(root)) {
            for (QQuickItem *child : item->childItems()) {
                if (QObject *hit = find(child, name))
                    return hit;
            }
        }
        return nullptr;
    }
};

namespace {
void settle(int ms)
{
    // A nested event loop keeps timers, animations and rendering running during the wait, which a
    // plain sleep would block.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(outDir);

    QuickTestSupport support;
    SceneTools tools;

    QQmlEngine scriptEngine;
    scriptEngine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent scenesComponent(&scriptEngine, QUrl(QStringLiteral("qrc:/screenshots/Scenes.qml")));
    QObject *scenes = scenesComponent.create();
    if (!scenes) {
        std::fprintf(stderr, "%s\n", qPrintable(scenesComponent.errorString()));
        return 1;
    }
    // A second argument renders only the scenes whose names contain it (all
    // when empty); a third chooses the language ("ar"), as the menu would.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString language = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    QStringList names = scenes->property("names").toStringList();
    // The match is a case-sensitive substring test: "day" keeps "today" but not "Day".
    if (!only.isEmpty())
        names = names.filter(only);

    int failures = 0;
    for (const QString &name : names) {
        QVariant storeText;
        QMetaObject::invokeMethod(scenes, "storeFor", Q_RETURN_ARG(QVariant, storeText), Q_ARG(QVariant, name));
        // Clock, store and read hold are set before MyAppState is constructed, so that it starts
        // under this scene's conditions.
        support.setNow(2025, 12, 14, 10, 0);
        support.freshStore(storeText.toString());
        QVariant held;
        QMetaObject::invokeMethod(scenes, "holdFor", Q_RETURN_ARG(QVariant, held), Q_ARG(QVariant, name));
        support.holdReads(held.toBool());

        // Declared before the engine, so it is destroyed after it and outlives the QML objects
        // that refer to it.
        MyAppState appState;
        if (!language.isEmpty())
            appState.setLanguage(language);
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.rootContext()->setContextProperty(QStringLiteral("sceneTools"), &tools);
        engine.setInitialProperties({{QStringLiteral("appState"), QVariant::fromValue(&appState)}});
        engine.load(QUrl(QStringLiteral("qrc:/QadaCounter/main/Main.qml")));
        auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                       : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        // Null when loading failed or the root object is not a window; the remaining scenes still
        // run.
        if (!window) {
            ++failures;
            continue;
        }
        QVariant size;
        QMetaObject::invokeMethod(scenes, "sizeFor", Q_RETURN_ARG(QVariant, size), Q_ARG(QVariant, name));
        // A result that does not convert to a size becomes QSize(-1, -1), which is invalid, so
        // 1000 by 760 is used.
        window->resize(size.toSize().isValid() ? size.toSize() : QSize(1000, 760));
        settle(400);
        QMetaObject::invokeMethod(scenes, "prepare", Q_ARG(QVariant, name), Q_ARG(QVariant, QVariant::fromValue(window)),
                                  Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject *>(&tools))));
        settle(900);
        const QImage image = window->grabWindow();
        // Released only after the grab, so that the picture shows the held state.
        support.holdReads(false);
        const QString file = outDir + QLatin1Char('/') + name + QStringLiteral(".png");
        if (image.isNull() || !image.save(file)) {
            std::fprintf(stderr, "could not save %s\n", qPrintable(file));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
    }
    return failures == 0 ? 0 : 1;
}

#include "screenshots.moc"
