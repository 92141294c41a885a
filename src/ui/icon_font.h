#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The Material Icons glyphs shipped in the module's resources, registered
// under a family of their own: a system that has the same font installed
// (possibly only as WOFF2, which has to be unpacked on every start) is never
// picked in its place.
class IconFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)

public:
    using QObject::QObject;

    // Registers the font on first use; the same family every time after.
    static QString family();
};
