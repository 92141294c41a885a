#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The one formatter for real numbers on screen, for QML: exactly one digit
// after the point, the exact value of the double rounded with ties away from zero.
class Format : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString oneDecimal(double value);
};
