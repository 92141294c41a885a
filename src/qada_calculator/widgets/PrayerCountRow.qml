import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// One line of an estimate's breakdown: the prayer's initial on a wash of its
// colour, its name, and its count.
SurfaceCard {
    id: row

    property string prayerName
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
    Accessible.name: qsTr("%1: %2 prayers").arg(row.prayerName).arg(row.countText)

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
                text: row.prayerName.charAt(0)
                color: row._ink
                font.pixelSize: Theme.sp(18)
                font.bold: true
                Accessible.ignored: true
            }
        }

        Label {
            objectName: "prayerName_" + row.prayerName
            Layout.fillWidth: true
            text: row.prayerName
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
                text: row.countText
                color: Theme.onSecondaryContainer
                font.pixelSize: Theme.sp(16)
                font.bold: true
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}
