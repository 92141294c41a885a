import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// One line of an estimate's breakdown: the prayer's initial on a wash of its
// colour, its name, and its count.
SurfaceCard {
    id: row

    property string prayerName
    // The name as the screens show it, in the chosen language.
    readonly property string shownName: qsTranslate("Prayer", row.prayerName)
    // The badge's one letter.
    readonly property string _initial: ({
        Fajr: qsTranslate("Prayer", "F", "initial of Fajr"),
        Dhuhr: qsTranslate("Prayer", "D", "initial of Dhuhr"),
        Asr: qsTranslate("Prayer", "A", "initial of Asr"),
        Maghrib: qsTranslate("Prayer", "M", "initial of Maghrib"),
        Isha: qsTranslate("Prayer", "I", "initial of Isha")
    })[row.prayerName] ?? row.prayerName.charAt(0)
    property string countText

    readonly property color prayerColor: PrayerPalette.colorOf(row.prayerName)
    // The prayer's hue in a tone that reads on a wash of itself.
    readonly property color _ink: Theme.ink(row.prayerColor)

    objectName: "prayerRow_" + row.prayerName
    color: Theme.surfaceContainerHigh
    padding: 12
    leftPadding: 16
    rightPadding: 16

    Accessible.role: Accessible.StaticText
    // One line for a screen reader; the badge, name and count inside are
    // left out of the tree so they are not read a second time.
    Accessible.name: Theme.places(qsTr("%1: %2 prayers", "", Theme.pluralCount(row.countText)),
                                  [row.shownName, Theme.digits(row.countText)])

    RowLayout {
        width: parent.width
        spacing: 16

        Rectangle {
            objectName: "badge_" + row.prayerName
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: Theme.tint(row._ink, 0.2)

            Label {
                objectName: "badgeLetter_" + row.prayerName
                anchors.centerIn: parent
                text: row._initial
                color: row._ink
                font.pixelSize: Theme.sp(18)
                font.bold: true
                Accessible.ignored: true
            }
        }

        Label {
            objectName: "prayerName_" + row.prayerName
            Layout.fillWidth: true
            text: row.shownName
            color: Theme.onSurface
            font.pixelSize: Theme.sp(16)
            font.weight: Font.Medium
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        Rectangle {
            Layout.preferredWidth: countLabel.implicitWidth + 24
            Layout.preferredHeight: countLabel.implicitHeight + 12
            Layout.maximumWidth: row.availableWidth / 2
            radius: 16
            color: Theme.secondaryContainer

            Label {
                id: countLabel
                objectName: "prayerCount_" + row.prayerName
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 24)
                text: Theme.digits(row.countText)
                color: Theme.onSecondaryContainer
                font.pixelSize: Theme.sp(16)
                font.bold: true
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}
