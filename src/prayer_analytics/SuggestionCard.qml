import QtQuick
import QtQuick.Layouts
import QadaCounter

// A daily pace that would finish the goal in time: a flag and the label in
// the card's colour, the pace below.
Rectangle {
    id: card

    property string label
    property string paceText
    property color tone: Theme.blue

    implicitWidth: 140
    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Theme.tint(card.tone, 0.12)
    border.width: 1
    border.color: Theme.tint(card.tone, 0.3)

    Accessible.role: Accessible.StaticText
    // Hidden boxes stay out of the accessibility tree.
    Accessible.ignored: !card.visible
    Accessible.name: card.label + ": " + card.paceText

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            Icon {
                name: "flag"
                color: card.tone
                size: 20
            }

            Text {
                objectName: "label"
                text: card.label
                color: card.tone
                font.pixelSize: Theme.sp(14)
                font.bold: true
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Accessible.ignored: true
            }
        }

        Text {
            objectName: "pace"
            text: card.paceText
            color: Theme.onSurface
            font.pixelSize: Theme.sp(14)
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
