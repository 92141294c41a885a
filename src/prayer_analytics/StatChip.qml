import QtQuick
import QtQuick.Layouts
import QadaCounter

// One figure of the goal: an icon, the value in bold and its label in small type.
Rectangle {
    id: chip

    property string iconName
    property string value
    property string label
    property color tone: Theme.primary

    implicitWidth: 96
    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Theme.tint(chip.tone, 0.12)

    Accessible.role: Accessible.StaticText
    Accessible.name: chip.label + ": " + chip.value

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4

        Icon {
            name: chip.iconName
            color: chip.tone
            size: 22
            Layout.alignment: Qt.AlignHCenter
        }

        Text {
            objectName: "value"
            text: chip.value
            color: Theme.onSurface
            font.pixelSize: Theme.sp(18)
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            // Very long counts shrink to the chip's width.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            Layout.fillWidth: true
            Accessible.ignored: true
        }

        Text {
            text: chip.label
            color: Theme.onSurfaceVariant
            font.pixelSize: Theme.sp(12)
            horizontalAlignment: Text.AlignHCenter
            // A word too wide for a narrow chip at a large text size
            // shrinks a little rather than lose its end.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(Theme.sp(12) * 0.8)
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
