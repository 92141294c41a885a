#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "sentence.h"

// Tells the interface's own objects that the language or the digits changed,
// so that the texts they made are made again.
class LanguageNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void changed();
};

// The languages the screens are offered in, and the one in use. Installing a
// language installs its translations (the application's and Qt's own) for the
// whole process and turns the layout direction and the face with it; English,
// the source language, has a file of its plural forms only.
class UiLanguage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)
    // Each offered language as {code, name}, named in its own words, in the
    // menu's order.
    Q_PROPERTY(QVariantList offered READ offered CONSTANT)

public:
    using QObject::QObject;

    static constexpr const char *kSource = "en";

    static QStringList codes();
    static bool isOffered(const QString &code) { return codes().contains(code); }
    // Replaces the installed language's translations with those of `code` (an
    // unknown code installs English), and the digits numbers are written
    // with: the language's own where it has them and `ownDigits`, else 0-9.
    // Returns whether anything changed.
    static bool install(const QString &code, bool ownDigits = true);
    static QString installed();
    // The zero of the installed digits.
    static QString installedZero();
    static LanguageNotifier *notifier();
    // A sentence of the core in the installed language: its places filled,
    // its figures in the installed digits, prayers by their shown names.
    static QString say(const qc::Sentence &sentence);
    // The locale of `code`: its month names, its digits, its direction.
    static QLocale locale(const QString &code);
    // Whether `code`'s locale writes numbers with other digits than 0-9.
    static bool hasOwnDigits(const QString &code);
    // The zero of the digits numbers are shown with: the language's own where
    // it has them and they are wanted, else '0'.
    Q_INVOKABLE static QString zeroDigit(const QString &code, bool ownDigits);
    // `text` with its 0-9 written in the digits that start at `zero`.
    static QString withDigits(QString text, const QString &zero);
    // A path inside a sentence, in a left-to-right run of its own where the
    // screens run right to left.
    static QString isolated(const QString &path);
    // A prayer's name as the screens show it (`key` is the stored name: "Fajr").
    static QString prayerName(const QString &key);

    QString current() const { return installed(); }
    QVariantList offered() const;

    // install(), then every translated text of this object's engine refreshed.
    Q_INVOKABLE void apply(const QString &code, bool ownDigits);

signals:
    void currentChanged();
};
