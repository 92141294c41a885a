#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The fixed colour of each prayer for QML, from the one table in prayers.h.
class PrayerPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Grey for a name that is not one of the five prayers.
    Q_INVOKABLE static QColor colorOf(const QString &prayerName);
};
