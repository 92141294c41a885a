import QtQuick
import QtQuick.Layouts
import QadaCounter

// A section title of the statistics panels with its icon.
RowLayout {
    id: heading

    property string iconName
    property string text
    property real fontSize: 16
    property int maximumLineCount: 2

    spacing: 8

    Icon {
        name: heading.iconName
        color: Theme.primary
        size: Math.round(Theme.sp(heading.fontSize) * 1.35)
        Layout.alignment: Qt.AlignVCenter
    }

    Text {
        text: heading.text
        color: Theme.onSurface
        font.pixelSize: Theme.sp(heading.fontSize)
        font.bold: true
        wrapMode: Text.Wrap
        maximumLineCount: heading.maximumLineCount
        elide: Text.ElideRight
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
        Accessible.name: heading.text
    }
}
