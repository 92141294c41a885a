#include "ui_language.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>
#include <QVariantMap>

#include <algorithm>
#include <climits>
#include <memory>

#include "numbers.h"

namespace {

struct Offered {
    const char *code;
    const char *ownName;
};

// In the menu's order; each name as its speakers write it.
constexpr Offered kOffered[] = {
    {"ar", "\u0627\u0644\u0639\u0631\u0628\u064A\u0629"}, // العربية
    {"ur", "\u0627\u0631\u062F\u0648"}, // اردو
    {"id", "Bahasa Indonesia"},
    {"tr", "T\u00FCrk\u00E7e"},
    {"fr", "Fran\u00E7ais"},
    {"en", "English"},
};

struct Installed {
    QString code = QString::fromLatin1(UiLanguage::kSource);
    QString zero = QStringLiteral("0");
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed &installedLanguage()
{
    static Installed installed;
    return installed;
}

void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

std::unique_ptr<QTranslator> loaded(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

// The prayers' names as shown, in one context for the screens and the messages.
const char *const kPrayerNames[] = {
    QT_TRANSLATE_NOOP("Prayer", "Fajr"),
    QT_TRANSLATE_NOOP("Prayer", "Dhuhr"),
    QT_TRANSLATE_NOOP("Prayer", "Asr"),
    QT_TRANSLATE_NOOP("Prayer", "Maghrib"),
    QT_TRANSLATE_NOOP("Prayer", "Isha"),
};

// Windows has no Noto faces; the application carries them in its resources
// and registers them the first time they are needed.
void registerCarriedFonts()
{
#ifdef Q_OS_WIN
    static const bool registered = [] {
        for (const char *file : {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", "NotoNaskhArabic-Regular.ttf",
                                 "NotoNaskhArabic-Bold.ttf"})
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(file));
        return true;
    }();
    (void)registered;
#endif
}

// Arabic in the Noto face made for screens, Urdu in the Naskh one (a
// Nastaliq face needs more line height than the screens give); the default
// face after it for whatever they do not draw.
QFont fontFor(const QString &code)
{
    static const QFont base = QGuiApplication::font();
    if (code == QLatin1String("ar") || code == QLatin1String("ur"))
        registerCarriedFonts();
    QFont font = base;
    if (code == QLatin1String("ar"))
        font.setFamilies({QStringLiteral("Noto Sans Arabic"), base.family()});
    else if (code == QLatin1String("ur"))
        font.setFamilies({QStringLiteral("Noto Naskh Arabic"), base.family()});
    return font;
}

} // namespace

QStringList UiLanguage::codes()
{
    QStringList codes;
    for (const Offered &language : kOffered)
        codes.append(QString::fromLatin1(language.code));
    return codes;
}

QString UiLanguage::installed()
{
    return installedLanguage().code;
}

QLocale UiLanguage::locale(const QString &code)
{
    return isOffered(code) && code != QLatin1String(kSource) ? QLocale(code)
                                                             : QLocale(QLocale::English, QLocale::UnitedStates);
}

bool UiLanguage::hasOwnDigits(const QString &code)
{
    return locale(code).zeroDigit() != QLatin1String("0");
}

QString UiLanguage::zeroDigit(const QString &code, bool ownDigits)
{
    return ownDigits ? locale(code).zeroDigit() : QStringLiteral("0");
}

QString UiLanguage::withDigits(QString text, const QString &zero)
{
    if (zero.size() != 1 || zero == QLatin1String("0"))
        return text;
    for (QChar &c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QChar(zero.at(0).unicode() + (c.unicode() - '0'));
    }
    return text;
}

QString UiLanguage::isolated(const QString &path)
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return path;
    return QChar(0x2066) + path + QChar(0x2069);
}

QString UiLanguage::prayerName(const QString &key)
{
    for (const char *name : kPrayerNames) {
        if (key == QLatin1String(name))
            return QCoreApplication::translate("Prayer", name);
    }
    return key;
}

