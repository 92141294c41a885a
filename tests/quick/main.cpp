/*
 * Runs the QML screen tests from a known starting state. Qt Quick Test calls the setup slots by
 * name: first the one that fixes locale, language, style, clock and store, then the one that hands
 * each QML engine its import path and the helper objects. Both helpers live in the setup object,
 * so their state carries over between engines.
 */
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include "frame_counter.h"
#include "test_support.h"
#include "ui_language.h"

Q_IMPORT_QML_PLUGIN(QadaCounterPlugin)

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // English, with its plural forms, as the application starts.
        UiLanguage::install(QString::fromLatin1(UiLanguage::kSource));
        // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_support.setNow(2025, 12, 14, 10, 0);
        m_support.freshStore();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("testSupport"), &m_support);
        engine->rootContext()->setContextProperty(QStringLiteral("frameCounter"), &m_frames);
    }

private:
    QuickTestSupport m_support;
    FrameCounter m_frames;
};

QUICK_TEST_MAIN_WITH_SETUP(qada_screens, Setup)

#include "main.moc"
