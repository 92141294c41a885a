import QtQuick
import QtQuick.Layouts
import QadaCounter

// A message in one of the meaning colours: a faint wash of `tone`, a border
// of it, a leading icon and the text, all in that tone.
Rectangle {
    id: box

    property color tone: Theme.orange
    property string iconName
    property string text
    property bool bold: false

    implicitWidth: row.implicitWidth + 2 * box._padding
    implicitHeight: row.implicitHeight + 2 * box._padding
    radius: 12
    color: Theme.tint(box.tone, 0.12)
    border.width: 1
    border.color: Theme.tint(box.tone, 0.35)

    readonly property real _padding: 12

    Accessible.role: Accessible.StaticText
    // Hidden boxes stay out of the accessibility tree.
    Accessible.ignored: !box.visible
    Accessible.name: box.text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: box._padding
        spacing: 12

        Icon {
            name: box.iconName
            color: box.tone
            size: 22
            visible: box.iconName.length > 0
        }

        Text {
            text: box.text
            color: box.tone
            font.pixelSize: Theme.sp(14)
            font.bold: box.bold
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