bool UiLanguage::install(const QString &requested, bool ownDigits)
{
    const QString code = isOffered(requested) ? requested : QString::fromLatin1(kSource);
    const QString zero = zeroDigit(code, ownDigits);
    Installed &installed = installedLanguage();
    // English is installed too: its file holds the plural forms of the sources.
    const bool first = !installed.own;
    if (code == installed.code && zero == installed.zero && !first)
        return false;
    installed.zero = zero;
    if (code != installed.code || first) {
        remove(installed.own);
        remove(installed.qt);
        installed.code = code;
        installed.own = loaded(QStringLiteral("qada-counter_") + code, QStringLiteral(":/i18n"));
        // Qt's own texts (a text field's context menu, the standard buttons),
        // where Qt has them in this language.
        if (code != QLatin1String(kSource))
            installed.qt = loaded(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QGuiApplication::setLayoutDirection(locale(code).textDirection());
            if (const QFont font = fontFor(code); font != QGuiApplication::font())
                QGuiApplication::setFont(font);
        }
    }
    emit notifier()->changed();
    return true;
}

QString UiLanguage::installedZero()
{
    return installedLanguage().zero;
}

LanguageNotifier *UiLanguage::notifier()
{
    static LanguageNotifier notifier;
    return &notifier;
}

QString UiLanguage::say(const qc::Sentence &sentence)
{
    using Kind = qc::Sentence::Kind;
    const QString zero = installedZero();
    switch (sentence.kind) {
    case Kind::Verbatim:
        return isolated(QString::fromStdString(sentence.value));
    case Kind::Figure:
        return withDigits(QString::fromStdString(sentence.value), zero);
    case Kind::Prayer:
        return prayerName(QString::fromStdString(sentence.value));
    case Kind::Text:
        break;
    }
    if (sentence.empty())
        return {};
    QString form;
    if (sentence.count) {
        // The form for the count from the language's own file, its number
        // written here: Qt would write an int, and counts go past 2^31. A
        // count beyond that chooses its form by a stand-in with its last six
        // digits (the plural rules look at no more).
        const std::int64_t count = std::max<std::int64_t>(*sentence.count, 0);
        const int chooser = count <= INT_MAX ? static_cast<int>(count) : 1000000 + static_cast<int>(count % 1000000);
        const QTranslator *own = installedLanguage().own.get();
        form = own ? own->translate(qc::kSentenceContext, sentence.english, nullptr, chooser) : QString();
        if (form.isEmpty())
            form = QString::fromUtf8(count == 1 && sentence.englishOne ? sentence.englishOne : sentence.english);
        form.replace(QLatin1String("%Ln"), QString::fromStdString(qc::formatGrouped(count)));
        form.replace(QLatin1String("%n"), QString::number(count));
    } else {
        form = QCoreApplication::translate(qc::kSentenceContext, sentence.english);
    }
    // One pass: a filled place is never read again for places, and the
    // digits of the form (the count Qt wrote for %n) are the installed ones.
    QString out;
    out.reserve(form.size() + 32);
    for (qsizetype i = 0; i < form.size(); ++i) {
        const QChar c = form.at(i);
        if (c == QLatin1Char('%') && i + 1 < form.size()) {
            const int place = form.at(i + 1).digitValue();
            if (place >= 1 && static_cast<std::size_t>(place) <= sentence.parts.size()) {
                out += say(sentence.parts[static_cast<std::size_t>(place - 1)]);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return sentence.count ? withDigits(out, zero) : out;
}

QVariantList UiLanguage::offered() const
{
    QVariantList list;
    for (const Offered &language : kOffered)
        list.append(QVariantMap{{QStringLiteral("code"), QString::fromLatin1(language.code)},
                                {QStringLiteral("name"), QString::fromUtf8(language.ownName)}});
    return list;
}

void UiLanguage::apply(const QString &code, bool ownDigits)
{
    const QString before = installed();
    const bool changed = install(code, ownDigits);
    // An engine made after the language was installed (a window made anew)
    // learns it too.
    QQmlEngine *engine = qmlEngine(this);
    if (engine && (changed || engine->uiLanguage() != installed())) {
        // Qt.uiLanguage: the month and day names of the date texts follow it.
        engine->setUiLanguage(installed());
        engine->retranslate();
    }
    if (installed() != before)
        emit currentChanged();
}
