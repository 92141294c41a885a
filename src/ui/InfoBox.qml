import QtQuick
import QtQuick.Layouts

// Note or warning box: a faint wash of `tone` with a stronger border of the
// same tone, a leading icon and wrapping text.
Rectangle {
    id: box

    property color tone: Theme.blue
    property string iconName: "info"
    property string text
    property real fontSize: 14
    property bool italic: false

    readonly property real _padding: 12

    implicitWidth: row.implicitWidth + 2 * box._padding
    implicitHeight: row.implicitHeight + 2 * box._padding
    radius: 8
    color: Theme.tint(box.tone, 0.1)
    border.width: 1
    border.color: Theme.tint(box.tone, 0.3)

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
            size: Math.round(Theme.sp(box.fontSize) * 1.45)
            color: box.tone
            visible: box.iconName.length > 0
            Layout.alignment: Qt.AlignTop
        }

        Text {
            text: box.text
            color: Theme.onSurface
            font.pixelSize: Theme.sp(box.fontSize)
            font.italic: box.italic
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Accessible.ignored: true
        }
    }
}
