import QtQuick
import QtQuick.Layouts
import QadaCounter

// How long the remaining prayers take at one pace: a small icon, the label
// and, on the right, the duration in bold.
RowLayout {
    id: row

    property string iconName
    property string label
    property string duration

    spacing: 8

    Accessible.role: Accessible.StaticText
    // Hidden boxes stay out of the accessibility tree.
    Accessible.ignored: !row.visible
    Accessible.name: row.label + ": " + row.duration

    Icon {
        name: row.iconName
        color: Theme.onSurfaceVariant
        size: 18
    }

    Text {
        objectName: "label"
        text: row.label + ":"
        color: Theme.onSurfaceVariant
        font.pixelSize: Theme.sp(14)
        // Onto a second line where the row is narrow (large text).
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Accessible.ignored: true
    }

    Text {
        objectName: "duration"
        text: row.duration
        color: Theme.onSurface
        font.pixelSize: Theme.sp(14)
        font.bold: true
        Accessible.ignored: true
    }
}
