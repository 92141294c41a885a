/*
 * Looks up a prayer's colour by its name for QML.
 */
#include "prayer_palette.h"

#include "prayers.h"

QColor PrayerPalette::colorOf(const QString &prayerName)
{
    return QColor::fromRgb(static_cast<QRgb>(qc::prayerColor(prayerName.toStdString())));
}
