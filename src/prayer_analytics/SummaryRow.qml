import QtQuick
import QtQuick.Layouts
import QadaCounter

// A figure of the month: the label on the left, the value in bold on the right.
RowLayout {
    id: row

    property string label
    property string value

    spacing: 12

    Accessible.role: Accessible.StaticText
    Accessible.name: row.label + ": " + row.value

    Text {
        text: row.label
        color: Theme.onSurfaceVariant
        font.pixelSize: Theme.sp(14)
        elide: Text.ElideRight
        Layout.fillWidth: true
        Accessible.ignored: true
    }

    Text {
        objectName: "value"
        text: row.value
        color: Theme.primary
        font.pixelSize: Theme.sp(14)
        font.bold: true
        Accessible.ignored: true
    }
}
