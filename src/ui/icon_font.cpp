/*
 * Loads the icon font from the resources, renames its family in memory and registers it with Qt.
 * The name handed out is the one Qt reports, or the shipped name if the file cannot be opened or
 * registration yields no family.
 */
#include "icon_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <string>

#include "font_names.h"

namespace {

constexpr char kShippedFamily[] = "Material Icons";
// As long as the shipped family, so that the font's names keep their sizes.
constexpr char kOwnFamily[] = "Qada Icon Font";
static_assert(sizeof kShippedFamily == sizeof kOwnFamily);

QString registerFont()
{
    QFile file(QStringLiteral(":/QadaCounter/ui/fonts/MaterialIcons-Regular.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return QString::fromLatin1(kShippedFamily);
    const QByteArray shipped = file.readAll();
    std::string data(shipped.constData(), std::size_t(shipped.size()));
    // The rename edits the buffer in place, so a failed one is undone by copying the shipped bytes
    // again.
    if (!qc::font::renameFamily(data, kShippedFamily, kOwnFamily))
        data.assign(shipped.constData(), std::size_t(shipped.size()));
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray(data.data(), qsizetype(data.size())));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString::fromLatin1(kShippedFamily) : families.first();
}

} // namespace

QString IconFont::family()
{
    // The static runs the registration once, on the first call.
    static const QString registered = registerFont();
    return registered;
}
