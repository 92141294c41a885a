import QtQuick
import QtQuick.Layouts
import QadaCounter

// One pace: the label in the card's colour, the daily value in bold and the
// weekly value in small type.
Rectangle {
    id: card

    property string label
    property string dailyText
    property string weeklyText
    property color tone: Theme.blue

    implicitWidth: 96
    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Theme.tint(card.tone, 0.12)
    border.width: 1
    border.color: Theme.tint(card.tone, 0.3)

    Accessible.role: Accessible.StaticText
    Accessible.name: card.label + ": " + card.dailyText + ", " + card.weeklyText

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4

        Text {
            text: card.label
            color: card.tone
            font.pixelSize: Theme.sp(12)
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            // As the figures: a little smaller where a narrow card at a
            // large text size has no room for it.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(Theme.sp(12) * 0.8)
            Layout.fillWidth: true
            Accessible.ignored: true
        }

        Text {
            objectName: "daily"
            text: card.dailyText
            color: Theme.onSurface
            font.pixelSize: Theme.sp(18)
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            Layout.fillWidth: true
            Accessible.ignored: true
        }

        Text {
            objectName: "weekly"
            text: card.weeklyText
            color: Theme.onSurfaceVariant
            font.pixelSize: Theme.sp(12)
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
