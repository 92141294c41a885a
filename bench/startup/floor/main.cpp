/*
 * Loads one QML document under the Material style and runs the event loop; a document that cannot
 * be created ends the process with code 1.
 */
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    // Queued, because load can fail before exec starts the loop, and an exit call made that early
    // would have no effect.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/QadaFloor/Main.qml")));
    return QGuiApplication::exec();
}
