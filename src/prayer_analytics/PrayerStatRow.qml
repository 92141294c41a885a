import QtQuick
import QtQuick.Layouts
import QadaCounter

// One prayer's completions in the month: a dot in the prayer's colour, the
// name, and the count in a badge.
RowLayout {
    id: row

    property string prayerName
    property string countText
    property color prayerColor: Theme.grey

    spacing: 12

    Accessible.role: Accessible.StaticText
    Accessible.name: row.prayerName + ": " + row.countText

    Rectangle {
        objectName: "dot"
        implicitWidth: 12
        implicitHeight: 12
        radius: 6
        color: row.prayerColor
    }

    Text {
        text: row.prayerName
        color: Theme.onSurface
        font.pixelSize: 14
        font.weight: Font.Medium
        elide: Text.ElideRight
        Layout.fillWidth: true
        Accessible.ignored: true
    }

    Pill {
        objectName: "count"
        text: row.countText
        bold: true
        fontSize: 13
        color: Theme.tint(row.prayerColor, 0.2)
        textColor: Theme.onSurface
        Accessible.ignored: true
    }
}
