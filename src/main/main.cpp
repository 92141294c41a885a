#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include "app_identity.h"
#include "app_store.h"
#include "my_app_state.h"
#include "session_end.h"

Q_IMPORT_QML_PLUGIN(QadaCounterPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QString::fromUtf8(qc::identity::kProductName.data(),
                                                          static_cast<qsizetype>(qc::identity::kProductName.size())));
    QGuiApplication::setOrganizationName(QString::fromUtf8(qc::identity::kCompanyName.data(),
                                                           static_cast<qsizetype>(qc::identity::kCompanyName.size())));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    qc::installSessionEndHandlers(app);

    int status = 0;
    {
        // The one counter state, offered to the whole interface; it outlives the engine.
        MyAppState appState;
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setInitialProperties({{QStringLiteral("appState"), QVariant::fromValue(&appState)}});
        QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
            Qt::QueuedConnection);
        engine.load(QUrl(QStringLiteral("qrc:/QadaCounter/main/Main.qml")));
        status = QGuiApplication::exec();
    }
    qc::flushAppPreferencesStore();
    qc::setAppPreferencesStore(nullptr);
    return status;
}
