// Loads the real application window and fails on any QML warning or error.
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "my_app_state.h"
#include "test_support.h"

Q_IMPORT_QML_PLUGIN(QadaCounterPlugin)

namespace {
// Filled by the message handler and read at the end; a single entry fails the run.
QStringList g_problems;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Warnings, critical and fatal messages count as problems. The handler replaces Qt's own
    // output, so every message is also printed here.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_problems << message;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    qInstallMessageHandler(collect);

    QuickTestSupport support;
    support.setNow(2025, 12, 14, 10, 0);
    support.freshStore();

    bool shown = false;
    {
        // The state is declared before the engine and so is destroyed after it: QML never outlives
        // the object it points to. Both are gone before the verdict, so warnings during teardown
        // count too.
        MyAppState appState;
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setInitialProperties({{QStringLiteral("appState"), QVariant::fromValue(&appState)}});
        engine.load(QUrl(QStringLiteral("qrc:/QadaCounter/main/Main.qml")));
        // A failed load leaves no root objects, and `shown` stays false.
        if (!engine.rootObjects().isEmpty()) {
            auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
            shown = window && window->isVisible() && window->title() == QStringLiteral("Qada Counter");
        }
        // Keeps the event loop running for 800 ms, so that warnings raised after loading are
        // collected as well.
        QTimer::singleShot(800, &app, &QCoreApplication::quit);
        app.exec();
    }

    const bool passed = shown && g_problems.isEmpty();
    if (!shown)
        std::fprintf(stderr, "The window did not appear with its title.\n");
    std::printf("%d passed, %d failed\n", passed ? 1 : 0, passed ? 0 : 1);
    return passed ? 0 : 1;
}
