import QtQuick
import QadaCounter
import QtQuick.Controls

// One prayer: its name and remaining count on a fixed-size card, and under it
// the button that marks one made-up prayer done.
Column {
    id: card

    required property string prayerName
    required property string countText
    required property bool selectable

    signal selected()

    objectName: "prayerCard_" + card.prayerName
    spacing: 8

    SurfaceCard {
        width: 120
        height: 100
        padding: 8
        color: Theme.surfaceContainerHigh

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 4

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.prayerName
                color: Theme.onSurface
                font.pixelSize: 14
                font.bold: true
            }

            Label {
                id: count
                objectName: "count_" + card.prayerName
                width: parent.width
                height: 40
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: card.countText
                color: Theme.primary
                font.pixelSize: 32
                font.bold: true
                // Long counts shrink to fit; the tooltip tells the whole number.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                elide: Text.ElideRight

                HoverHandler { id: countHover }
                ToolTip.visible: countHover.hovered && count.truncated
                ToolTip.text: card.countText
            }
        }
    }

    FilledButton {
        objectName: "select_" + card.prayerName
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        text: card.selectable ? "Select" : "Done"
        enabled: card.selectable
        fill: Theme.primaryContainer
        onFill: Theme.onPrimaryContainer
        Accessible.name: card.selectable ? "Select " + card.prayerName : card.prayerName + " done"
        onClicked: card.selected()
    }
}
