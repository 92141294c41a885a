import QtQuick
import QtQuick.Layouts
import QadaCounter

// One prayer's completions in the month: a dot in the prayer's colour, the
// name, and the count in a badge.
RowLayout {
    id: row

    property string prayerName
    // The name as the screens show it, in the chosen language.
    readonly property string shownName: qsTranslate("Prayer", row.prayerName)
    property string countText
    property color prayerColor: Theme.greyHue
    // The prayer's hue in a tone that stands out on the dark card.
    readonly property color _ink: Theme.ink(row.prayerColor)

    spacing: 12

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1: %2").arg(row.shownName).arg(Theme.digits(row.countText))

    Rectangle {
        objectName: "dot"
        implicitWidth: 12
        implicitHeight: 12
        radius: 6
        color: row._ink
    }

    Text {
        text: row.shownName
        color: Theme.onSurface
        font.pixelSize: Theme.sp(14)
        font.weight: Font.Medium
        elide: Text.ElideRight
        Layout.fillWidth: true
        Accessible.ignored: true
    }

    Pill {
        objectName: "count"
        text: Theme.digits(row.countText)
        bold: true
        fontSize: 13
        color: Theme.tint(row._ink, 0.2)
        textColor: Theme.onSurface
        Accessible.ignored: true
    }
}
